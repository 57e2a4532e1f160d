/*
 * Feeds whole texts to read_cube_lut and checks the table, title, ranges and id that come back, or
 * the message of the failure. `read` serves the texts that must succeed and `failure` those that
 * must not. Many cases put a few lines in front of kCube2 or after it to change one thing at a
 * time; header lines go in front, because a keyword after the table values is an error. Messages
 * are compared in full, so rewording a reason also means changing it here.
 */
#include <gtest/gtest.h>

#include <string>

#include "color-core/cube_reader.hpp"
#include "expected_matchers.hpp"
#include "platform/blake3.hpp"

using platform::testing::Succeeded;

namespace {

using namespace color_core;

// The rows of an identity cube of size 2, red fastest.
const std::string kIdentity2 =
    "0 0 0\n1 0 0\n0 1 0\n1 1 0\n"
    "0 0 1\n1 0 1\n0 1 1\n1 1 1\n";

// Size 2 is the smallest the reader takes, and it needs 2 * 2 * 2 = 8 rows.
const std::string kCube2 = "LUT_3D_SIZE 2\n" + kIdentity2;

// Gives "read" on success, so a text accepted by mistake shows up as a plain mismatch against the
// expected message.
std::string failure(const std::string& text) {
    auto r = read_cube_lut(text);
    return r ? "read" : r.error().display();
}

// After a failed read the test is marked as failed and goes on with an empty Lut, so the error
// result is never dereferenced.
Lut read(const std::string& text) {
    auto r = read_cube_lut(text);
    EXPECT_THAT(r, Succeeded());
    return r ? *r->lut : Lut{};
}

TEST(CubeReader, ReadsASmallCube) {
    const Lut lut = read(kCube2);
    ASSERT_TRUE(lut.cube);
    EXPECT_EQ(lut.cube->size, 2u);
    ASSERT_EQ(lut.cube->data.size(), 8u);
    // The row index is r + 2g + 4b, so row 1 is pure red and row 4 pure blue.
    EXPECT_EQ(lut.cube->data[1], (Rgb{1, 0, 0}));  // red fastest
    EXPECT_EQ(lut.cube->data[4], (Rgb{0, 0, 1}));
    EXPECT_FALSE(lut.shaper);
    EXPECT_EQ(lut.domain_min, (Rgb{0, 0, 0}));
    EXPECT_EQ(lut.domain_max, (Rgb{1, 1, 1}));
    EXPECT_EQ(lut.cube_range, (std::array<float, 2>{0, 1}));
    EXPECT_EQ(lut.title, "");
}

TEST(CubeReader, IgnoresLayoutMarksAndComments) {
    // Holds a byte order mark, both kinds of line ending, indentation, comments after values, a
    // line with just a tab, a tab between values and no newline at the end.
    const std::string messy =
        "\xEF\xBB\xBF# made by hand\r\n\r\n  LUT_3D_SIZE 2 # size\r\n"
        "0 0 0\r\n1 0 0  # first red\r\n0 1 0\n1 1 0\n\t\n0 0 1\n1 0 1\n0 1 1\n1\t1 1";
    EXPECT_EQ(read(messy), read(kCube2));
}

TEST(CubeReader, NamesTheTableByItsWholeText) {
    const std::string with_mark = "\xEF\xBB\xBF" + kCube2;
    auto r = read_cube_lut(with_mark);
    ASSERT_TRUE(r);
    // The id is the hash of the text as given, byte order mark included. The same table written
    // with other bytes therefore has another id, while equal texts share one.
    EXPECT_EQ(r->id, platform::blake3_digest(with_mark));
    EXPECT_EQ(*r->cube, with_mark);
    EXPECT_NE(r->id, read_cube_lut(kCube2)->id);
    EXPECT_EQ(read_cube_lut(kCube2)->id, read_cube_lut(kCube2)->id);
}

TEST(CubeReader, ReadsTheTitle) {
    EXPECT_EQ(read("TITLE \"Warm look\"\n" + kCube2).title, "Warm look");
    // Spaces around the title go first, then the quotes at either end, however many there are. The
    // quote before hi is inside the text and stays.
    EXPECT_EQ(read("TITLE   \"\"say \"hi\"\"  \n" + kCube2).title, "say \"hi");
    EXPECT_EQ(read("TITLE \"a # b\"\n" + kCube2).title, "a");  // a comment starts inside the quotes too
    EXPECT_EQ(read("TITLE first\nTITLE second\n" + kCube2).title, "second");
    // Cut to 256 characters, not bytes.
    std::string long_title;
    for (int i = 0; i < 300; ++i) long_title += "\xC3\xA9";  // é
    // 300 characters of two bytes each make 600 bytes; the first 256 characters are 512 bytes.
    EXPECT_EQ(read("TITLE " + long_title + "\n" + kCube2).title, long_title.substr(0, 512));
}

TEST(CubeReader, SplitsTheShaperFromTheCube) {
    // With both sizes given, the first two rows belong to the shaper and the following eight to
    // the cube. Shaper values above 1 are kept as written.
    const Lut lut = read("LUT_1D_SIZE 2\nLUT_3D_SIZE 2\n0 0 0\n2 2 2\n" + kIdentity2);
    ASSERT_TRUE(lut.shaper);
    ASSERT_TRUE(lut.cube);
    EXPECT_EQ(lut.shaper->data, (std::vector<Rgb>{{0, 0, 0}, {2, 2, 2}}));
    EXPECT_EQ(lut.cube->data.size(), 8u);
    EXPECT_EQ(lut.cube->data.front(), (Rgb{0, 0, 0}));
    EXPECT_EQ(lut.cube->data.back(), (Rgb{1, 1, 1}));

    const Lut shaper_only = read("LUT_1D_SIZE 3\n0 0 0\n0.5 0.5 0.5\n1 1 1\n");
    EXPECT_EQ(shaper_only.shaper->size, 3u);
    EXPECT_FALSE(shaper_only.cube);
}

TEST(CubeReader, AcceptsTheLargestShaper) {
    // 65536 is the largest shaper size; the refused texts further down include 65537.
    std::string text = "LUT_1D_SIZE 65536\n";
    for (int i = 0; i < 65536; ++i) text += "0 0 0\n";
    EXPECT_EQ(read(text).shaper->data.size(), 65536u);
}

TEST(CubeReader, SettlesTheDomainAndCubeRange) {
    const std::string shaper = "LUT_1D_SIZE 2\n0 0 0\n1 1 1\n";
    const std::string both = "LUT_1D_SIZE 2\nLUT_3D_SIZE 2\n0 0 0\n1 1 1\n" + kIdentity2;
    // The expected precedence: with a shaper, the 1D range sets the domain before DOMAIN_MIN and
    // DOMAIN_MAX do. Without one, the 3D range comes first, then the DOMAIN lines, then the 1D
    // range. The cube range stays 0..1 unless both tables are present and a 3D range is given.
    struct Case {
        const char* name;
        std::string head;
        std::string table;
        Rgb min, max;
        std::array<float, 2> range;
    };
    // A single input range applies to the three channels alike. Surplus words after a keyword's
    // values are ignored, whereas a fourth value in a table row is an error.
    const Case cases[] = {
        {"domain min alone keeps the max", "DOMAIN_MIN -1 -2 -3\n", kCube2, {-1, -2, -3}, {1, 1, 1}, {0, 1}},
        {"domain max alone keeps the min", "DOMAIN_MAX 2 3 4\n", kCube2, {0, 0, 0}, {2, 3, 4}, {0, 1}},
        {"cube range is the domain without a shaper",
         "LUT_3D_INPUT_RANGE -1 2\nDOMAIN_MAX 5 5 5\n",
         kCube2,
         {-1, -1, -1},
         {2, 2, 2},
         {0, 1}},
        {"domain comes before a 1D range without a shaper",
         "LUT_1D_INPUT_RANGE 0 9\nDOMAIN_MAX 5 5 5\n",
         kCube2,
         {0, 0, 0},
         {5, 5, 5},
         {0, 1}},
        {"1D range alone is the domain without a shaper",
         "LUT_1D_INPUT_RANGE -2 3\n",
         kCube2,
         {-2, -2, -2},
         {3, 3, 3},
         {0, 1}},
        {"1D range is the shaper's domain",
         "LUT_1D_INPUT_RANGE -2 3\nDOMAIN_MAX 5 5 5\n",
         shaper,
         {-2, -2, -2},
         {3, 3, 3},
         {0, 1}},
        {"domain serves a shaper without a 1D range",
         "DOMAIN_MIN 0.5 0.5 0.5\n",
         shaper,
         {0.5, 0.5, 0.5},
         {1, 1, 1},
         {0, 1}},
        {"3D range sets only the cube range with both tables",
         "LUT_3D_INPUT_RANGE -1 4\n",
         both,
         {0, 0, 0},
         {1, 1, 1},
         {-1, 4}},
        {"extra tokens are ignored",
         "DOMAIN_MIN 0 0 0 9\nLUT_3D_INPUT_RANGE 1 2 3\n",
         both,
         {0, 0, 0},
         {1, 1, 1},
         {1, 2}},
    };
    for (const auto& c : cases) {
        const Lut lut = read(c.head + c.table);
        EXPECT_EQ(lut.domain_min, c.min) << c.name;
        EXPECT_EQ(lut.domain_max, c.max) << c.name;
        EXPECT_EQ(lut.cube_range, c.range) << c.name;
    }
}

TEST(CubeReader, ReadsNumbersInEveryWrittenForm) {
    // Covers a leading plus, a missing digit before or after the point, and both cases of the
    // exponent letter. 1000000 is the largest size of value allowed, and -0 compares equal to 0.
    const Lut lut = read("LUT_1D_SIZE 2\n+.5 -1e-3 1.\n1E+2 1000000 -0\n");
    EXPECT_EQ(lut.shaper->data[0], (Rgb{0.5f, -0.001f, 1}));
    EXPECT_EQ(lut.shaper->data[1], (Rgb{100, 1000000, 0}));
    // 1e-50 is too small for a float and is read as 0, not refused as out of range.
    EXPECT_EQ(read("LUT_1D_SIZE 2\n1e-50 0 0\n0 0 0\n").shaper->data[0][0], 0.0f);
}

TEST(CubeReader, RefusesBrokenTextsWithTheirReasons) {
    const std::string prefix = "the colour lookup table could not be read: ";
    // `reason` is the part of the message after the common prefix.
    struct Case {
        std::string text;
        const char* reason;
    };
    // Each row of kIdentity2 is 6 bytes long, so 42 characters are 7 rows, one short of the 8
    // needed. 18446744073709551616 is 2^64, one more than a 64-bit size can hold. A line starting
    // with nan counts as a keyword, while -NaN as the third word is a value. 1e7 fits a float but
    // exceeds the limit of 1000000, and 1e39 does not fit at all. Once the table is full, a
    // further row is refused for being surplus, whatever its length.
    const Case cases[] = {
        {"LUT_3D_SIZE 2\n\xC3(\n", "the file is not text"},
        {"TITLE \xED\xA0\x80\n", "the file is not text"},  // a surrogate
        {"LUT_3D_SIZE 2\n" + kIdentity2.substr(0, 6) + "LUT_3D_SIZE 2\n", "a keyword follows the table values"},
        {"LUT_3D_SIZE 2\n0 0 0\nnan 0 0\n", "a keyword follows the table values"},
        {"LUT_3D_SIZE\n", "a table size is missing"},
        {"LUT_1D_SIZE   # none\n", "a table size is missing"},
        {"LUT_3D_SIZE 2.0\n", "a table size is not a whole number"},
        {"LUT_3D_SIZE -2\n", "a table size is not a whole number"},
        {"LUT_3D_SIZE +\n", "a table size is not a whole number"},
        {"LUT_3D_SIZE 18446744073709551616\n", "a table size is not a whole number"},
        {"LUT_3D_SIZE 1\n", "a table size is out of range"},
        {"LUT_3D_SIZE 130\n", "a table size is out of range"},
        {"LUT_1D_SIZE 65537\n", "a table size is out of range"},
        {"DOMAIN_MIN 0 0\n", "a domain needs three values"},
        {"DOMAIN_MAX\n", "a domain needs three values"},
        {"LUT_3D_INPUT_RANGE 0\n", "an input range needs two values"},
        {"DOMAIN_MIN 0 x\n", "a table value is not a number"},  // each token in turn
        {"LUT_3D_SIZE 2\n0 0 x\n", "a table value is not a number"},
        {"LUT_3D_SIZE 2\n. 0 0\n", "a table value is not a number"},
        {"LUT_3D_SIZE 2\n0x1 0 0\n", "a table value is not a number"},
        {"LUT_3D_SIZE 2\n1e 0 0\n", "a table value is not a number"},
        {"LUT_3D_SIZE 2\n1e7 0 0\n", "a table value is out of range"},
        {"LUT_3D_SIZE 2\n0 0 inf\n", "a table value is out of range"},
        {"LUT_3D_SIZE 2\n0 0 -NaN\n", "a table value is out of range"},
        {"LUT_3D_SIZE 2\n0 0 1e39\n", "a table value is out of range"},
        {"LUT_3D_INPUT_RANGE 0 infinity\n", "a table value is out of range"},
        {"0 0 0\nLUT_3D_SIZE 2\n", "table values come before the table size"},
        {"LUT_3D_SIZE 2\n0 0\n", "a table row has fewer than three values"},
        {"LUT_3D_SIZE 2\n0 0 0 0\n", "a table row has more than three values"},
        {kCube2 + "0 0 0\n", "the file has more table values than its size"},
        {kCube2 + "0 0 0 0\nTITLE late\n", "the file has more table values than its size"},  // as soon as read
        {"", "the file names no table size"},
        {"# nothing\n\n  # at all\n", "the file names no table size"},
        {"LUT_3D_SIZE 2\n" + kIdentity2.substr(0, 42), "the file has fewer table values than its size"},
        {"DOMAIN_MAX 1 1 0\n" + kCube2, "the input range is empty"},
        {"DOMAIN_MIN 2 0 0\n" + kCube2, "the input range is empty"},
        {"LUT_3D_INPUT_RANGE 1 1\n" + kCube2, "the input range is empty"},
        {"LUT_1D_SIZE 2\nLUT_3D_SIZE 2\nLUT_3D_INPUT_RANGE 1 0\n0 0 0\n1 1 1\n" + kIdentity2,
         "the input range is empty"},
    };
    // The text is printed on a mismatch to show which case failed.
    for (const auto& c : cases) EXPECT_EQ(failure(c.text), prefix + c.reason) << c.text;
}

TEST(CubeReader, IgnoresKeywordsItDoesNotKnowBeforeTheValues) {
    // Keywords are matched as whole words, so LUT_3D_SIZEX sets no size. The nan line begins with
    // a letter and is skipped as an unknown keyword, since no table values have come before it.
    EXPECT_EQ(read("LUT_IN_VIDEO_RANGE\nnan 0 0\nLUT_3D_SIZEX 9\n" + kCube2), read(kCube2));
}

TEST(CubeReader, RefusesTextsLargerThanTheLimitBeforeDecoding) {
    // Bytes that are not UTF-8: decoding them would give another message.
    EXPECT_EQ(failure(std::string(kCubeByteLimit + 1, '\xFF')),
              "the colour lookup table is larger than 100663296 bytes");
    // The text is padded with a comment to exactly the limit. kCube2 ends in a newline, so the
    // mark starts a line of its own and the x characters leave the table unchanged.
    std::string largest = kCube2 + "#";
    largest.resize(kCubeByteLimit, 'x');
    EXPECT_EQ(failure(largest), "read");
}

}  // namespace
