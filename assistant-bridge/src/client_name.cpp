/*
 * Makes a client's name fit to show: control characters are dropped, malformed UTF-8 is replaced,
 * and the length is capped.
 */
#include "bridge/client_name.hpp"

#include "platform/utf8.hpp"
#include "platform/white_space.hpp"

namespace bridge {

namespace {

constexpr std::size_t kMaxNameChars = 64;

constexpr bool is_control(char32_t c) { return c < 32 || (c >= 127 && c <= 159); }

}  // namespace

std::string clean_client_name(std::string_view name) {
    std::string kept;
    std::size_t chars = 0;
    // Dropped control characters do not count towards the limit, and characters are never cut in
    // the middle.
    for (std::size_t at = 0; at < name.size() && chars < kMaxNameChars;) {
        const platform::Utf8Char c = platform::decode_utf8(name, at);
        if (!c.well_formed) {
            platform::append_utf8(kept, 0xFFFD);
            ++chars;
        } else if (!is_control(c.value)) {
            kept.append(name.substr(at, c.length));
            ++chars;
        }
        at += c.length;
    }
    // Trimming comes last, so a name of nothing but spaces and controls also becomes "AI".
    const std::string_view trimmed = platform::trim_white_space(kept);
    return trimmed.empty() ? std::string("AI") : std::string(trimmed);
}

}  // namespace bridge
