/*
 * Pins down how text is measured, decoded, cut and repaired as UTF-8, mostly through tables of
 * byte sequences at the edges of each encoded length. Decoding reports an ill-formed byte as
 * U+FFFD of length 1, and the later tests build on that: walking forward, replacing bad bytes and
 * writing JSON all go one bad byte at a time. Offsets are in bytes throughout, while prefixes are
 * counted in scalar values.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
        {"\x80", 0},  // a stray continuation
        {"\xc0\x80", 0},  // overlong
        {"\xe0\x80\x80", 0},  // overlong
        {"\xed\xa0\x80", 0},  // a surrogate
        {"\xf4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xe2\x82", 0},  // cut short
        {"\xff", 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(utf8_sequence_length(r.text, 0), r.length) << r.text;
        // Each row holds a single sequence, so the whole text is UTF-8 exactly when a length was
        // measured at byte 0.
        EXPECT_EQ(is_utf8(r.text), r.length != 0) << r.text;
    }
}

// Each row: the bytes, the value and length read at byte 0 as UTF-8 and with surrogates
// decoded (0 for ill-formed, which reads as U+FFFD of one byte).
TEST(Utf8, DecodesWellFormedSequencesAndFlagsTheRest) {
    struct Row {
        const char* label;
        std::string_view bytes;
        char32_t value;
        std::size_t length;
        char32_t decoded_surrogate_value;
    };
    const Row rows[] = {
        {"ASCII", "A", U'A', 1, U'A'},
        {"NUL", std::string_view("\0", 1), 0, 1, 0},
        {"two bytes, first", "\xc2\x80", 0x80, 2, 0x80},
        {"two bytes, last", "\xdf\xbf", 0x7FF, 2, 0x7FF},
        {"three bytes, first", "\xe0\xa0\x80", 0x800, 3, 0x800},
        {"three bytes, last", "\xef\xbf\xbf", 0xFFFF, 3, 0xFFFF},
        {"below the surrogates", "\xed\x9f\xbf", 0xD7FF, 3, 0xD7FF},
        {"four bytes, first", "\xf0\x90\x80\x80", 0x10000, 4, 0x10000},
        {"four bytes, last", "\xf4\x8f\xbf\xbf", 0x10FFFF, 4, 0x10FFFF},
        {"high surrogate", "\xed\xa0\x80", 0, 0, 0xD800},
        {"low surrogate", "\xed\xbf\xbf", 0, 0, 0xDFFF},
        {"stray continuation", "\x80", 0, 0, 0},
        {"overlong two", "\xc1\xbf", 0, 0, 0},
        {"overlong three", "\xe0\x9f\xbf", 0, 0, 0},
        {"overlong four", "\xf0\x8f\xbf\xbf", 0, 0, 0},
        {"past U+10FFFF", "\xf4\x90\x80\x80", 0, 0, 0},
        {"no lead byte", "\xf5\x80\x80\x80", 0, 0, 0},
        {"two cut short", "\xc3", 0, 0, 0},
        {"three cut short", "\xe2\x82", 0, 0, 0},
        {"four cut short", "\xf0\x9f\x98", 0, 0, 0},
        {"continuation missing", "\xe2\x41\x80", 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        const Utf8Char strict = decode_utf8(r.bytes, 0);
        EXPECT_EQ(strict.well_formed, r.length != 0);
        EXPECT_EQ(strict.value, r.length != 0 ? r.value : U'\uFFFD');
        // Ill-formed input still has length 1, so a caller that adds the length to its position
        // moves on.
        EXPECT_EQ(strict.length, std::max<std::size_t>(r.length, 1));
        const Utf8Char loose = decode_utf8(r.bytes, 0, Surrogates::Decoded);
        // A zero in the last column means ill-formed only if the length is zero too: the NUL row
        // decodes to 0 and is well formed.
        const bool loose_well_formed = r.length != 0 || r.decoded_surrogate_value != 0;
        EXPECT_EQ(loose.well_formed, loose_well_formed);
        EXPECT_EQ(loose.value, loose_well_formed ? r.decoded_surrogate_value : U'\uFFFD');
        // A decoded surrogate takes its whole sequence: ED A0 80 gives 0xD800 with length 3, where
        // the strict call above gives U+FFFD with length 1.
        EXPECT_EQ(loose.length, loose_well_formed ? r.bytes.size() : 1u);
    }
}

TEST(Utf8, DecodesMidTextAndBackwards) {
    // Characters start at bytes 0, 1, 3 and 6, the stray 0x80 is byte 10 and z is byte 11, 12
    // bytes in all.
    const std::string_view text = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\x80z";
    std::u32string forward;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = decode_utf8(text, at);
        forward.push_back(c.value);
        at += c.length;
    }
    EXPECT_EQ(forward, U"a\u00e9\u20ac\U0001F600\uFFFDz");
    EXPECT_EQ(decode_utf8_before(text, 3).value, 0xE9u);
    EXPECT_EQ(decode_utf8_before(text, 6).value, 0x20ACu);
    EXPECT_EQ(decode_utf8_before(text, text.size()).value, U'z');
    // Stray continuation bytes count with the character before them; with none, from the
    // first byte.
    const Utf8Char before_stray = decode_utf8_before(text, text.size() - 1);
    EXPECT_EQ(before_stray.value, 0x1F600u);
    // Reading back from byte 11 passes the stray byte and reaches the lead byte at 6. The length
    // is that of the character alone, so 6 + 4 = 10 stops one byte short of where the reading
    // began.
    EXPECT_EQ(before_stray.length, 4u);
    EXPECT_FALSE(decode_utf8_before("\x80\x80", 2).well_formed);
}

TEST(Utf8, CharacterBoundariesRoundDownAndUp) {
    const std::string_view text = "a\xc3\xa9\xf0\x9f\x98\x80";  // a, two bytes, four bytes: 7 in all
    struct Case {
        std::size_t at;
        bool boundary;
        std::size_t floor, ceil;
    };
    // Offset 5 lies inside the four bytes at 3 to 6, so it rounds down to 3 and up to 7. The end,
    // 7, counts as a boundary; 9 is past it and does not, yet both roundings bring it back to 7.
    for (const Case& c : {Case{0, true, 0, 0}, Case{1, true, 1, 1}, Case{2, false, 1, 3}, Case{3, true, 3, 3},
                          Case{5, false, 3, 7}, Case{7, true, 7, 7}, Case{9, false, 7, 7}}) {
        EXPECT_EQ(is_utf8_char_boundary(text, c.at), c.boundary) << c.at;
        EXPECT_EQ(utf8_char_floor(text, c.at), c.floor) << c.at;
        EXPECT_EQ(utf8_char_ceil(text, c.at), c.ceil) << c.at;
    }
    EXPECT_EQ(utf8_char_floor("\x80\x80", 1), 0u);  // stray continuation bytes fall back to the start
}

TEST(Utf8, PrefixCountsScalarValues) {
    // Three characters of one, two and four bytes make a prefix of 7 bytes; a count beyond the
    // text gives all of it.
    EXPECT_EQ(utf8_prefix("a\xc3\xa9\xf0\x9f\x98\x80z", 3), "a\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(utf8_prefix("abc", 10), "abc");
    EXPECT_EQ(utf8_prefix("abc", 0), "");
}

// The literals are split because b and c are hex digits, which would otherwise be read as part of
// the escape before them.
TEST(Utf8, LossyTextReplacesEachByteThatStartsNoSequence) {
    EXPECT_EQ(utf8_lossy("caf\xc3\xa9.bkinema"), "caf\xc3\xa9.bkinema");
    // A stray continuation byte, a sequence cut short and an encoded surrogate.
    EXPECT_EQ(utf8_lossy("a\x80"
                         "b\xe2\x82"
                         "c\xed\xa0\x80"),
              "a\xef\xbf\xbd"
              "b\xef\xbf\xbd\xef\xbf\xbd"
              "c\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(Utf8, AppendsEveryLength) {
    std::string out;
    // One code point for each encoded length, 1 to 4 bytes, all added to the same string, so
    // earlier content must survive.
    for (std::uint32_t cp : {0x41u, 0xE9u, 0x20ACu, 0x1F600u}) append_utf8(out, cp);
    EXPECT_EQ(out, "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
}

// Text that is not UTF-8 is written with U+FFFD in place of each bad byte, so that the
// written document always parses again.
TEST(Utf8, WrittenJsonTextIsAlwaysReadable) {
    const json::Value v(
        std::string("a\xff"
                    "b\xc3\xa9\xed\xa0\x80"));
    const std::string text = json::dump(v);
    // Four replacements are expected, one for FF and three for the surrogate's bytes, while the
    // well-formed C3 A9 between them is written as it is, not escaped.
    EXPECT_EQ(text,
              "\"a\xef\xbf\xbd"
              "b\xc3\xa9\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"");
    EXPECT_TRUE(json::parse(text));
}

}  // namespace
