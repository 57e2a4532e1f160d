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
    const Row rows[] = {
        {1, "1.0"},          {0.5, "0.5"},         {-0.0, "-0.0"},       {0.0, "0.0"},
        {1e15, "1000000000000000.0"},              {1e16, "1e+16"},      {0.00001, "0.00001"},
        {0.000001, "1e-6"},  {0.00000015, "1.5e-7"}, {-2.5e300, "-2.5e+300"}, {123.456, "123.456"},
        {1234.5, "1234.5"},  {0.1, "0.1"},         {5e-324, "5e-324"},   {1.7976931348623157e308, "1.7976931348623157e+308"},
        {-1.5, "-1.5"},      {100, "100.0"},       {0.05, "0.05"},
    };
    for (const auto& r : rows) {
        std::string out = "x";  // appended after what is there
        platform::append_json_number(out, r.v);
        EXPECT_EQ(out, "x" + std::string(r.text)) << r.text;
    }
}

TEST(NumberText, JsonNumberFormAtThirtyTwoBits) {
    struct Row {
        float v;
        const char* text;
    };
    const Row rows[] = {
        {0.1f, "0.1"}, {1.0f, "1.0"}, {-0.0f, "-0.0"}, {3.4028235e38f, "3.4028235e+38"}, {1e-6f, "1e-6"},
        {16777216.0f, "16777216.0"},
    };
    for (const auto& r : rows) {
        std::string out;
        platform::append_json_number_f32(out, r.v);
        EXPECT_EQ(out, r.text) << r.text;
    }
    std::string widened;
    platform::append_json_number(widened, static_cast<double>(0.1f));
    EXPECT_EQ(widened, "0.10000000149011612") << "the width is part of the form";
}

TEST(NumberText, PlainDecimalForm) {
    struct Row {
        double v;
        const char* text;
    };
    const Row rows[] = {
        {1, "1.0"}, {1.5, "1.5"}, {1e20, "100000000000000000000.0"}, {1e-7, "0.0000001"},
        {-0.0, "-0.0"}, {1920, "1920.0"}, {2.5e-3, "0.0025"}, {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& r : rows) EXPECT_EQ(format_plain_decimal(r.v), r.text) << r.text;
}
