#include <gtest/gtest.h>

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

}  // namespace
