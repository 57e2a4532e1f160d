// Writes the seed packages of package_read_fuzz into the folder given as its argument:
//   ninja -C build-asan package_read_seeds && build-asan/fuzz/package_read_seeds fuzz/seeds/package_read
// Each is a small package of our writer: the fewest entries, a project with compositions
// and files, parts, stored and zstd chunks, a thumbnail and entries of no known role, and a
// package of a newer format version with manifest keys this version does not know.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "document/package_writer.hpp"
#include "platform/blake3.hpp"
#include "platform/json.hpp"

namespace {

using document::Bytes;
using document::PackageContents;

// Meant for the literals in this file: the result is unwrapped with value() and no check, so a
// text that may not parse needs its own handling.
platform::json::Value json(const std::string& text) { return platform::json::parse(text).value(); }

// Files the bytes under their own digest, so equal bytes added twice share one entry and the later
// kind replaces the earlier.
void add_chunk(PackageContents& contents, const std::string& kind, Bytes bytes) {
    // The digest has to be taken before the next line moves the bytes away.
    const document::ChunkId id = platform::blake3_digest(bytes);
    contents.chunks[id] = document::SharedChunk{kind, std::make_shared<const Bytes>(std::move(bytes))};
}

// Also the base that newer_version() builds on, so a field added here turns up in both seeds.
PackageContents fewest() {
    PackageContents c;
    c.created = 1;
    c.document = json(R"({"project": {}})");
    return c;
}

PackageContents project_with_files() {
    PackageContents c;
    c.created = 1700000000;
    Bytes picture{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Grows the 8 signature bytes to 400 with a repeating pattern: i * 7 is cut to one byte, so i
    // = 37 gives 259, stored as 3. Only the signature is that of a PNG; no valid picture follows
    // it.
    for (int i = 0; picture.size() < 400; ++i) picture.push_back(std::uint8_t(i * 7));
    // Hashes the same bytes that add_chunk() hashes, so the name spliced into the JSON below leads
    // to the stored chunk. Change the picture only above this line, or the two part ways.
    const std::string chunk = document::chunk_name(platform::blake3_digest(picture));
    add_chunk(c, "bin", picture);
    // The raw string is broken once to insert the chunk name. Asset 1 is embedded, while asset 2
    // has only a path.
    c.document = json(R"({"project": {"main": 1, "assets": [
        {"id": 1, "name": "logo", "kind": "image", "width": 2, "height": 2,
         "embedded": {"mime": "image/png", "chunk": ")" +
                      chunk + R"("}},
        {"id": 2, "name": "clip", "kind": "video", "path": "media/clip.mov", "duration": 2.5}],
        "comps": [{"id": 1, "name": "Main", "width": 320, "height": 240, "rate": [30, 1], "duration": 4,
          "layers": [
            {"id": 1, "name": "Solid", "in_point": 0, "out_point": 4,
             "content": {"type": "solid", "width": 320, "height": 240, "color": {"value": [0.2, 0.4, 0.6]}},
             "transform": {"position": {"keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [10, 5, 0]}]}}},
            {"id": 2, "name": "Text", "in_point": 0, "out_point": 4,
             "content": {"type": "text", "text": "Hello", "style": {"family": "Inter", "size": {"value": 24}},
                         "fill": {"value": [1, 1, 1]}}}]}]}})");
    // Parentheses matter: 64 bytes of value 3, where braces would make two bytes. The document
    // above does not refer to this chunk.
    add_chunk(c, "png", Bytes(64, 3));
    c.parts["timeline"] = json(R"({"zoom": 1.5, "open": [1]})");
    c.thumbnail = Bytes{0x89, 'P', 'N', 'G', 1, 2, 3};
    c.others["notes/readme.txt"] = Bytes{'h', 'i'};
    return c;
}

PackageContents newer_version() {
    PackageContents c = fewest();
    c.prior_version_known = true;
    c.prior_version = 7;
    c.prior_min_reader = 1;
    c.extra_manifest_keys = json(R"({"later": {"list": [1, "two", null]}})");
    c.parts["a"] = json("[]");
    // Uses the same key as the part above, so the info belongs to a part that is present.
    c.prior_part_infos["a"] = document::PartInfo{0, json(R"({"note": true})")};
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::pair<const char*, PackageContents> seeds[] = {
        {"fewest.bkinema", fewest()},
        {"files.bkinema", project_with_files()},
        {"newer.bkinema", newer_version()},
    };
    // Stops at the first failure with status 1; seeds already written stay in the folder.
    for (const auto& [name, contents] : seeds) {
        if (auto written = document::write_project(folder / name, contents, false); !written) {
            std::fprintf(stderr, "%s: %s\n", name, written.error().display().c_str());
            return 1;
        }
    }
    return 0;
}
