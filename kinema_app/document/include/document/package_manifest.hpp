#pragma once
// The manifest of a package ("manifest.json"), read with the version rules and printed
// as a save writes it. Keys this version does not know are kept in the order read and
// written back after the known ones.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "document/package_error.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace document {

// One value of "parts".
struct PartInfo {
    std::uint64_t size = 0;  // the byte length of the part's entry as written; not compared
    platform::json::Value extra = platform::json::Value::object();  // other keys, in order
};

// One value of "chunks".
struct ChunkInfo {
    std::string kind;  // a valid chunk kind
    std::uint64_t size = 0;
    platform::json::Value extra = platform::json::Value::object();  // other keys, in order
};

struct PackageManifest {
    std::string format;
    std::uint32_t version = 0;
    std::uint32_t min_reader = 0;
    std::string app_version;
    std::int64_t created = 0;  // whole seconds since the epoch
    std::int64_t modified = 0;
    // By key as the manifest has it, in ascending byte order; part names and chunk ids are
    // checked against the entries, not here.
    std::map<std::string, PartInfo> parts;
    std::map<std::string, ChunkInfo> chunks;
    std::optional<std::string> thumbnail;  // present: the package's "thumbnail.png" belongs to it
    platform::json::Value extra = platform::json::Value::object();  // other keys, in order
};

// Reads a manifest of any layout and key order: nesting deeper than 128 levels, anything
// but white space after the closing brace, a known key twice ("duplicate field"), a
// missing required key ("missing field") and a chunk kind that breaks the rule ("bad
// chunk kind {}") are refused with the JSON reader's text. A key that occurs twice among
// the other keys keeps its first place and its last value; one that occurs twice in
// "parts" or "chunks" is a duplicate field.
[[nodiscard]] platform::json::Read<PackageManifest> read_manifest(std::span<const std::uint8_t> bytes);

// "version" at least 1 and "min_reader" from 1 to "version", else `Damaged` "version {}
// readable from {}"; a consistent "min_reader" above the readable version is `TooNew`.
[[nodiscard]] tl::expected<void, PackageError> check_versions(const PackageManifest& manifest);

// The manifest as a value tree with its keys in the written order: "format", "version",
// "min_reader", "app_version", "created", "modified", "parts", "chunks", "thumbnail" (only
// when there is one), then the other keys; in "parts" "size" first, in "chunks" "kind" and
// "size" first, then their other keys. Other keys that repeat a known key are left out.
platform::json::Value manifest_value(const PackageManifest& manifest);

// The manifest as a package holds it: `manifest_value` printed with an indent of two
// spaces per level and no final line break.
std::string manifest_text(const PackageManifest& manifest);

}  // namespace document
