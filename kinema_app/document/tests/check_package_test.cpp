/*
 * Checks the rules by which the unpacked entries of a package become a checked document, and which
 * rule is reported when several are broken. Each test starts from a package that passes, changes
 * it, and runs the check, which rebuilds the manifest entry from a JSON value first. The error
 * rows pin the order of the rules: mimetype, manifest, format word, versions, document, parts,
 * chunks. The other tests pin what is kept, what is dropped and where an entry is stored.
 */
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/check_package.hpp"
#include "document/package_format.hpp"
#include "expected_matchers.hpp"
#include "platform/blake3.hpp"

using namespace document;
using platform::json::Value;
using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

// The array holds exactly the characters of the view, with no ending zero.
Bytes bytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A small package that passes every check: the part "a" and the chunk `listed` are in the
// manifest, the part "b" and the chunk `unlisted` are not.
struct Package {
    // Declared before `listed`, which is hashed from it: members are initialised in the order of
    // their declaration. Its five bytes match the size 5 in the manifest.
    Bytes chunk = bytes("hello");
    ChunkId listed = platform::blake3_digest(chunk);
    ChunkId unlisted = platform::blake3_digest(std::string_view("other"));
    // Written into the entries by `check`; set to null, it leaves `entries.manifest` as it is, so
    // a test can leave the entry out or supply raw bytes.
    Value manifest;
    UnpackedEntries entries;

    Package() {
        // The extra members "kept", "note" and "later" are ones the checker has to carry along.
        // The size given for "d" is 2 while its entry is one byte long, and the package is still
        // expected to pass.
        auto parsed = platform::json::parse(
            R"({"format":"kinema","version":1,"min_reader":1,"app_version":"1.2.1","created":1,"modified":2,)"
            R"("parts":{"a":{"size":7,"kept":true},"d":{"size":2}},)"
            R"("chunks":{")" +
            chunk_name(listed) +
            R"(":{"kind":"png","size":5,"note":1}},)"
            R"("thumbnail":"thumbnail.png","later":[1]})");
        manifest = *parsed;
        entries.mimetype = bytes(kPackageMimetype);
        entries.document = bytes(R"({"project":{}})");
        entries.parts["a"] = bytes(R"({"k":1})");
        entries.parts["b"] = bytes("[]");
        entries.parts["d"] = bytes("2");
        entries.chunks[listed] = {"png", chunk};
        entries.chunks[unlisted] = {"bin", bytes("other")};
        entries.thumbnail = bytes("\x89PNG");
        entries.others["notes/readme.txt"] = bytes("hi");
    }

    // Refers into `manifest`; adding a member to "chunks" may move what it refers to, so copy the
    // value before doing that.
    Value& chunk_info() { return manifest["chunks"][chunk_name(listed)]; }

    // Moves the entries out, so a package can be checked only once.
    tl::expected<CheckedPackage, PackageError> check(Mimetype mimetype = Mimetype::Required) {
        if (!manifest.is_null()) entries.manifest = bytes(platform::json::dump(manifest));
        return check_package(std::move(entries), mimetype);
    }
};

}  // namespace

