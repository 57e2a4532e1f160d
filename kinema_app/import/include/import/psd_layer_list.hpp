#pragma once
// A layered document's tree as the flat list of layers a composition draws, with what each
// layer takes from the groups that hold it and from the layers it is clipped to.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "raster-core/layer_tree.hpp"

namespace importing {

struct PsdLayerEntry {
    const raster_core::PsdLayer* layer = nullptr;
    // False below any hidden group or over a hidden clipping base; the layer's own flag is
    // not in it.
    bool visible = true;
    // The groups that hold the layer, outermost first. The entries point into the list
    // given to `flatten_psd_layers`, which must outlive them.
    std::vector<const raster_core::PsdLayer*> groups;
    // The layers it is drawn inside, outermost first: the clipping base of every clipped
    // group holding it, then its own when it is clipped and has one.
    std::vector<const raster_core::PsdLayer*> clipping_bases;
    // Whether a group holding it is drawn on its own before it is blended (a normal group,
    // a clipped one or a clipping base), so the layer's blend sees only that group's layers.
    bool isolated = false;
    // The groups holding it that are drawn on their own, outermost first.
    std::vector<const raster_core::PsdLayer*> isolated_groups;
    // Its position in the list `flatten_psd_layers` was given, for a layer of that list.
    std::optional<std::size_t> top_level_index;
};

// Appends every layer of `layers` that is not a group, depth first in list order (bottom
// first); a group's children are visited with `visible` and the group's own flag.
void flatten_psd_layers(std::span<const raster_core::PsdLayer> layers, bool visible, std::vector<PsdLayerEntry>& out);

// The product of the opacity and fill opacity of the layer, of every group holding it and
// of every layer it is clipped to, clamped to 0..1 (0 for NaN).
float entry_opacity(const PsdLayerEntry& entry);

}  // namespace importing
