/*
 * Pins the exact text of numbers through tables of value and expected string. Two tables cover the
 * JSON form, for double and for float, which switches to an exponent for very large and very small
 * values; the third covers the plain form, which has no exponent at any size shown. Comparing text
 * rather than values also tells -0.0 from 0.0, which are equal as numbers.
 */
#include <limits>

#include <gtest/gtest.h>

#include <string>

#include "platform/number_text.hpp"

using platform::format_plain_decimal;

TEST(NumberText, JsonNumberForm) {
    struct Row {
        double v;
        const char* text;
    };
    // The rows sit on both sides of each switch: 0.00001 and 1e15 are written out, 1e-6 and 1e16
    // get an exponent.
    const Row rows[] = {
        {1, "1.0"},
        {0.5, "0.5"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {1e15, "1000000000000000.0"},
        {1e16, "1e+16"},
        {0.00001, "0.00001"},
        {0.000001, "1e-6"},
        {0.00000015, "1.5e-7"},
        {-2.5e300, "-2.5e+300"},
        {123.456, "123.456"},
        {1234.5, "1234.5"},
        {0.1, "0.1"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {-1.5, "-1.5"},
        {100, "100.0"},
        {0.05, "0.05"},
    };
    for (const auto& r : rows) {
        std::string out = "x";  // appended after what is there
        platform::append_json_number(out, r.v);
        EXPECT_EQ(out, "x" + std::string(r.text)) << r.text;
    }
}

TEST(NumberText, FloatJsonNumberForm) {
    struct Row {
        float value;
        const char* text;
    };
    // A float switches elsewhere: 1e-6 and 1e12 are still written out, 1e-7 and 1e13 are not.
    // 123456789 is held as 123456792, and the shortest digits that name that float are 12345679,
    // filled up with a zero.
    const Row rows[] = {
        {1, "1.0"},
        {0.1f, "0.1"},
        {-0.0f, "-0.0"},
        {1e-6f, "0.000001"},
        {1e-7f, "1e-7"},
        {1.5e-7f, "1.5e-7"},
        {1e12f, "1000000000000.0"},
        {1e13f, "1e+13"},
        {123456789.0f, "123456790.0"},
        {1000, "1000.0"},
        {12.5f, "12.5"},
        {0.5f, "0.5"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"},
        {-2.5f, "-2.5"},
    };
    for (const auto& r : rows) EXPECT_EQ(platform::json_number_text(r.value).view(), r.text) << r.text;
    // The same number as a double follows the double's bounds.
    EXPECT_EQ(platform::json_number_text(1e-6).view(), "1e-6");
}

TEST(NumberText, PlainDecimalForm) {
    struct Row {
        double v;
        const char* text;
    };
    const Row rows[] = {
        {1, "1.0"},
        {1.5, "1.5"},
        {1e20, "100000000000000000000.0"},
        {1e-7, "0.0000001"},
        {-0.0, "-0.0"},
        {1920, "1920.0"},
        {2.5e-3, "0.0025"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& r : rows) EXPECT_EQ(format_plain_decimal(r.v), r.text) << r.text;
}
