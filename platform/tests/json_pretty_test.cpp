/*
 * Checks the indented JSON writer by its exact text, by its handling of single values and by
 * parsing its text again. Expected texts are compared byte for byte, so a change in spacing, line
 * breaks or number form fails here.
 */
#include <limits>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "platform/json.hpp"
#include "platform/json_pretty.hpp"

using platform::testing::Succeeded;

using platform::json::dump_pretty;
using platform::json::parse;
using platform::json::Value;

TEST(JsonPretty, IndentsNestedObjectsAndArraysByTwoSpaces) {
    auto v = parse(R"({"a":{"b":[1,{"c":true}],"d":{}},"e":[],"f":[[]],"g":null})");
    ASSERT_THAT(v, Succeeded());
    // An empty container stays on one line even inside another, while a container with a single
    // entry is still broken over lines.
    EXPECT_EQ(dump_pretty(*v),
              "{\n"
              "  \"a\": {\n"
              "    \"b\": [\n"
              "      1,\n"
              "      {\n"
              "        \"c\": true\n"
              "      }\n"
              "    ],\n"
              "    \"d\": {}\n"
              "  },\n"
              "  \"e\": [],\n"
              "  \"f\": [\n"
              "    []\n"
              "  ],\n"
              "  \"g\": null\n"
              "}");
}

TEST(JsonPretty, WritesScalarsAsTheCompactFormDoes) {
    struct Row {
        Value value;
        const char* text;
    };
    // A whole double keeps its ".0", and infinity and NaN become null because JSON has no form for
    // them. The last row is a one-member object, there to show the escapes in a key.
    const Row rows[] = {
        {Value::object(), "{}"},
        {Value::array(), "[]"},
        {Value(0.1), "0.1"},
        {Value(2.0), "2.0"},
        {Value(std::numeric_limits<double>::infinity()), "null"},
        {Value(std::numeric_limits<double>::quiet_NaN()), "null"},
        {Value(std::int64_t{-3}), "-3"},
        {Value(std::uint64_t{18446744073709551615u}), "18446744073709551615"},
        {Value("q\"\\\n\x01\xC3\xA9"), "\"q\\\"\\\\\\n\\u0001\xC3\xA9\""},
        {Value{{"k\"\t", 1}}, "{\n  \"k\\\"\\t\": 1\n}"},
    };
    for (const auto& r : rows) EXPECT_EQ(dump_pretty(r.value), r.text) << r.text;
}

TEST(JsonPretty, ReadsBackToTheSameTree) {
    const char* text = R"({"a":[0.1,-0.0,1e+300,-5,"x"],"b":{"c":"\u0000","c":{}}})";
    auto v = parse(text);
    ASSERT_THAT(v, Succeeded());
    auto again = parse(dump_pretty(*v));
    ASSERT_THAT(again, Succeeded());
    // Comparing text instead of trees also tells -0.0 from 0.0, which are equal as numbers.
    EXPECT_EQ(platform::json::dump(*again), platform::json::dump(*v));
}
