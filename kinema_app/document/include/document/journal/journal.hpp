#pragma once
// The autosave journal of one open document: the contents a package would hold, as loose
// files in the folder "{session}.journal" of the session folder: "chunks/{digest}.{kind}",
// each written once and kept while the document refers to it, and "state.json" with the
// manifest, the document and the parts, replaced whole at every write. A chunk file is on
// disk before any "state.json" that names it and removed only after one that no longer does.

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "model/chunk_id.hpp"

namespace document {

// Names one chunk file.
struct ChunkKey {
    model::ChunkId digest{};
    std::string kind;
    auto operator<=>(const ChunkKey&) const = default;
};

// The open journal of one document: its folder and the chunk files known to be present.
struct Journal {
    std::filesystem::path folder;
    std::set<ChunkKey> present;
};

}  // namespace document
