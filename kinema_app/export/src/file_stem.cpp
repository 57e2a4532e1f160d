/*
 * Makes a file name stem from a name by putting an underscore for each character that is not a
 * letter, digit, space, hyphen or underscore.
 */
#include "export/file_stem.hpp"

#include "platform/case/char_class.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"

namespace exports {

namespace {

constexpr std::size_t kMostCharacters = 80;

bool kept(char32_t c) { return c == U' ' || c == U'-' || c == U'_' || platform::is_alphanumeric(c); }

}  // namespace

std::string file_stem_from_name(std::string_view name) {
    std::string stem;
    std::size_t at = 0;
    // The limit counts decoded characters, not bytes, so a multi-byte letter is not cut in half.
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
    // A name of spaces alone is empty by now.
    return trimmed.empty() ? std::string("frame") : trimmed;
}

}  // namespace exports
