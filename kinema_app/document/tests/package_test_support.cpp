/*
 * Builds the fixed contents that the package tests write, and reads written archives back for
 * comparison. `sample_contents` ties its pieces together by digest: the id from
 * `sample_picture_id` stands in the document's JSON and is also the key of the chunk that holds
 * the bytes. `archive_entries` goes the other way, from a file on disk to a list of names, methods
 * and bytes.
 */
#include "package_test_support.hpp"

#include <memory>

#include <gmock/gmock.h>

#include "expected_matchers.hpp"
#include "platform/blake3.hpp"
#include "platform/json.hpp"

namespace document::test_support {

namespace {

using platform::json::Value;

// A text that does not parse records a test failure and yields a default Value, so the caller runs
// on; ASSERT_THAT would not compile in a function that returns a value.
Value parsed(const std::string& text) {
    auto value = platform::json::parse(text);
    EXPECT_THAT(value, platform::testing::Succeeded()) << text;
    return value ? *value : Value();
}

}  // namespace

Bytes sample_picture() {
    Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The eight bytes above are followed by 292 that repeat 0 to 6, which makes 300 in all and
    // compresses well.
    for (int i = 0; bytes.size() < 300; ++i) bytes.push_back(std::uint8_t(i % 7));
    return bytes;
}

ChunkId sample_picture_id() { return platform::blake3_digest(sample_picture()); }

Value document_value(const std::string& project_members) {
    return parsed(R"({"app": {"seen": [1, 2.5, "x"]}, "project": {)" + project_members + "}}");
}

PackageContents sample_contents() {
    PackageContents c;
    c.created = 1600000000;
    c.document = document_value(R"("assets": [
        {"id": 1, "name": "logo", "kind": "image", "width": 2, "height": 1,
         "embedded": {"mime": "image/png", "chunk": ")" +
                                chunk_name(sample_picture_id()) + R"("}},
        {"id": 2, "name": "clip", "kind": "video", "path": "media/clip.mov"},
        {"id": 3, "name": "far", "kind": "video", "path": "/Volumes/x/clip.mov"}])");
    c.chunks[sample_picture_id()] = SharedChunk{"bin", std::make_shared<const Bytes>(sample_picture())};
    const Bytes png(300, 7);
    c.chunks[platform::blake3_digest(png)] = SharedChunk{"png", std::make_shared<const Bytes>(png)};
    c.parts["b"] = parsed(R"({"z": 1, "a": [true, null]})");
    c.parts["a"] = parsed(R"("text")");
    // Size 0 differs from the 6 bytes of `"text"` with its quotes, so a manifest that copied this
    // info instead of measuring the part would show.
    c.prior_part_infos["a"] = PartInfo{0, parsed(R"({"note": "kept"})")};
    c.prior_chunk_infos[sample_picture_id()] = ChunkInfo{"bin", 0, parsed(R"({"source": {"file": "logo.png"}})")};
    c.extra_manifest_keys = parsed(R"({"zeta": 1, "alpha": {"deep": [1, 2]}})");
    c.thumbnail = Bytes{0x89, 'P', 'N', 'G', 9, 9};
    c.others["notes/readme.txt"] = zip::test_support::bytes_of("read me");
    c.others["Notes.TXT"] = zip::test_support::bytes_of("upper case");
    // Not written back: a folder, names of known kinds and an invalid name.
    c.others["notes/"] = {};
    c.others["manifest.json"] = zip::test_support::bytes_of("{}");
    c.others["parts/c.json"] = zip::test_support::bytes_of("1");
    c.others["a b"] = zip::test_support::bytes_of("space");
    return c;
}

std::vector<EntrySpec> archive_entries(const std::filesystem::path& path) {
    std::vector<EntrySpec> entries;
    const Bytes file = zip::test_support::read_file(path);
    auto reader = zip::ZipReader::open_bytes(file);
    EXPECT_THAT(reader, platform::testing::Succeeded());
    if (!reader) return entries;
    for (std::size_t i = 0; i < reader->entry_count(); ++i) {
        const zip::EntryInfo info = reader->entry(i);
        auto bytes = zip::test_support::read_entry(*reader, i);
        EXPECT_THAT(bytes, platform::testing::Succeeded()) << info.name;
        // An entry that cannot be read is still listed, with empty bytes, so later entries keep
        // their index in the archive.
        entries.push_back({std::string(info.name), info.method, bytes ? *bytes : Bytes()});
    }
    return entries;
}

std::string text_of(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace document::test_support
