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
        {"Überblick №3", "Überblick _3"},  // the numero sign is no letter or digit
        {"日本-٣_x", "日本-٣_x"},  // CJK letters, an Arabic-Indic digit
        {"???", "___"},
        {"  padded\t", "padded_"},  // a tab is replaced before the trimming
        {std::string("a\xFF") + "b", "a_b"},  // a byte that is no text
        {"", "frame"},
        {"   ", "frame"},
        {" \u2003 ", "_"},  // only plain spaces are kept: an em space is replaced
        {std::string(79, 'x') + "  tail", std::string(79, 'x')},  // cut at 80, then trimmed
        {std::string(200, 'a'), std::string(80, 'a')},
        {std::string(100, '\xC3'), std::string(80, '_')},
    };
    for (const auto& c : cases) EXPECT_EQ(file_stem_from_name(c.name), c.want) << c.name;
}

TEST(FileStem, CountsCharactersNotBytes) {
    std::string name;
    for (int i = 0; i < 100; ++i) name += "é";  // two bytes
    EXPECT_EQ(file_stem_from_name(name), name.substr(0, 160));
}

}  // namespace
}  // namespace exports
