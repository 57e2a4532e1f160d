#include <gtest/gtest.h>

#include <string>

#include "platform/json.hpp"
#include "platform/utf8.hpp"

namespace {

using namespace platform;

TEST(Utf8, MeasuresWellFormedSequencesOnly) {
    struct Row {
        const char* text;
        std::size_t length;
    };
    const Row rows[] = {
        {"a", 1},
        {"\xc3\xa9", 2},
        {"\xe2\x82\xac", 3},
        {"\xf0\x9f\x98\x80", 4},
        {"\xf4\x8f\xbf\xbf", 4},  // U+10FFFF
        {"\x80", 0},              // a stray continuation
        {"\xc0\x80", 0},          // overlong
        {"\xe0\x80\x80", 0},      // overlong
        {"\xed\xa0\x80", 0},      // a surrogate
        {"\xf4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xe2\x82", 0},          // cut short
        {"\xff", 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(utf8_sequence_length(r.text, 0), r.length) << r.text;
        EXPECT_EQ(is_utf8(r.text), r.length != 0) << r.text;
    }
}

TEST(Utf8, PrefixCountsScalarValues) {
    EXPECT_EQ(utf8_prefix("a\xc3\xa9\xf0\x9f\x98\x80z", 3), "a\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(utf8_prefix("abc", 10), "abc");
    EXPECT_EQ(utf8_prefix("abc", 0), "");
}

TEST(Utf8, AppendsEveryLength) {
    std::string out;
    for (std::uint32_t cp : {0x41u, 0xE9u, 0x20ACu, 0x1F600u}) append_utf8(out, cp);
    EXPECT_EQ(out, "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
}

// Text that is not UTF-8 is written with U+FFFD in place of each bad byte, so that the
// written document always parses again.
TEST(Utf8, WrittenJsonTextIsAlwaysReadable) {
    const json::Value v(std::string("a\xff" "b\xc3\xa9\xed\xa0\x80"));
    const std::string text = json::dump(v);
    EXPECT_EQ(text, "\"a\xef\xbf\xbd" "b\xc3\xa9\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"");
    EXPECT_TRUE(json::parse(text));
}

}  // namespace