// Rows that break two rules at once show which of them is reported; the others break a single one.
TEST(CheckPackage, ReportsTheFirstBrokenRule) {
    struct Row {
        const char* what;
        std::function<void(Package&)> change;
        std::string error;
    };
    // 6 + 58 = 64 characters, the right length for a chunk id, so only the capitals are wrong.
    const std::string upper_id = "ABCDEF" + std::string(58, '0');
    const Row rows[] = {
        {"no mimetype", [](Package& p) { p.entries.mimetype.reset(); }, "not a project file"},
        {"mimetype with a line end", [](Package& p) { p.entries.mimetype->push_back('\n'); }, "not a project file"},
        {"mimetype not UTF-8", [](Package& p) { p.entries.mimetype = bytes("application/x-vantra-\xff+zip"); },
         "not a project file"},
        {"mimetype of another kind", [](Package& p) { p.entries.mimetype = bytes("application/x-vantra-other+zip"); },
         "a project file of other, not kinema"},
        {"mimetype without a kind", [](Package& p) { p.entries.mimetype = bytes("application/x-vantra-+zip"); },
         "a project file of , not kinema"},
        {"mimetype before manifest",
         [](Package& p) {
             // The missing manifest would be an error as well, but the mimetype is judged first.
             p.entries.mimetype = bytes("application/x-vantra-other+zip");
             p.manifest = nullptr;
         },
         "a project file of other, not kinema"},
        {"no manifest", [](Package& p) { p.manifest = nullptr; }, "damaged: no manifest"},
        {"manifest not JSON",
         [](Package& p) {
             // With the value null, `check` does not overwrite the raw bytes set on the next line.
             p.manifest = nullptr;
             p.entries.manifest = bytes("{");
         },
         "damaged: manifest: EOF while parsing an object at line 1 column 1"},
        {"manifest with a bad chunk kind", [](Package& p) { p.chunk_info()["kind"] = "Jpeg"; },
         "damaged: manifest: bad chunk kind Jpeg"},
        {"format word", [](Package& p) { p.manifest["format"] = "other"; }, "a project file of other, not kinema"},
        {"format word before versions",
         [](Package& p) {
             // Format 2 alone would ask for a newer version; the foreign format word is reported
             // instead.
             p.manifest["format"] = "other";
             p.manifest["min_reader"] = 2;
         },
         "a project file of other, not kinema"},
        {"inconsistent versions", [](Package& p) { p.manifest["version"] = 0; }, "damaged: version 0 readable from 1"},
        {"newer reader needed",
         [](Package& p) {
             // Version 5 readable from 2 is consistent in itself, and only too new. The document
             // is taken away as well, to show that the versions are judged before it.
             p.manifest["version"] = 5;
             p.manifest["min_reader"] = 2;
             p.entries.document.reset();
         },
         "needs a newer version (format 2)"},
        {"no document", [](Package& p) { p.entries.document.reset(); }, "damaged: no document"},
        {"document not JSON", [](Package& p) { p.entries.document = bytes("[1,]"); },
         "damaged: document: trailing comma at line 1 column 4"},
        {"document with trailing text",
         [](Package& p) {
             // The parts listed in the manifest are gone too, yet the document's error comes
             // first. After "{}" and a space, the "x" stands in column 4.
             p.entries.document = bytes("{} x");
             p.entries.parts.clear();
         },
         "damaged: document: trailing characters at line 1 column 4"},
        {"document nested too deep", [](Package& p) { p.entries.document = bytes(std::string(129, '[')); },
         "damaged: document: recursion limit exceeded at line 1 column 129"},
        {"listed part missing", [](Package& p) { p.entries.parts.erase("d"); }, "damaged: part d is missing"},
        {"part not JSON", [](Package& p) { p.entries.parts["a"] = bytes("nope"); },
         "damaged: part a: expected ident at line 1 column 2"},
        {"parts before chunks",
         [](Package& p) {
             // Both a listed part and the listed chunk are missing; the part is reported.
             p.entries.parts.erase("a");
             p.entries.chunks.clear();
         },
         "damaged: part a is missing"},
        {"chunk id in capitals",
         [&](Package& p) {
             const Value info = p.chunk_info();  // a new member may move the one it refers to
             p.manifest["chunks"][upper_id] = info;
         },
         "damaged: chunk id " + upper_id},
        {"listed chunk missing", [](Package& p) { p.entries.chunks.erase(p.listed); },
         "damaged: chunk " + chunk_name(Package().listed) + " is missing"},
        {"chunk of another kind", [](Package& p) { p.entries.chunks[p.listed].kind = "jpg"; },
         "damaged: chunk " + chunk_name(Package().listed) + " is not what the manifest says"},
        {"chunk of another size", [](Package& p) { p.chunk_info()["size"] = 6; },
         "damaged: chunk " + chunk_name(Package().listed) + " is not what the manifest says"},
        {"chunk changed", [](Package& p) { p.entries.chunks[p.listed].bytes[0] = 'j'; },
         "damaged: chunk " + chunk_name(Package().listed) + " does not match its content"},
        {"chunk changed and of another kind",
         [](Package& p) {
             // The kind is compared before the content is, so the changed byte goes unreported.
             p.entries.chunks[p.listed].bytes[0] = 'j';
             p.entries.chunks[p.listed].kind = "jpg";
         },
         "damaged: chunk " + chunk_name(Package().listed) + " is not what the manifest says"},
        // The chunks are hashed together, yet the first broken rule in id order wins.
        {"chunk changed before one missing",
         [](Package& p) {
             const Value info = p.chunk_info();
             // An id of 64 "f" sorts after the listed one and has no entry, so the changed chunk
             // comes first.
             p.manifest["chunks"][std::string(64, 'f')] = info;
             p.entries.chunks[p.listed].bytes[0] = 'j';
         },
         "damaged: chunk " + chunk_name(Package().listed) + " does not match its content"},
        {"chunk missing before one changed",
         [](Package& p) {
             const Value info = p.chunk_info();
             // An id of 64 "0" sorts before the listed one, so here the missing chunk comes first.
             p.manifest["chunks"][std::string(64, '0')] = info;
             p.entries.chunks[p.listed].bytes[0] = 'j';
         },
         "damaged: chunk " + std::string(64, '0') + " is missing"},
    };
    for (const auto& r : rows) {
        // A fresh package for each row, as the changes and the check use it up.
        Package p;
        r.change(p);
        EXPECT_THAT(p.check(), FailsWith(r.error)) << r.what;
    }
}

