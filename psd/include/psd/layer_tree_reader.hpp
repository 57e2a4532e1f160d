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

// One node per entry, in entry order; ids come from the document's `next_layer_id`,
// children before their group. A channel that cannot be decoded fails the whole call,
// naming the layer; everything else that cannot be read degrades.
pictures::psd::Result<std::vector<raster_core::PsdLayer>> read_psd(const pictures::psd::PsdFile& psd,
                                                                   const std::vector<PsdTreeEntry>& entries,
                                                                   raster_core::PsdDocument& document);

}  // namespace psd
