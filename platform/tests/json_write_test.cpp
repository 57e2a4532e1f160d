/*
 * Checks the compact writer: member order, null for floats JSON cannot express, string escapes,
 * and text that survives a parse unchanged.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "platform/json.hpp"

using platform::testing::Succeeded;

using platform::json::dump;
using platform::json::parse;
using platform::json::push_member;
using platform::json::Value;

TEST(JsonWrite, WritesCompactTextInMemberOrder) {
    Value v;
    // The null value becomes an object on the first push_member.
    ASSERT_TRUE(push_member(v, "z", 1));
    ASSERT_TRUE(push_member(v, "a", Value::array({1.5, -2, true, nullptr, "x"})));
    EXPECT_EQ(dump(v), R"({"z":1,"a":[1.5,-2,true,null,"x"]})");
}

TEST(JsonWrite, WritesNonFiniteFloatsAsNull) {
    Value v = Value::array({std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 1.0});
    EXPECT_EQ(dump(v), "[null,null,null,1.0]");
}

TEST(JsonWrite, EscapesStrings) {
    // Only the quote, the backslash and control characters below 0x20 are escaped; 0x7f, the slash
    // and UTF-8 bytes pass as they are.
    Value v = std::string("tab\t quote\" back\\ \x01 \x7f /\xC3\xA9");
    EXPECT_EQ(dump(v), "\"tab\\t quote\\\" back\\\\ \\u0001 \x7f /\xC3\xA9\"");
}

TEST(JsonWrite, RoundTripsThroughTheParser) {
    const char* text = R"({"a":[0.1,-0.0,1e+300,18446744073709551615,-5],"b":{"c":"\u0000"},"a":null})";
    auto v = parse(text);
    ASSERT_THAT(v, Succeeded());
    // Exact text also proves that the repeated "a", the sign of -0.0 and the largest unsigned
    // 64-bit integer are kept.
    EXPECT_EQ(dump(*v), text);
}
