#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "platform/white_space.hpp"

namespace {

TEST(WhiteSpace, HoldsTheUnicodeWhiteSpaceCharactersOnly) {
    const char32_t white[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,  0x1680,
                              0x2000, 0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    // Neighbours of the above, and characters often taken for white space that are not.
    const char32_t other[] = {0x00,   0x08,   0x0E,   0x1F,   0x21,   0x84,   0x86,   0x9F,   0xAD,   0x180E,
                              0x1FFF, 0x200B, 0x200D, 0x2027, 0x202A, 0x2060, 0x3001, 0xFEFF, 0xFFFD, 0x110000};
    for (const char32_t c : white) EXPECT_TRUE(platform::is_white_space(c)) << std::hex << unsigned(c);
    for (const char32_t c : other) EXPECT_FALSE(platform::is_white_space(c)) << std::hex << unsigned(c);
}

TEST(WhiteSpace, TrimsBothEndsOfAText) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {" \t a b \r\n", "a b"},
        {"\u3000\u00a0key\u2028", "key"},  // several bytes each
        {" \xff ", "\xff"},  // an ill-formed byte is no white space
        {"\xe3\x80 a", "\xe3\x80 a"},  // nor is a cut-off sequence
        {"k \x80", "k \x80"},  // nor a space with a stray continuation byte after it
        {"a\xc2\xa0\x80", "a\xc2\xa0\x80"},
        {" \n ", ""},
        {"", ""},
    };
    for (const auto& [text, trimmed] : rows) EXPECT_EQ(platform::trim_white_space(text), trimmed) << text;
}

}  // namespace
