/*
 * Checks two opposite conversions: evaluate_number_text turns typed arithmetic into an optional
 * double, given a unit and the current value, and format_number turns a double into text with a
 * limited number of decimals. Both are driven by tables whose rows hold the input and the exact
 * expected output. Separate tests cover the ends of the range: the 64-byte limit on typed text and
 * the 65535 decimals a std::uint16_t can ask for.
 */
#include "ui/components/number_entry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace ui::components::slider {
namespace {

struct Typed {
    // Owns its text, since some rows are built from temporaries such as nested(15).
    std::string text;
    double current;
    std::optional<std::string_view> unit;
    std::optional<double> result;
};

std::string nested(int depth) { return std::string(depth, '(') + "7" + std::string(depth, ')'); }

TEST(EvaluateNumberText, ReadsNumbersSumsProductsPercentagesAndUnits) {
    // Stands for two things below: no unit in the third column, and rejected text in the fourth.
    constexpr auto none = std::nullopt;
    // A percentage is taken of the current value: at 40, "10+50%" is 10 + 20 = 30. A leading * or
    // / continues from the current value, while a leading + or - is a sign, so "+5" at 40 gives 5.
    // The comma is a decimal mark, which makes "1,000" equal 1. Nesting stops at 15, for
    // parentheses and signs alike.
    const Typed cases[] = {
        {"", 1, none, none},
        {"   ", 1, none, none},
        {std::string(65, '1'), 1, none, none},
        {std::string(64, '1'), 1, none, 1.1111111111111111e63},
        {"12+4", 1, none, 16},
        {"2+3*4", 1, none, 14},
        {"2*(3+4)", 1, none, 14},
        {"8/2/2", 1, none, 2},
        {"2-3-4", 1, none, -5},
        {"-2*3", 1, none, -6},
        {"2*-3", 1, none, -6},
        {"--5", 1, none, 5},
        {"3x2", 1, none, 6},
        {"3X2", 1, none, 6},
        {"3×2", 1, none, 6},
        {"x3", 1, none, none},
        {"50%", 40, none, 20},
        {"*2", 40, none, 80},
        {"/4", 40, none, 10},
        {"+5", 40, none, 5},
        {"10+50%", 40, none, 30},
        {"(10+20)%", 40, none, 12},
        {"-50%", 40, none, -20},
        {"200%", 40, none, 80},
        {"-50%%", 40, none, -8},  // the sign's factor and the one inside it each take one
        {"50%%", 40, none, none},
        {"*2", -3, none, -6},
        {"*2", 0.1, none, 0.2},
        {"/1", 1e21, none, 1e21},
        {"*2", std::numeric_limits<double>::infinity(), none, none},
        {"*2", std::nan(""), none, none},
        {"1/0", 1, none, none},
        {"/0", 5, none, none},
        {"1/-0", 1, none, none},
        {"0/5", 1, none, 0},
        {"1,5", 1, none, 1.5},
        {"1,000", 1, none, 1},
        {"1.2.3", 1, none, none},
        {"1.000,5", 1, none, none},
        {"5.", 1, none, 5},
        {".5", 1, none, 0.5},
        {".", 1, none, none},
        {"1e5", 1, none, none},
        {"0.1+0.2", 1, none, 0.1 + 0.2},
        {"12 + 4", 1, none, 16},
        {"1 000", 1, none, 1000},
        {"\u3000\u00a012\u2003", 1, none, 12},  // Unicode white space at the ends
        {"12px", 1, "px", 12},
        {"12 px", 1, "px", 12},
        {"12 PX", 1, "px", 12},
        {"12 px", 1, "PX", 12},
        {"px", 1, "px", none},
        {"12", 1, "px", 12},
        {"12px", 1, none, none},
        {"90°", 1, "°", 90},
        {"50%", 40, "%", 20},
        {"50", 40, "%", 50},
        {"(5", 1, none, none},
        {"5)", 1, none, none},
        {"2*", 1, none, none},
        {"1e309", 1, none, none},
        {nested(15), 1, none, 7},
        {nested(16), 1, none, none},
        {std::string(15, '-') + "7", 1, none, -7},
        {std::string(16, '-') + "7", 1, none, none},
        {"\u212a", 1, "k", none},  // the Kelvin sign lower-cases to "k", the unit alone
        {"3\u212a", 1, "k", 3},
        {std::string(70, ' ') + "12" + std::string(70, ' '), 1, none, 12},
    };
    for (const Typed& c : cases) {
        // Compares exactly, with no tolerance, which is why the 0.1+0.2 row expects that same sum
        // and not 0.3.
        const std::optional<double> got = evaluate_number_text(c.text, c.unit, c.current);
        EXPECT_EQ(got, c.result) << "\"" << c.text << "\" at " << c.current << " unit " << c.unit.value_or("-");
    }
}

TEST(EvaluateNumberText, TheLengthLimitCountsTheTextAfterTrimmingAndLowering) {
    const std::string sixty_four = std::string(62, '1') + "px";
    // 62 ones and two unit letters make 64; the four spaces do not count.
    EXPECT_EQ(evaluate_number_text("  " + sixty_four + "  ", "px", 0), 1.1111111111111111e61);
    EXPECT_EQ(evaluate_number_text(sixty_four + "x", "px", 0), std::nullopt);
    // Three bytes each, one byte once lowered: 64 of them fit.
    std::string kelvins;
    for (int i = 0; i < 64; ++i) kelvins += "\u212a";
    // Dropping one sign leaves 63, so the lowered text is 1 + 63 = 64 bytes although 190 were
    // typed; the next check has 65.
    EXPECT_EQ(evaluate_number_text("1" + kelvins.substr(3), std::string_view(kelvins.substr(3)), 0), 1);
    EXPECT_EQ(evaluate_number_text("1" + kelvins, std::string_view(kelvins), 0), std::nullopt);
}

TEST(FormatNumber, RoundsToTheDecimalsTiesToEvenAndTrims) {
    struct Case {
        double value;
        std::uint16_t decimals;
        const char* text;
    };
    // Rounding works on the double's exact value. Zero decimals are trimmed but zeros of the whole
    // part stay, so 100.0 gives "100", and a result of zero loses its minus sign.
    const Case cases[] = {
        {12.5, 2, "12.5"},
        {3.0, 2, "3"},
        {2.5, 3, "2.5"},
        {1234.567, 2, "1234.57"},
        {-0.001, 2, "0"},
        {-0.0, 2, "0"},
        {-0.3, 0, "0"},
        {0.5, 0, "0"},
        {1.5, 0, "2"},
        {2.5, 0, "2"},
        {12.7, 0, "13"},
        {100.0, 0, "100"},
        {1000.0, 2, "1000"},
        {0.125, 2, "0.12"},  // exactly halfway: to the even digit
        {0.375, 2, "0.38"},
        {2.675, 2, "2.67"},  // the double lies below 2.675
        {-12.25, 1, "-12.2"},
        {1e21, 0, "1000000000000000000000"},
        {std::nan(""), 2, "NaN"},
        {std::numeric_limits<double>::infinity(), 2, "inf"},
        {-std::numeric_limits<double>::infinity(), 2, "-inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_number(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(FormatNumber, WritesEveryDigitOfTheLargestDecimalCounts) {
    // The binary value of 0.1 ends after 55 decimals, and the zeros beyond are trimmed.
    EXPECT_EQ(format_number(0.1, 65535), "0.1000000000000000055511151231257827021181583404541015625");
    const std::string huge = format_number(-1.7976931348623157e308, 65535);
    EXPECT_EQ(huge.size(), 310u);  // the sign and 309 digits, the zero decimals trimmed
    EXPECT_EQ(huge.substr(0, 8), "-1797693");
}

}  // namespace
}  // namespace ui::components::slider
