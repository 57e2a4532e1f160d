/*
 * Checks the writer that produces JSON text call by call, without building a tree. Nesting, number
 * forms and escapes are compared as whole texts. The last test sends output to a callback and
 * compares the joined pieces with the text kept in memory.
 */
#include "platform/json_writer.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::json::Writer;

TEST(JsonWriter, PlacesCommasAndColonsThroughNesting) {
    Writer w;
    w.begin_object();
    w.key("a").begin_array();
    w.integer(std::uint64_t{1});
    // Empty containers in the middle of an array show that a comma follows a closed container and
    // none comes after an opening bracket.
    w.begin_object();
    w.end_object();
    w.begin_array();
    w.end_array();
    w.null();
    w.end_array();
    w.key("b").boolean(false);
    w.key("c").integer(std::int64_t{-3});
    w.end_object();
    EXPECT_EQ(w.text(), R"({"a":[1,{},[],null],"b":false,"c":-3})");
}

TEST(JsonWriter, WritesNumbersLikeTheTreeAndNonFiniteAsNull) {
    Writer w;
    w.begin_array();
    for (double d : {0.0, -0.0, 1.5, 1e16, std::numeric_limits<double>::infinity(), std::nan("")}) w.number(d);
    w.end_array();
    EXPECT_EQ(w.text(), "[0.0,-0.0,1.5,1e+16,null,null]");
}

TEST(JsonWriter, WritesSingleFloatsInTheirOwnShortestDigits) {
    Writer w;
    w.begin_array();
    // Digits are the shortest that identify the float, not its value as a double: 0.1f widened
    // would print as 0.10000000149011612. The float nearest 123456789 is 123456792, for which
    // 12345679 and a filling zero are enough.
    for (float f : {0.1f, 1.0f, -0.0f, 1e-6f, 1e-7f, 1e13f, 123456789.0f, std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
        w.float32(f);
    }
    w.end_array();
    EXPECT_EQ(w.text(), "[0.1,1.0,-0.0,0.000001,1e-7,1e+13,123456790.0,3.4028235e+38,1e-45,null,null]");
    EXPECT_EQ(w.non_finite_count(), 2u);
}

TEST(JsonWriter, EscapesStringsAndKeysAndRepairsInvalidUtf8) {
    Writer w;
    w.begin_object();
    // The 7 bytes end after the valid pair c3 a9. The lone ff before it is not UTF-8 and becomes
    // U+FFFD, the bytes ef bf bd.
    w.key("k\"\n").string(std::string("a\\b\x01\xff\xc3\xa9", 7));
    w.end_object();
    EXPECT_EQ(w.text(), "{\"k\\\"\\n\":\"a\\\\b\\u0001\xef\xbf\xbd\xc3\xa9\"}");
}

TEST(JsonWriter, HandsLongTextToTheSinkInPiecesThatJoinToTheWhole) {
    std::vector<std::uint8_t> bytes(10000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
    std::string joined;
    std::size_t pieces = 0;
    {
        // The writer lives in its own block so that it is destroyed, and can hold nothing back,
        // before the pieces are compared.
        Writer w([&](std::string_view piece) {
            joined += piece;
            ++pieces;
        });
        w.begin_array();
        w.hex(bytes);
        w.end_array();
    }
    Writer whole;
    whole.begin_array();
    whole.hex(bytes);
    whole.end_array();
    EXPECT_EQ(joined, whole.text());
    // Each byte gives two hex digits, and the brackets and quotes add 4, which makes 20004.
    EXPECT_EQ(joined.size(), 2 * bytes.size() + 4);
    EXPECT_GT(pieces, 1u);
}

}  // namespace
