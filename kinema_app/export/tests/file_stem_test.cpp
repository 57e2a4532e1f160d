// File stems from display names: what is kept, what is replaced, the length limit and the
// fallback.
#include "export/file_stem.hpp"

#include <gtest/gtest.h>

#include <string>

namespace exports {
namespace {

TEST(FileStem, KeepsLettersDigitsAndSeparatorsOfAnyScript) {
    const struct {
        std::string name, want;
    } cases[] = {
        {"Intro: Scene 1/2", "Intro_ Scene 1_2"},
        {"\xC3\x9C" "berblick \xE2\x84\x96" "3", "\xC3\x9C" "berblick _3"},  // Ü stays, № does not
        {"\xE6\x97\xA5\xE6\x9C\xAC-\xD9\xA3_x", "\xE6\x97\xA5\xE6\x9C\xAC-\xD9\xA3_x"},  // CJK letters, Arabic-Indic 3
        {"???", "___"},
        {"  padded\t", "padded_"},  // a tab is replaced before the trimming
        {"a\xFF" "b", "a_b"},  // a byte that is no text
        {"", "frame"},
        {"   ", "frame"},
        {" \xE2\x80\x83 ", "_"},  // only plain spaces are kept
        {std::string(79, 'x') + "  tail", std::string(79, 'x')},  // cut at 80, then trimmed
        {std::string(200, 'a'), std::string(80, 'a')},
        {std::string(100, '\xC3') , std::string(80, '_')},
    };
    for (const auto& c : cases) EXPECT_EQ(file_stem_from_name(c.name), c.want) << c.name;
}

TEST(FileStem, CountsCharactersNotBytes) {
    std::string name;
    for (int i = 0; i < 100; ++i) name += "\xC3\xA9";  // é, two bytes
    EXPECT_EQ(file_stem_from_name(name), name.substr(0, 160));
}

}  // namespace
}  // namespace exports
