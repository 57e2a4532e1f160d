#pragma once
// From unpacked entries to a checked package: the mimetype, the manifest and its versions,
// the document, and every part and chunk the manifest lists, each chunk against its name.

#include <optional>
#include <string_view>

#include "document/container_entry.hpp"
#include "document/package_contents.hpp"
#include "document/package_error.hpp"
#include "platform/expected.hpp"

namespace document {

// Puts an entry's bytes in their place: mimetype, manifest, document and thumbnail replace
// their slot, parts, chunks and other entries go into their maps, folders are dropped.
void store_entry(UnpackedEntries& entries, ContainerEntry entry, Bytes bytes);

// The kind word of a mimetype text: UTF-8 that is the mimetype prefix, the word and the
// suffix, the two not overlapping. None for any other text.
std::optional<std::string_view> mimetype_kind_word(std::string_view text);

// Whether a package, not a journal, is checked: only a package has a mimetype entry.
enum class Mimetype : bool { NotRequired, Required };

// The checks in order, the first failure the result. Entries the manifest does not list
// are dropped without a message; a thumbnail is kept only when the manifest names one.
// Each chunk is hashed once; its bytes move into a shared buffer without a copy.
[[nodiscard]] tl::expected<CheckedPackage, PackageError> check_package(UnpackedEntries entries, Mimetype mimetype);

}  // namespace document
