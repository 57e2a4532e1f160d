/*
 * Pins down the manifest text of a package, byte for byte. Contents go through part_texts first,
 * because written_manifest needs the finished part texts, and manifest_text then turns the
 * manifest into JSON. The tests cover what is carried over from an earlier package, which versions
 * are written, reading the text back, refused part names and the save time.
 */
#include <chrono>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/written_manifest.hpp"
#include "expected_matchers.hpp"

using namespace document;
using platform::json::Value;
using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

// The save time is passed in, so the expected texts can hold a fixed modified time.
constexpr std::int64_t kNow = 1700000000;

Value object_of(std::string_view key, Value value) {
    Value v = Value::object();
    v[key] = std::move(value);
    return v;
}

// A failure in part_texts is recorded here, and the empty string returned then fails the caller's
// comparison as well instead of dereferencing a missing result.
std::string written_text(const PackageContents& contents) {
    auto texts = part_texts(contents);
    EXPECT_THAT(texts, Succeeded());
    return texts ? manifest_text(written_manifest(contents, *texts, kNow)) : "";
}

}  // namespace

// With no creation time in the contents, the save time stands in for created as well as modified.
TEST(WrittenManifest, HoldsEmptyPartsAndChunksAndNoThumbnailForBareContents) {
    EXPECT_EQ(written_text(PackageContents{}),
              "{\n"
              "  \"format\": \"kinema\",\n"
              "  \"version\": 1,\n"
              "  \"min_reader\": 1,\n"
              "  \"app_version\": \"1.2.1\",\n"
              "  \"created\": 1700000000,\n"
              "  \"modified\": 1700000000,\n"
              "  \"parts\": {},\n"
              "  \"chunks\": {}\n"
              "}");
}

TEST(WrittenManifest, DescribesEveryPartAndChunkWithThePriorInfosOtherKeys) {
    PackageContents c;
    c.created = 5;
    // Parts come out sorted by name, so b follows a although it is added first. The sizes count
    // the compact JSON text: [1,2] is 5 bytes, and the text of a is 16, with the newline escaped
    // as two characters.
    c.parts["b"] = Value::array({1, 2});
    c.parts["a"] = object_of("x", Value::array({1.5, "\n"}));
    // Of a prior info only the extra keys survive: the size 99 gives way to the real 16, while
    // note stays. The info for gone is dropped, as no such part exists any more.
    c.prior_part_infos["a"] = PartInfo{99, object_of("note", true)};
    c.prior_part_infos["gone"] = PartInfo{1, object_of("note", false)};
    model::ChunkId id{};
    id[0] = 0xab;
    c.chunks[id] = SharedChunk{"png", std::make_shared<const Bytes>(Bytes{1, 2, 3})};
    // The kind and size come from the chunk itself, so jpg, 7 and even the extra key size with its
    // 8 are left out; only from is carried over.
    c.prior_chunk_infos[id] = ChunkInfo{"jpg", 7, object_of("size", 8)};
    c.prior_chunk_infos[id].extra["from"] = "camera";
    c.thumbnail = Bytes{0x89};
    // Unknown keys keep the order in which they were added, zeta before alpha, and follow the
    // known ones.
    c.extra_manifest_keys["zeta"] = Value::array();
    c.extra_manifest_keys["format"] = "other";  // a known key is never written twice
    c.extra_manifest_keys["alpha"] = nullptr;
    EXPECT_EQ(written_text(c),
              "{\n"
              "  \"format\": \"kinema\",\n"
              "  \"version\": 1,\n"
              "  \"min_reader\": 1,\n"
              "  \"app_version\": \"1.2.1\",\n"
              "  \"created\": 5,\n"
              "  \"modified\": 1700000000,\n"
              "  \"parts\": {\n"
              "    \"a\": {\n"
              "      \"size\": 16,\n"
              "      \"note\": true\n"
              "    },\n"
              "    \"b\": {\n"
              "      \"size\": 5\n"
              "    }\n"
              "  },\n"
              "  \"chunks\": {\n"
              "    \"ab00000000000000000000000000000000000000000000000000000000000000\": {\n"
              "      \"kind\": \"png\",\n"
              "      \"size\": 3,\n"
              "      \"from\": \"camera\"\n"
              "    }\n"
              "  },\n"
              "  \"thumbnail\": \"thumbnail.png\",\n"
              "  \"zeta\": [],\n"
              "  \"alpha\": null\n"
              "}");
    auto texts = part_texts(c);
    ASSERT_THAT(texts, Succeeded());
    EXPECT_EQ(texts->at("a"), R"({"x":[1.5,"\n"]})");
    EXPECT_EQ(texts->at("b"), "[1,2]");
}

TEST(WrittenManifest, KeepsTheVersionsOfANewerPackageOnly) {
    struct Row {
        bool known;
        std::uint32_t prior_version, prior_min_reader;
        std::uint32_t version, min_reader;
    };
    // Prior versions count only if they are known and the version is above 1. The minimum reader
    // is then at least 1: a prior 7 with 0 gives 7 with 1, while 5 with 2 stays as it is.
    const Row rows[] = {
        {false, 7, 1, 1, 1}, {true, 1, 1, 1, 1}, {true, 0, 0, 1, 1},
        {true, 2, 1, 2, 1},  {true, 7, 0, 7, 1}, {true, 5, 2, 5, 2},
    };
    for (const auto& r : rows) {
        PackageContents c;
        c.prior_version_known = r.known;
        c.prior_version = r.prior_version;
        c.prior_min_reader = r.prior_min_reader;
        const PackageManifest m = written_manifest(c, {}, kNow);
        EXPECT_EQ(m.version, r.version) << r.prior_version;
        EXPECT_EQ(m.min_reader, r.min_reader) << r.prior_version;
    }
}

TEST(WrittenManifest, ReadsBackAsItWasWritten) {
    PackageContents c;
    c.prior_version_known = true;
    // A version of 7 still passes check_versions below, because the minimum reader is only 1.
    c.prior_version = 7;
    c.prior_min_reader = 1;
    c.extra_manifest_keys["later"] = object_of("k", Value::array({Value::object()}));
    c.parts["p"] = 1;
    const std::string text = written_text(c);
    auto m = read_manifest({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    ASSERT_THAT(m, Succeeded());
    EXPECT_THAT(check_versions(*m), Succeeded());
    EXPECT_EQ(manifest_text(*m), text);
}

TEST(WrittenManifest, RefusesABadPartName) {
    // The good part beside each bad one shows that a single bad name fails the whole call. For the
    // empty name the message simply ends after its last space.
    for (const char* name : {"Layout", "a b", ""}) {
        PackageContents c;
        c.parts["ok"] = 1;
        c.parts[name] = 1;
        EXPECT_THAT(part_texts(c), FailsWith(std::string("damaged: bad part name ") + name));
    }
}

TEST(WrittenManifest, TakesTheSaveTimeInWholeSecondsFromTheEpoch) {
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    // Part seconds are cut off, not rounded, and times before the epoch are raised to 0.
    EXPECT_EQ(save_time(system_clock::time_point(milliseconds(1999))), 1);
    EXPECT_EQ(save_time(system_clock::time_point(milliseconds(-5000))), 0);
}
