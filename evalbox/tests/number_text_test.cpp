/*
 * Pins down exact results of two functions that take plain numbers: the comma-separated text of a
 * number list, and a random draw that depends on nothing but its seed, time and call number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "evalbox/number_list.hpp"
#include "evalbox/random_draw.hpp"

using namespace evalbox;

namespace {

// Numbers are written without an exponent, however large or small, with the fewest digits that
// read back the same; negative zero keeps its sign.
TEST(NumberList, PlainShortestForms) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        std::vector<double> numbers;
        const char* text;
    } rows[] = {
        {{}, ""},
        {{1}, "1"},
        {{1, 2.5, -3}, "1,2.5,-3"},
        {{-0.0}, "-0"},
        {{1e21}, "1000000000000000000000"},
        {{1.5e-7}, "0.00000015"},
        {{0.1 + 0.2}, "0.30000000000000004"},
        {{std::nan(""), inf, -inf}, "NaN,inf,-inf"},
    };
    for (const auto& row : rows) {
        std::string out;
        join_numbers(row.numbers, out);
        EXPECT_EQ(out, row.text);
    }
}

TEST(RandomDraw, DeterministicPerSeedTimeAndCall) {
    const double r = random_draw(42, 1.5, 0);
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
    EXPECT_EQ(random_draw(42, 1.5, 0), r);
    EXPECT_NE(random_draw(42, 1.5, 1), r);
    EXPECT_NE(random_draw(43, 1.5, 0), r);
    // Times count in whole milliseconds, halves away from zero.
    EXPECT_EQ(random_draw(7, 0.0004, 0), random_draw(7, 0, 0));
    // 0.0005 seconds is half a millisecond and counts as 1, whereas the 0.4 milliseconds above
    // count as 0.
    EXPECT_NE(random_draw(7, 0.0005, 0), random_draw(7, 0, 0));
    // Inputs that are not finite count as 0; huge ones saturate.
    EXPECT_EQ(random_draw(std::nan(""), std::nan(""), std::nan("")), random_draw(0, 0, 0));
    EXPECT_EQ(random_draw(1e300, 1e300, 1e300), random_draw(1e300, 1e300, 1e300));
    // The seed is truncated to 32 bits.
    EXPECT_EQ(random_draw(4294967296.0 + 5, 0, 0), random_draw(5, 0, 0));
}

}  // namespace
