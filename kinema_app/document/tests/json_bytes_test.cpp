/*
 * Checks the compact JSON text written for one nested value.
 */
#include "document/json_bytes.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "expected_matchers.hpp"

using namespace document;
using platform::json::Value;
using platform::testing::Succeeded;

TEST(JsonBytes, WritesValuesAsCompactJson) {
    Value v = Value::object();
    // JSON has no infinity, so null stands in its place, and the whole number -2 is written
    // without a decimal point.
    v["a"] = Value::array({1.5, std::numeric_limits<double>::infinity(), -2});
    v["b"] = "q\"\\\x01";
    v["c"] = Value::object();
    auto text = value_to_json_bytes(v);
    ASSERT_THAT(text, Succeeded());
    EXPECT_EQ(*text, R"({"a":[1.5,null,-2],"b":"q\"\\\u0001","c":{}})");
}
