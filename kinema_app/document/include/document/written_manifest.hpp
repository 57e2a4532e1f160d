#pragma once
// The manifest a save writes for one document's contents.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "document/package_contents.hpp"
#include "document/package_error.hpp"
#include "document/package_manifest.hpp"
#include "platform/expected.hpp"

namespace document {

// The compact JSON text of each part by name, as the package holds it under
// "parts/{}.json". A part whose name breaks the rule fails with `Damaged` "bad part name
// {}"; a value that cannot be written fails as `value_to_json_bytes` does.
[[nodiscard]] tl::expected<std::map<std::string, std::string>, PackageError> part_texts(
    const PackageContents& contents);

// The manifest of a save at `now` (read once by the caller, see `save_time`) of `contents`
// whose parts `part_texts` wrote as `texts`: the versions of the package the contents came
// from when it was above the readable version, else the readable version; "created" kept
// from the contents or `now`; each part's size and each chunk's kind and size with the
// other keys of the prior info of that name; "thumbnail.png" when the contents hold a
// thumbnail; the contents' other manifest keys.
PackageManifest written_manifest(const PackageContents& contents, const std::map<std::string, std::string>& texts,
                                 std::int64_t now);

// Whole seconds since the epoch, 0 for a time before it.
std::int64_t save_time(std::chrono::system_clock::time_point time);

}  // namespace document
