#pragma once
// What a project container hands to the project reader once it is unpacked and verified.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/extra.hpp"
#include "model/project.hpp"
#include "platform/json.hpp"

namespace model {

// The container's manifest. The project reader only copies it.
struct PackageManifest {
    platform::json::Value json;
    bool operator==(const PackageManifest& o) const { return json_values_equal(json, o.json); }
};

// A chunk's name: the 32-byte digest of its bytes; ids compare byte by byte.
using ChunkId = std::array<std::uint8_t, 32>;

// The text form that names a chunk in the document, the package and the journal: 64
// lower-case hexadecimal digits, two per byte, first byte first.
std::string chunk_name(const ChunkId& id);

// The id that `chunk_name` wrote: exactly 64 lower-case hexadecimal digits, else none.
std::optional<ChunkId> parse_chunk_id(std::string_view text);

// The chunks by id, each id already checked against its bytes. The bytes are shared, never
// copied, with the files of the project that embed them.
using ChunkTable = std::map<ChunkId, std::shared_ptr<const Bytes>>;

struct UnpackedProject {
    PackageManifest manifest;
    platform::json::Value document;  // objects keep their keys in document order
    ChunkTable chunks;
};

}  // namespace model
