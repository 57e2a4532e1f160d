#pragma once
// The records a package passes through: the limits its reader checks entries against,
// the entries as unpacked, the checked package the project reader takes, and the contents
// of one document as a save stores it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "document/container_entry.hpp"
#include "document/package_format.hpp"
#include "document/package_manifest.hpp"
#include "model/project.hpp"
#include "model/write/project_write.hpp"
#include "platform/json.hpp"

namespace document {

using model::Bytes;
// A chunk's kind and its bytes, shared read-only with the pictures that use them.
using SharedChunk = model::write::Chunk;

// Limits on the sizes that entries claim, in bytes; a size equal to a limit passes.
struct PackageLimits {
    std::uint64_t entry_count = kMostPackageEntries;
    std::uint64_t manifest_size = std::uint64_t{16} << 20;
    std::uint64_t document_size = std::uint64_t{256} << 20;  // also each part
    std::uint64_t chunk_size = std::uint64_t{2} << 30;
    std::uint64_t thumbnail_size = std::uint64_t{16} << 20;
    std::uint64_t other_size = std::uint64_t{64} << 20;
    std::uint64_t total_size = std::uint64_t{4} << 30;  // all entries but folders together
    std::uint64_t packing_ratio = 1000;  // claimed by packed size, for entries above 1 MiB
};

// The limits every reader applies.
inline constexpr PackageLimits kPackageLimits{};
// Fixed by the format rather than a limit of the record.
inline constexpr std::uint64_t kMimetypeSize = 128;
// Entries that claim more than this are checked for their packing ratio.
inline constexpr std::uint64_t kRatioCheckedAbove = std::uint64_t{1} << 20;

// The largest size an entry of this kind may claim; none for a folder.
std::optional<std::uint64_t> entry_size_limit(const ContainerEntry& entry, const PackageLimits& limits);

// What the entry loop collects.
struct UnpackedChunk {
    std::string kind;
    Bytes bytes;
};

struct UnpackedEntries {
    std::optional<Bytes> mimetype;
    std::optional<Bytes> manifest;
    std::optional<Bytes> document;
    std::optional<Bytes> thumbnail;
    std::map<std::string, Bytes> parts;  // by part name
    std::map<ChunkId, UnpackedChunk> chunks;  // a later entry of an id replaces the earlier one
    std::map<std::string, Bytes> others;  // by whole entry name
};

// A package whose manifest, document, parts and chunks passed the checks.
struct CheckedPackage {
    PackageManifest manifest;
    platform::json::Value document;
    std::map<std::string, platform::json::Value> parts;  // the parts the manifest lists
    std::map<std::string, PartInfo> part_infos;  // listed parts whose info has other keys
    std::map<ChunkId, SharedChunk> chunks;  // the chunks the manifest lists
    std::map<ChunkId, ChunkInfo> chunk_infos;  // listed chunks whose info has other keys
    std::optional<Bytes> thumbnail;  // only when the manifest names one
    std::map<std::string, Bytes> others;
    // What decides the versions of the next save.
    bool version_not_one = false;
    std::uint32_t version = 0;
    std::uint32_t min_reader = 0;
};

// The content of one document as a package or journal stores it; the writer changes none
// of it.
struct PackageContents {
    std::optional<std::int64_t> created;  // whole seconds since the epoch
    // Set when the contents carry the versions of the package they were opened from.
    bool prior_version_known = false;
    std::uint32_t prior_version = 0;
    std::uint32_t prior_min_reader = 0;
    platform::json::Value extra_manifest_keys = platform::json::Value::object();  // in order
    std::map<std::string, PartInfo> prior_part_infos;  // only their other keys are reused
    std::map<ChunkId, ChunkInfo> prior_chunk_infos;  // only their other keys are reused
    platform::json::Value document;
    std::map<std::string, platform::json::Value> parts;
    std::map<ChunkId, SharedChunk> chunks;  // each with its bytes, never null
    std::optional<Bytes> thumbnail;  // a PNG picture
    std::map<std::string, Bytes> others;  // entries of no known role, written back
};

}  // namespace document
