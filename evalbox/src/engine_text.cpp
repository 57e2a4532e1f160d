/*
 * Rewrites the engine's text bytes as UTF-8, joining a surrogate pair that was encoded as two
 * characters into one; a surrogate standing alone becomes U+FFFD.
 */
#include "evalbox/engine_text.hpp"

#include "platform/utf8.hpp"

namespace evalbox {
namespace {

using platform::append_utf8;
using platform::decode_utf8;
using platform::Surrogates;

bool is_high(char32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool is_low(char32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

}  // namespace

std::string utf8_from_engine(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const platform::Utf8Char c = decode_utf8(bytes, at, Surrogates::Decoded);
        at += c.length;
        if (is_high(c.value) && at < bytes.size()) {
            const platform::Utf8Char low = decode_utf8(bytes, at, Surrogates::Decoded);
            // When no low surrogate follows, `at` stays put and the next round decodes that
            // character afresh.
            if (is_low(low.value)) {
                at += low.length;
                // D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                append_utf8(out, 0x10000 + ((c.value - 0xD800) << 10) + (low.value - 0xDC00));
                continue;
            }
        }
        append_utf8(out, is_high(c.value) || is_low(c.value) ? 0xFFFD : c.value);
    }
    return out;
}

}  // namespace evalbox
