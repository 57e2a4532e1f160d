/*
 * Checks that hex colours are read with six or eight digits in either case, with or without a
 * leading hash, and that other texts are refused.
 */
#include <gtest/gtest.h>

#include "animation/hex_color.hpp"

using animation::Color;
using animation::parse_hex_color;

TEST(HexColor, ReadsSixOrEightDigits) {
    // Hex 80 is 128, hence 128 / 255. Without a fourth pair alpha is 1.
    EXPECT_EQ(parse_hex_color("#FF8000"), (Color{1, 128 / 255.0, 0, 1}));
    EXPECT_EQ(parse_hex_color("ff800080"), (Color{1, 128 / 255.0, 0, 128 / 255.0}));
    EXPECT_EQ(parse_hex_color("#00aAfF"), (Color{0, 170 / 255.0, 1, 1}));
}

TEST(HexColor, RefusesEveryOtherText) {
    // The two-byte character with four digits makes six bytes, so a length check alone would
    // accept it. The literals are split because a hex escape would otherwise swallow the digits
    // after it.
    const char* texts[] = {"",
                           "#",
                           "#FFF",
                           "##FFFFFF",
                           "#FFFFF",
                           "FFFFFFF",
                           "#GG0000",
                           "#FF00 0",
                           "#FFFFFFFFFF",
                           "FF8000#",
                           "\xC3\xA9"
                           "FFFF",
                           "#FF\xC3\xA9"
                           "00"};
    for (const char* t : texts) EXPECT_FALSE(parse_hex_color(t)) << t;
}
