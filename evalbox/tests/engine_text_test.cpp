/*
 * Table test of utf8_from_engine: valid UTF-8 passes unchanged, a surrogate pair becomes one
 * four-byte character, and the rest turns into U+FFFD (ef bf bd).
 */
#include "evalbox/engine_text.hpp"

#include <gtest/gtest.h>

using namespace evalbox;

namespace {

// A lone surrogate gives one replacement for its three bytes, other invalid input one per byte: f4
// 90 80 80 gives four.
TEST(EngineText, SurrogatesAndInvalidBytes) {
    struct Row {
        std::string in, out;
    } rows[] = {
        {"plain \xc3\xa9 \xf0\x9f\x98\x80", "plain \xc3\xa9 \xf0\x9f\x98\x80"},
        // A surrogate pair kept as two three-byte sequences (U+D83D U+DE00).
        {"\xed\xa0\xbd\xed\xb8\x80", "\xf0\x9f\x98\x80"},
        {"a\xed\xa0\xbd"
         "b",
         "a\xef\xbf\xbd"
         "b"},
        {"\xed\xb8\x80", "\xef\xbf\xbd"},
        {"\xed\xa0\xbd", "\xef\xbf\xbd"},
        {"\xff\xc3", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xc0\x80", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const auto& row : rows) EXPECT_EQ(utf8_from_engine(row.in), row.out) << row.in;
}

}  // namespace
