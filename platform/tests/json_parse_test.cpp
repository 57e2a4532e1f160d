/*
 * Checks the JSON parser on what it keeps, what it refuses and where it stops. Valid texts are
 * parsed and inspected for number kinds, member order and decoded bytes. Faulty ones go through a
 * table that pairs each text with the full error display, including line and column, so a change
 * of wording or position shows up there. The last tests set limits on depth and on the number of
 * values, and check that parsing ends at the first value beyond them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <string>

#include "expected_matchers.hpp"
#include "platform/json.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

using platform::json::parse;
using platform::json::ParseLimits;
using platform::json::Value;

TEST(JsonParse, KeepsNumberKindsAsWritten) {
    // The large numbers stand at the edges of 64 bits: 18446744073709551615 is 2^64 - 1 and still
    // unsigned, one more becomes a float, and so does -9223372036854775809, one below -2^63. A -0
    // is a float as well, because an integer could not keep its sign.
    auto v = parse(R"([1, -1, 1.0, -0, 0, 1e2, 18446744073709551615, 18446744073709551616, -9223372036854775809])");
    ASSERT_THAT(v, Succeeded());
    const Value& a = *v;
    EXPECT_TRUE(a[0].is_number_unsigned());
    EXPECT_TRUE(a[1].is_number_integer() && !a[1].is_number_unsigned());
    EXPECT_TRUE(a[2].is_number_float());
    ASSERT_TRUE(a[3].is_number_float());
    EXPECT_TRUE(std::signbit(a[3].get<double>()));
    EXPECT_TRUE(a[4].is_number_unsigned());
    EXPECT_TRUE(a[5].is_number_float());
    EXPECT_EQ(a[6].get<std::uint64_t>(), 18446744073709551615ull);
    EXPECT_TRUE(a[7].is_number_float());
    EXPECT_TRUE(a[8].is_number_float());
}

TEST(JsonParse, KeepsMemberOrderAndRepeatedKeys) {
    auto v = parse(R"({"b": 1, "a": 2, "b": 3})");
    ASSERT_TRUE(v);
    // The members are read as a sequence, since a lookup by key could not tell the two "b" entries
    // apart.
    auto members = platform::json::members(*v);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "b");
    EXPECT_EQ(members[1].first, "a");
    EXPECT_EQ(members[2].first, "b");
    EXPECT_EQ(members[2].second.get<int>(), 3);
}

TEST(JsonParse, DecodesStrings) {
    auto v = parse(R"(["a\"\\\/\b\f\n\r\t", "\u00e9\ud83d\ude00", "é"])");
    ASSERT_THAT(v, Succeeded());
    EXPECT_EQ((*v)[0].get<std::string>(), "a\"\\/\b\f\n\r\t");
    EXPECT_EQ((*v)[1].get<std::string>(), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ((*v)[2].get<std::string>(), "\xC3\xA9");
}

TEST(JsonParse, ReadsLargeAndTinyFloats) {
    // Numbers too small for a double become zero and keep their sign, whereas 1e400 in the error
    // table is refused.
    auto v = parse("[1e308, 1e-400, -1e-400, 2.5e3]");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)[0].get<double>(), 1e308);
    EXPECT_EQ((*v)[1].get<double>(), 0.0);
    EXPECT_TRUE(std::signbit((*v)[2].get<double>()));
    EXPECT_EQ((*v)[3].get<double>(), 2500.0);
}

// Overflow and underflow are told apart by the order of the first digit, however far the
// digits and the exponent reach.
TEST(JsonParse, TellsOverflowFromUnderflowWithLongDigitRuns) {
    const std::string zeros(200000, '0');
    // The leading 1 stands at order 200,000, so the value is 10^-9,800,000 and rounds to zero,
    // although the digits alone would overflow a double.
    auto tiny = parse("1" + zeros + "e-10000000");
    ASSERT_THAT(tiny, Succeeded());
    EXPECT_EQ(tiny->get<double>(), 0.0);

    // The mirror case: the digits alone would underflow, but the 1 at order -200,001 is raised to
    // 10^9,799,999, which is out of range.
    auto huge = parse("0." + zeros + "1e10000000");
    ASSERT_FALSE(huge);
    EXPECT_EQ(huge.error().message, "number out of range");
}

// The text ends at its first NUL, so a row cannot test a NUL byte inside the input.
struct BadCase {
    const char* text;
    const char* display;
};

// Each row runs as a test of its own, so one failing row does not stop the others.
class JsonParseErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonParseErrors, NamesTheFaultAndWhereItStands) {
    auto v = parse(GetParam().text);
    ASSERT_THAT(v, FailsWith(GetParam().display));
}

// Lines and columns count from 1, and a fault usually points at the offending byte: in [1 2] the 2
// is at column 4. At the end of input the column is that of the last byte read, hence 0 for an
// empty text. A number out of range is reported at its start instead, so 1e400 gives column 1. A
// lone leading surrogate is noticed one byte after its escape, where the second half would have to
// begin.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonParseErrors,
    ::testing::Values(
        BadCase{"", "EOF while parsing a value at line 1 column 0"},
        BadCase{"   ", "EOF while parsing a value at line 1 column 3"},
        BadCase{"x", "expected value at line 1 column 1"},
        BadCase{"tru", "EOF while parsing a value at line 1 column 3"},
        BadCase{"trux", "expected ident at line 1 column 4"}, BadCase{"[1,]", "trailing comma at line 1 column 4"},
        BadCase{"{\"a\":1,}", "trailing comma at line 1 column 8"},
        BadCase{"[1 2]", "expected `,` or `]` at line 1 column 4"},
        BadCase{"{\"a\" 1}", "expected `:` at line 1 column 6"},
        BadCase{"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
        BadCase{"{1:2}", "key must be a string at line 1 column 2"},
        BadCase{"[1", "EOF while parsing a list at line 1 column 2"},
        BadCase{"{\"a\":1", "EOF while parsing an object at line 1 column 6"},
        BadCase{"\"abc", "EOF while parsing a string at line 1 column 4"},
        BadCase{"1 2", "trailing characters at line 1 column 3"},
        BadCase{"{}\n x", "trailing characters at line 2 column 2"}, BadCase{"01", "invalid number at line 1 column 2"},
        BadCase{"-", "EOF while parsing a value at line 1 column 1"},
        BadCase{"-a", "invalid number at line 1 column 2"},
        BadCase{"1.", "EOF while parsing a value at line 1 column 2"},
        BadCase{"1.x", "invalid number at line 1 column 3"}, BadCase{"1e400", "number out of range at line 1 column 1"},
        BadCase{"\"a\x01\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        BadCase{"\"\\q\"", "invalid escape at line 1 column 3"},
        BadCase{"\"\\u12G4\"", "invalid escape at line 1 column 6"},
        BadCase{"\"\\ud800\"", "lone leading surrogate in hex escape at line 1 column 8"},
        BadCase{"\"\\udc00\"", "invalid unicode code point at line 1 column 7"},
        BadCase{"\"\xff\"", "invalid unicode code point at line 1 column 2"},
        BadCase{"\"\xed\xa0\x80\"", "invalid unicode code point at line 1 column 2"}));

TEST(JsonParse, BoundsNestingDepth) {
    // Three levels are still allowed; the fourth bracket fails at its own column, before anything
    // inside it is read.
    ParseLimits limits{.max_depth = 3};
    EXPECT_TRUE(parse("[[[1]]]", limits));
    auto deep = parse("[[[[1]]]]", limits);
    ASSERT_THAT(deep, FailsWith("recursion limit exceeded at line 1 column 4"));

    // With default limits the depth check has to step in long before 100,000 levels. Only the
    // message is compared, so the default depth can change without touching this test.
    std::string huge(100000, '[');
    auto v = parse(huge);
    ASSERT_FALSE(v);
    EXPECT_EQ(v.error().message, "recursion limit exceeded");
}

TEST(JsonParse, BoundsTheNumberOfValues) {
    // Keys count as values: `{"a":[1,2]}` holds five.
    const ParseLimits limits{.max_values = 5};
    // The five are the object, its key, the array and the two numbers. Below, the error stands at
    // the sixth value: the number 5 at column 10, the key "c" at column 14, and the sixth bracket
    // at column 6.
    EXPECT_TRUE(parse(R"({"a":[1,2]})", limits));
    EXPECT_TRUE(parse("[1,2,3,4]", limits));
    ASSERT_THAT(parse("[1,2,3,4,5]", limits), FailsWith("too many values at line 1 column 10"));
    ASSERT_THAT(parse(R"({"a":1,"b":2,"c":3})", limits), FailsWith("too many values at line 1 column 14"));
    ASSERT_THAT(parse("[[[[[[]]]]]]", limits), FailsWith("too many values at line 1 column 6"));
}
