/*
 * Checks whole-text case mapping in both directions, including results that change length or
 * depend on a letter's position, and the replacement of malformed bytes.
 */
#include "platform/case/case_mapping.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CaseMapping, MapsWholeTextsWithTheRootLocalesRules) {
    struct Case {
        std::string text, upper, lower;
    };
    const Case cases[] = {
        {"", "", ""},
        {"Blur 2", "BLUR 2", "blur 2"},
        {"straße", "STRASSE", "straße"},  // one letter upper-cases to two
        {"ΟΔΟΣ", "ΟΔΟΣ", "οδο\u03c2"},  // final sigma at the word's end
        {"İstanbul", "İSTANBUL", "i̇stanbul"},  // no Turkish dotless rules
        {"ǅ", "Ǆ", "ǆ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::upper_case(c.text), c.upper) << c.text;
        EXPECT_EQ(platform::lower_case(c.text), c.lower) << c.text;
    }
}

// A stray byte and a lead byte cut off at the end each become one U+FFFD. The literal is split so
// that "b" is not read as part of the hex escape.
TEST(CaseMapping, ReplacesMalformedUtf8) {
    EXPECT_EQ(platform::upper_case("a\xff"
                                   "b"),
              "A\xEF\xBF\xBD"
              "B");
    EXPECT_EQ(platform::lower_case("\xC3"), "\xEF\xBF\xBD");
}

}  // namespace