TEST(CheckPackage, KeepsWhatTheManifestListsAndDropsTheRest) {
    Package p;
    const ChunkId listed = p.listed;
    auto checked = p.check();
    ASSERT_THAT(checked, Succeeded());
    EXPECT_EQ(platform::json::dump(checked->document), R"({"project":{}})");
    // "a" and "d" are listed and stay; "b" has an entry but no place in the manifest and is
    // dropped.
    ASSERT_EQ(checked->parts.size(), 2u);
    EXPECT_EQ(platform::json::dump(checked->parts.at("a")), R"({"k":1})");
    EXPECT_EQ(platform::json::dump(checked->parts.at("d")), "2");
    // Only "a" has a member besides its size; "d" has nothing more to remember and gets no info.
    ASSERT_EQ(checked->part_infos.size(), 1u);
    EXPECT_EQ(platform::json::dump(checked->part_infos.at("a").extra), R"({"kept":true})");
    ASSERT_EQ(checked->chunks.size(), 1u);
    EXPECT_EQ(checked->chunks.at(listed).kind, "png");
    // The checked chunk holds its bytes behind a pointer, unlike the unpacked one.
    EXPECT_EQ(*checked->chunks.at(listed).bytes, bytes("hello"));
    ASSERT_EQ(checked->chunk_infos.size(), 1u);
    EXPECT_EQ(platform::json::dump(checked->chunk_infos.at(listed).extra), R"({"note":1})");
    EXPECT_EQ(checked->thumbnail, bytes("\x89PNG"));
    // The entry "notes/readme.txt" stays though the manifest does not name it: the rule for
    // dropping parts and chunks does not reach the other entries.
    EXPECT_EQ(checked->others.size(), 1u);
    // A top-level key the checker does not know is kept with its value.
    EXPECT_EQ(platform::json::dump(checked->manifest.extra), R"({"later":[1]})");
    EXPECT_FALSE(checked->version_not_one);
}

TEST(CheckPackage, KeepsTheThumbnailOnlyWhenTheManifestNamesIt) {
    Package named_without_entry;
    // The manifest still names the thumbnail: a missing one is no error, unlike a missing part or
    // chunk.
    named_without_entry.entries.thumbnail.reset();
    auto checked = named_without_entry.check();
    ASSERT_THAT(checked, Succeeded());
    EXPECT_FALSE(checked->thumbnail);

    Package entry_without_key;
    // This manifest also lacks "parts" and "chunks". They count as empty, so the entries of both
    // kinds are dropped without an error.
    entry_without_key.manifest = *platform::json::parse(
        R"({"format":"kinema","version":1,"min_reader":1,"app_version":"1.2.1","created":1,"modified":2})");
    checked = entry_without_key.check();
    ASSERT_THAT(checked, Succeeded());
    EXPECT_FALSE(checked->thumbnail);
    EXPECT_TRUE(checked->parts.empty());
    EXPECT_TRUE(checked->chunks.empty());
}

TEST(CheckPackage, RecordsTheVersionsOfANewerPackage) {
    Package p;
    // `min_reader` stays 1, so a higher version is still readable and is only recorded.
    p.manifest["version"] = 7;
    auto checked = p.check();
    ASSERT_THAT(checked, Succeeded());
    EXPECT_TRUE(checked->version_not_one);
    EXPECT_EQ(checked->version, 7u);
    EXPECT_EQ(checked->min_reader, 1u);
}

TEST(CheckPackage, NeedsNoMimetypeInAJournal) {
    Package p;
    p.entries.mimetype.reset();
    // The same package without a mimetype is refused when the default rule applies.
    EXPECT_THAT(p.check(Mimetype::NotRequired), Succeeded());
}

TEST(CheckPackage, StoresEntriesInTheirPlaces) {
    UnpackedEntries entries;
    const char* names[] = {"mimetype", "manifest.json", "parts/a.json", "notes/", "notes/x.txt"};
    // Each entry holds its own name as content, so the checks below can tell which one went where.
    // The folder name "notes/" is accepted but stores nothing.
    for (const char* name : names) store_entry(entries, *classify_entry_name(name), bytes(name));
    ChunkId id{};
    store_entry(entries, entry::Chunk{id, "png"}, bytes("first"));
    // The same id again, with another kind: the later entry replaces both the kind and the bytes
    // of the first.
    store_entry(entries, entry::Chunk{id, "jpg"}, bytes("second"));
    EXPECT_EQ(entries.mimetype, bytes("mimetype"));
    EXPECT_EQ(entries.manifest, bytes("manifest.json"));
    EXPECT_FALSE(entries.document);
    EXPECT_EQ(entries.parts.at("a"), bytes("parts/a.json"));
    ASSERT_EQ(entries.others.size(), 1u);
    EXPECT_EQ(entries.others.at("notes/x.txt"), bytes("notes/x.txt"));
    ASSERT_EQ(entries.chunks.size(), 1u);
    EXPECT_EQ(entries.chunks.at(id).kind, "jpg");
    EXPECT_EQ(entries.chunks.at(id).bytes, bytes("second"));
}
