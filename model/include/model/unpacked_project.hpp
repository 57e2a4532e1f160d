#pragma once
// What a project container hands to the project reader once it is unpacked and verified.

#include <map>
#include <memory>

#include "model/chunk_id.hpp"
#include "model/extra.hpp"
#include "model/project.hpp"
#include "platform/json.hpp"

namespace model {

// The container's manifest. The project reader only copies it.
struct PackageManifest {
    platform::json::Value json;
    bool operator==(const PackageManifest& o) const { return json_values_equal(json, o.json); }
};

// The chunks by id, each id already checked against its bytes. The bytes are shared, never
// copied, with the files of the project that embed them.
using ChunkTable = std::map<ChunkId, std::shared_ptr<const Bytes>>;

struct UnpackedProject {
    PackageManifest manifest;
    platform::json::Value document;  // objects keep their keys in document order
    ChunkTable chunks;
};

}  // namespace model
