#pragma once
// Building a document's layer tree from the layer records of a parsed PSD/PSB file.
//
// The caller groups the records by their section dividers into entries and starts the
// `raster_core::PsdDocument` (its store, canvas, colour model, sample kind and id counter);
// `read_psd` decides each layer's content from its blocks, decodes pixels and masks into
// tiled pictures of the document's store, converts fill colours into the document's
// colour model and keeps the blocks it does not interpret, so that the tree can be
// written back. Runs on the caller's thread.

#include <cstddef>
#include <vector>

#include "pictures/psd/psd_file.hpp"
#include "raster-core/layer_tree.hpp"

namespace psd {

struct PsdTreeEntry {
    // A layer record, or a group whose name and properties come from `record` (the record
    // whose divider opens or closes the folder). Every index is below the record count.
    std::size_t record = 0;
    bool group = false;
    std::vector<PsdTreeEntry> children;  // bottom first
    bool open = false;
};

// Levels of entries a tree may hold: the top level and 64 groups inside one another.
inline constexpr std::size_t kMaxGroupLevels = 65;

// The records grouped by their section dividers, in file order: an end-of-group divider
// opens a level, an open or closed folder closes the innermost one into a group (or, with
// only the top level open, is a group with no children), levels still open at the end
// join the level below. Opening a level past `kMaxGroupLevels` fails with `TooLarge`.
pictures::psd::Result<std::vector<PsdTreeEntry>> group_layer_records(const pictures::psd::PsdFile& psd);

// One node per entry, in entry order; ids come from the document's `next_layer_id`,
// children before their group. A channel that cannot be decoded fails the whole call,
// naming the layer, and so do entries nested past `kMaxGroupLevels` (`TooLarge`);
// everything else that cannot be read degrades.
pictures::psd::Result<std::vector<raster_core::PsdLayer>> read_psd(const pictures::psd::PsdFile& psd,
                                                                   const std::vector<PsdTreeEntry>& entries,
                                                                   raster_core::PsdDocument& document);

}  // namespace psd
