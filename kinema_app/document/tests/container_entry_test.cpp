/*
 * Checks how names of package entries are sorted into kinds, and how names are built and entry
 * sizes limited. A helper flattens a classification or its refusal into one string, so a single
 * table can hold accepted and refused names side by side. Names built for chunks and parts are fed
 * back through the same helper, which ties the building side to the reading side.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/container_entry.hpp"
#include "document/package_contents.hpp"
#include "platform/overloaded.hpp"

using namespace document;

namespace {

// 64 lowercase hex digits, the length of a valid chunk name; the rows below shorten it or add a
// kind to it.
const std::string kHex = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

// What a name classifies as, in words, or the refusal's text.
std::string classified(std::string_view name) {
    auto entry = classify_entry_name(name);
    if (!entry) return entry.error().display();
    // There is one handler for each kind and no catch-all, so a kind added to the variant stops
    // this from compiling until it is given words here.
    return std::visit(platform::Overloaded{
                          [](const entry::Mimetype&) { return std::string("mimetype"); },
                          [](const entry::Manifest&) { return std::string("manifest"); },
                          [](const entry::Document&) { return std::string("document"); },
                          [](const entry::Thumbnail&) { return std::string("thumbnail"); },
                          [](const entry::Part& p) { return "part " + p.name; },
                          [](const entry::Chunk& c) { return "chunk " + chunk_name(c.id) + " " + c.kind; },
                          [](const entry::Other& o) { return "other " + o.name; },
                          [](const entry::Folder&) { return std::string("folder"); },
                      },
                      *entry);
}

}  // namespace

TEST(ContainerEntry, ClassifiesNamesInTheOrderOfTheRules) {
    struct Row {
        std::string name;
        std::string expected;
    };
    // 196 letters plus the 4 bytes of "/y/z" make exactly 200, the longest name accepted; the row
    // that appends one more letter, 201 bytes, is refused.
    const std::string longest = std::string(196, 'x') + "/y/z";  // 200 bytes
    // The rules for whole names come before those for folders: "parts/../manifest.json" is refused
    // as an entry name, not as a part name. A trailing slash makes a folder even of
    // "manifest.json/". A chunk's kind is everything after the first dot, so "tar.gz" is reported
    // whole, while a chunk without a dot is refused for its name.
    const Row rows[] = {
        {"mimetype", "mimetype"},
        {"manifest.json", "manifest"},
        {"document.json", "document"},
        {"thumbnail.png", "thumbnail"},
        {"Manifest.json", "other Manifest.json"},
        {"manifest.json/", "folder"},
        {"parts/", "folder"},
        {"chunks/", "folder"},
        {"notes/readme.txt", "other notes/readme.txt"},
        {"parts/a.json", "part a"},
        {"parts/z_9-x.json", "part z_9-x"},
        {"parts/" + std::string(64, 'p') + ".json", "part " + std::string(64, 'p')},
        {"parts/" + std::string(65, 'p') + ".json", "damaged: part name parts/" + std::string(65, 'p') + ".json"},
        {"parts/.json", "damaged: part name parts/.json"},
        {"parts/A.json", "damaged: part name parts/A.json"},
        {"parts/a.txt", "damaged: part name parts/a.txt"},
        {"parts/a/b.json", "damaged: part name parts/a/b.json"},
        {"parts/a.b.json", "damaged: part name parts/a.b.json"},
        {"chunks/" + kHex + ".png", "chunk " + kHex + " png"},
        {"chunks/" + kHex + ".0123456789abcdef", "chunk " + kHex + " 0123456789abcdef"},
        {"chunks/" + kHex.substr(1) + ".png", "damaged: chunk name chunks/" + kHex.substr(1) + ".png"},
        {"chunks/00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF.png",
         "damaged: chunk name chunks/00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF.png"},
        {"chunks/" + kHex, "damaged: chunk name chunks/" + kHex},
        {"chunks/" + kHex + ".PNG", "damaged: bad chunk kind PNG"},
        {"chunks/" + kHex + ".abcdefghijklmnopq", "damaged: bad chunk kind abcdefghijklmnopq"},
        {"chunks/" + kHex + ".tar.gz", "damaged: bad chunk kind tar.gz"},
        {"chunks/" + kHex + ".", "damaged: bad chunk kind "},
        {longest, "other " + longest},
        {longest + "w", "damaged: entry name " + longest + "w"},
        {"", "damaged: entry name "},
        {"a b", "damaged: entry name a b"},
        {"a:b", "damaged: entry name a:b"},
        {"a\\b", "damaged: entry name a\\b"},
        {"a\tb", "damaged: entry name a\tb"},
        {"caf\xC3\xA9", "damaged: entry name caf\xC3\xA9"},
        {"/a", "damaged: entry name /a"},
        {"/", "damaged: entry name /"},
        {"a//b", "damaged: entry name a//b"},
        {"a//", "damaged: entry name a//"},
        {"./a", "damaged: entry name ./a"},
        {"a/./b", "damaged: entry name a/./b"},
        {"a/../b", "damaged: entry name a/../b"},
        {"..", "damaged: entry name .."},
        {"parts/../manifest.json", "damaged: entry name parts/../manifest.json"},
    };
    for (const auto& r : rows) EXPECT_EQ(classified(r.name), r.expected) << r.name;
}

TEST(ContainerEntry, ChecksPartNamesAndChunkKinds) {
    // Part names run from 1 to 64 characters, and both ends are tested along with the first length
    // beyond.
    EXPECT_TRUE(is_part_name("a"));
    EXPECT_TRUE(is_part_name(std::string(64, '-')));
    EXPECT_FALSE(is_part_name(""));
    EXPECT_FALSE(is_part_name(std::string(65, 'a')));
    EXPECT_FALSE(is_part_name("a.b"));
    EXPECT_FALSE(is_part_name("a b"));

    // Kinds are stricter than part names: at most 16 characters, and no underscore, which the part
    // name z_9-x above may contain.
    EXPECT_TRUE(is_chunk_kind("woff2"));
    EXPECT_TRUE(is_chunk_kind(std::string(16, 'a')));
    EXPECT_FALSE(is_chunk_kind(""));
    EXPECT_FALSE(is_chunk_kind("Jpeg"));
    EXPECT_FALSE(is_chunk_kind("a_b"));
    EXPECT_FALSE(is_chunk_kind(std::string(17, 'a')));
}

TEST(ContainerEntry, NamesEntriesAsTheyClassify) {
    ChunkId zero{};
    EXPECT_EQ(chunk_entry_name(zero, "png"), "chunks/" + std::string(64, '0') + ".png");
    ChunkId id{};
    // Byte 10 must print as "0a" with its leading zero. With 30 zero bytes between it and the last
    // byte, 255, the name is 2 + 60 + 2 = 64 digits.
    id[0] = 10;
    id[31] = 255;
    EXPECT_EQ(chunk_file_name(id, "bin"), "0a" + std::string(60, '0') + "ff.bin");
    // A built name has to classify as the same chunk and kind, or a package could be written that
    // cannot be read back.
    EXPECT_EQ(classified(chunk_entry_name(id, "bin")), "chunk " + chunk_name(id) + " bin");
    EXPECT_EQ(part_entry_name("layout"), "parts/layout.json");
    EXPECT_EQ(classified(part_entry_name("layout")), "part layout");
}

TEST(ContainerEntry, LimitsEachKindOfEntry) {
    struct Row {
        std::string name;
        std::optional<std::uint64_t> limit;
    };
    // The limits are powers of two, from 128 bytes up to 2 GiB for a chunk. That last one,
    // 2147483648, is one more than a signed 32-bit integer holds, hence the 64-bit type. A folder
    // has no limit at all, which is different from a limit of zero.
    const Row rows[] = {
        {"mimetype", 128},
        {"manifest.json", 16777216},
        {"document.json", 268435456},
        {"thumbnail.png", 16777216},
        {"parts/a.json", 268435456},
        {"chunks/" + kHex + ".png", 2147483648},
        {"notes.txt", 67108864},
        {"notes/", std::nullopt},
    };
    for (const auto& r : rows) {
        auto entry = classify_entry_name(r.name);
        // Stops the test on a refused name, because the next line dereferences the entry.
        ASSERT_TRUE(entry) << r.name;
        EXPECT_EQ(entry_size_limit(*entry, kPackageLimits), r.limit) << r.name;
    }
}
