/*
 * Checks how a package manifest is read from JSON text, written back, and judged by its version
 * numbers. Reading keeps the keys it does not know, at the top level as well as inside parts and
 * chunks, and writing puts them back after the known ones. One table pins the exact error
 * messages, some with line and column, and another pins which pairs of version and min_reader are
 * damaged, too new or readable. Small helpers append keys to a valid manifest, so a row shows just
 * what differs.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/package_manifest.hpp"
#include "expected_matchers.hpp"

using namespace document;
using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The reader takes bytes with a length, so the text is viewed in place and needs no terminating
// null.
platform::json::Read<PackageManifest> read(std::string_view text) {
    return read_manifest({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// A successful read gives the word read, which lets one table hold accepted and refused texts side
// by side.
std::string error_of(std::string_view text) {
    auto m = read(text);
    return m ? "read" : m.error().message;
}

// A manifest with every required key, then `rest` (which starts with a comma when not empty).
std::string with(std::string_view rest) {
    // The object is left open so that rest can go on inside it. With an empty rest the finished
    // text is 93 characters long, and the columns in the error table depend on that.
    return R"({"format":"kinema","version":1,"min_reader":1,"app_version":"1.2.1","created":1,"modified":2)" +
           std::string(rest) + "}";
}

// Arrays inside one another: 2 levels give [[]].
std::string nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

const std::string kHex = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

}  // namespace

TEST(PackageManifest, WritesBackWhatItReadInTheWrittenOrder) {
    // The keys arrive out of order. Known keys are written in a fixed order with the parts sorted
    // by name, a before b; the other keys follow as they were first read, zeta before alpha.
    // Within the chunk, kind and size come before note.
    const std::string text = R"({"zeta":[1,{"k":null}],"chunks":{")" + kHex +
                             R"(":{"note":"x","size":3,"kind":"png"}},"modified":20,"format":"kinema",)"
                             R"("created":-10,"alpha":{},"thumbnail":"elsewhere.png","min_reader":1,"version":7,)"
                             R"("app_version":"9.0","parts":{"b":{"size":5},"a":{"size":2,"x":1.5,"y":"\t"}}})";
    auto m = read(text);
    ASSERT_THAT(m, Succeeded());
    EXPECT_EQ(m->version, 7u);
    EXPECT_EQ(m->created, -10);
    EXPECT_EQ(m->thumbnail, "elsewhere.png");
    EXPECT_EQ(manifest_text(*m),
              "{\n"
              "  \"format\": \"kinema\",\n"
              "  \"version\": 7,\n"
              "  \"min_reader\": 1,\n"
              "  \"app_version\": \"9.0\",\n"
              "  \"created\": -10,\n"
              "  \"modified\": 20,\n"
              "  \"parts\": {\n"
              "    \"a\": {\n"
              "      \"size\": 2,\n"
              "      \"x\": 1.5,\n"
              "      \"y\": \"\\t\"\n"
              "    },\n"
              "    \"b\": {\n"
              "      \"size\": 5\n"
              "    }\n"
              "  },\n"
              "  \"chunks\": {\n"
              "    \"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\": {\n"
              "      \"kind\": \"png\",\n"
              "      \"size\": 3,\n"
              "      \"note\": \"x\"\n"
              "    }\n"
              "  },\n"
              "  \"thumbnail\": \"elsewhere.png\",\n"
              "  \"zeta\": [\n"
              "    1,\n"
              "    {\n"
              "      \"k\": null\n"
              "    }\n"
              "  ],\n"
              "  \"alpha\": {}\n"
              "}");
}

TEST(PackageManifest, LeavesOutWhatItDoesNotHold) {
    // Empty parts and chunks are still written as empty objects, whereas an absent thumbnail
    // leaves no key behind.
    auto m = read(with(""));
    ASSERT_THAT(m, Succeeded());
    EXPECT_TRUE(m->parts.empty());
    EXPECT_TRUE(m->chunks.empty());
    EXPECT_FALSE(m->thumbnail);
    EXPECT_EQ(platform::json::dump(manifest_value(*m)),
              R"({"format":"kinema","version":1,"min_reader":1,"app_version":"1.2.1","created":1,"modified":2,)"
              R"("parts":{},"chunks":{}})");
    // A null thumbnail is none.
    EXPECT_FALSE(read(with(R"(,"thumbnail":null)"))->thumbnail);
}

TEST(PackageManifest, KeepsARepeatedOtherKeyInItsFirstPlaceWithItsLastValue) {
    // x comes as 1 and later as 3, so it keeps its place before y and takes the value 3. Inside
    // the part, size stands between the repeated keys and does not end up in extra. A repeated
    // known key is an error instead, as the table of broken manifests shows.
    auto m = read(with(R"(,"x":1,"y":2,"x":3,"parts":{"a":{"p":1,"size":1,"q":2,"p":3,"q":4}},"y":5,"z":6)"));
    ASSERT_THAT(m, Succeeded());
    EXPECT_EQ(platform::json::dump(m->extra), R"({"x":3,"y":5,"z":6})");
    EXPECT_EQ(platform::json::dump(m->parts.at("a").extra), R"({"p":3,"q":4})");
}

TEST(PackageManifest, ReadsManyOtherKeys) {
    // With this many keys, a reader that searched all earlier keys for each new one would make
    // about 20 billion comparisons, half of 200000 squared.
    constexpr int kKeys = 200000;
    std::string rest;
    for (int i = 0; i < kKeys; ++i) rest += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    // Repeats the first key at the very end: the count stays at 200000, k0 stays in front, and its
    // value becomes -1.
    rest += R"(,"k0":-1)";
    auto m = read(with(rest));
    ASSERT_THAT(m, Succeeded());
    const auto extra = platform::json::members(m->extra);
    ASSERT_EQ(extra.size(), std::size_t{kKeys});
    EXPECT_EQ(extra.front().first.view(), "k0");
    EXPECT_EQ(extra.front().second.get<int>(), -1);
    EXPECT_EQ(extra.back().first.view(), "k199999");
}

TEST(PackageManifest, RefusesBrokenManifestsWithTheReadersText) {
    struct Row {
        std::string text;
        std::string error;
    };
    // Columns count from 1. The valid text has 93 characters, so an x after one space is at column
    // 95. The nested arrays start after 100 characters, so the 128th bracket, level 129 with the
    // outer brace, is at column 228. A bad value is reported where it is met, which is why two
    // short rows name it and not the required keys they lack.
    const Row rows[] = {
        {R"({"format":"kinema","version":1,"min_reader":1,"app_version":"1.2.1","created":1})",
         "missing field `modified`"},
        {R"({"version":1,"min_reader":1,"app_version":"1.2.1","created":1,"modified":2})", "missing field `format`"},
        {with(R"(,"version":1)"), "duplicate field `version`"},
        {with(R"(,"parts":{},"parts":{})"), "duplicate field `parts`"},
        {with(R"(,"thumbnail":"a","thumbnail":"a")"), "duplicate field `thumbnail`"},
        {with(R"(,"parts":{"a":{"size":1},"a":{"size":1}})"), "duplicate field `a`"},
        {with(R"(,"parts":{"a":{"size":1,"size":1}})"), "duplicate field `size`"},
        {with(R"(,"parts":{"a":{}})"), "missing field `size`"},
        {with(R"(,"chunks":{"c":{"size":1}})"), "missing field `kind`"},
        {with(R"(,"chunks":{"c":{"kind":"Jpeg","size":1}})"), "bad chunk kind Jpeg"},
        {with(R"(,"chunks":{"c":{"kind":"png","size":-1}})"), "invalid value: integer `-1`, expected u64"},
        {with(R"(,"parts":[])"), "invalid type: sequence, expected a map"},
        {with(R"(,"thumbnail":1)"), "invalid type: integer `1`, expected a string"},
        {R"({"format":"kinema","version":4294967296})", "invalid value: integer `4294967296`, expected u32"},
        {R"({"format":"kinema","created":1.0})", "invalid type: floating point `1.0`, expected i64"},
        {"[]", "invalid type: sequence, expected struct PackageManifest"},
        {with("") + " x", "trailing characters at line 1 column 95"},
        {with("") + " \t\r\n", "read"},
        // The manifest's own braces are the first of the 128 levels.
        {with(",\"deep\":" + nested(127)), "read"},
        {with(",\"deep\":" + nested(128)), "recursion limit exceeded at line 1 column 228"},
        {"", "EOF while parsing a value at line 1 column 0"},
    };
    for (const auto& r : rows) EXPECT_EQ(error_of(r.text), r.error) << r.text;
}

TEST(PackageManifest, ChecksTheVersions) {
    struct Row {
        std::uint32_t version;
        std::uint32_t min_reader;
        std::string error;  // empty: readable
    };
    // A zero in either number, or a min_reader above the version, is damaged, and this is settled
    // first: version 2 readable from 3 is damaged, not too new. Version 5 readable from 2 is
    // consistent but needs a reader of format 2, while version 7 readable from 1 passes although
    // the format is newer.
    const Row rows[] = {
        {0, 1, "damaged: version 0 readable from 1"},
        {1, 0, "damaged: version 1 readable from 0"},
        {2, 3, "damaged: version 2 readable from 3"},
        {0, 0, "damaged: version 0 readable from 0"},
        {5, 2, "needs a newer version (format 2)"},
        {7, 1, ""},
        {1, 1, ""},
    };
    for (const auto& r : rows) {
        PackageManifest m;
        m.version = r.version;
        m.min_reader = r.min_reader;
        auto checked = check_versions(m);
        // A check that passed has no error to display, so it is compared as the empty text.
        EXPECT_EQ(checked ? "" : checked.error().display(), r.error) << r.version << " " << r.min_reader;
    }
}
