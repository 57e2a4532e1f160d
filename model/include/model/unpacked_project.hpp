#pragma once
// What a project container hands to the project reader once it is unpacked and verified.

#include <map>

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

struct UnpackedProject {
    PackageManifest manifest;
    platform::json::Value document;  // objects keep their keys in document order
    std::map<ChunkId, Bytes> chunks;  // every id already checked against its bytes
};

}  // namespace model
