#pragma once
// The Unicode White_Space property.

#include <string_view>

#include "platform/utf8.hpp"

namespace platform {

// Tab to carriage return, space, next line, no-break space, the Ogham space mark, the
// spaces U+2000 to U+200A, the line and paragraph separators, the narrow no-break space,
// the medium mathematical space and the ideographic space.
constexpr bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The UTF-8 text without the white space at either end; an ill-formed byte ends the trimming.
inline std::string_view trim_white_space(std::string_view text) {
    while (!text.empty()) {
        const Utf8Char c = decode_utf8(text, 0);
        if (!is_white_space(c.value)) break;
        text.remove_prefix(c.length);
    }
    while (!text.empty()) {
        const Utf8Char c = decode_utf8_before(text, text.size());
        if (!is_white_space(c.value)) break;
        // The character must end where the text does: stray continuation bytes after it are
        // ill-formed, not part of the space.
        const Utf8Char last = decode_utf8(text, text.size() - c.length);
        if (last.length != c.length || last.value != c.value) break;
        text.remove_suffix(c.length);
    }
    return text;
}

}  // namespace platform
