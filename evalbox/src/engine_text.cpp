#include "evalbox/engine_text.hpp"

#include <cstdint>

#include "platform/utf8.hpp"

namespace evalbox {
namespace {

using platform::append_utf8;

constexpr std::uint32_t kInvalid = UINT32_MAX;

// The code point starting at `at` and its length; surrogates are decoded like any
// three-byte sequence. kInvalid (length 1) for anything else that is not UTF-8.
std::uint32_t decode(std::string_view s, std::size_t at, std::size_t& len) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])); };
    std::uint32_t b0 = byte(at);
    len = 1;
    if (b0 < 0x80) return b0;
    std::size_t n;
    std::uint32_t cp, min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return kInvalid;
    }
    if (at + n > s.size()) return kInvalid;
    for (std::size_t i = 1; i < n; ++i) {
        std::uint32_t b = byte(at + i);
        if ((b & 0xC0) != 0x80) return kInvalid;
        cp = cp << 6 | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF) return kInvalid;
    len = n;
    return cp;
}

bool is_high(std::uint32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool is_low(std::uint32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

}  // namespace

std::string utf8_from_engine(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t len;
        std::uint32_t cp = decode(bytes, at, len);
        at += len;
        if (is_high(cp) && at < bytes.size()) {
            std::size_t len2;
            std::uint32_t low = decode(bytes, at, len2);
            if (is_low(low)) {
                at += len2;
                append_utf8(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        if (cp == kInvalid || is_high(cp) || is_low(cp)) cp = 0xFFFD;
        append_utf8(out, cp);
    }
    return out;
}

}  // namespace evalbox
