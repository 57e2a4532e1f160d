/*
 * Runs a table of string pairs through the ASCII case-insensitive comparison, calling it with each
 * pair in both orders so that a result that depends on the order fails too.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/ascii.hpp"

namespace {

TEST(Ascii, EqualIgnoringCaseFoldsOnlyAsciiLetters) {
    struct Case {
        std::string_view a, b;
        bool equal;
    };
    const Case cases[] = {
        {"", "", true},
        {"PNG", "png", true},
        {"jPeG", "JpEg", true},
        {"png", "pn", false},
        {"@[", "`{", false},  // the neighbours of the letters do not fold
        {"\xc3\x89", "\xc3\xa9", false},  // only ASCII folds
        {"a\xff", "A\xff", true},
    };
    for (const Case& c : cases) {
        // The trace names the failing pair, as all cases share the two checks below.
        SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
        EXPECT_EQ(platform::equal_ignoring_ascii_case(c.a, c.b), c.equal);
        EXPECT_EQ(platform::equal_ignoring_ascii_case(c.b, c.a), c.equal);
    }
}

}  // namespace
