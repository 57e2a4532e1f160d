#include "export/file_stem.hpp"

#include <unicode/uchar.h>

#include "platform/utf8.hpp"
#include "platform/white_space.hpp"

namespace exports {

namespace {

constexpr std::size_t kMostCharacters = 80;

bool is_alphanumeric(char32_t c) {
    const auto code = static_cast<UChar32>(c);
    if (u_hasBinaryProperty(code, UCHAR_ALPHABETIC)) return true;
    const auto category = u_charType(code);
    return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER || category == U_OTHER_NUMBER;
}

bool kept(char32_t c) { return c == U' ' || c == U'-' || c == U'_' || is_alphanumeric(c); }

}  // namespace

std::string file_stem_from_name(std::string_view name) {
    std::string stem;
    std::size_t at = 0;
    for (std::size_t count = 0; at < name.size() && count < kMostCharacters; ++count) {
        const platform::Utf8Char c = platform::decode_utf8(name, at);
        if (kept(c.value)) {
            stem.append(name.substr(at, c.length));
        } else {
            stem += '_';
        }
        at += c.length;
    }
    std::string trimmed(platform::trim_white_space(stem));
    return trimmed.empty() ? std::string("frame") : trimmed;
}

}  // namespace exports
