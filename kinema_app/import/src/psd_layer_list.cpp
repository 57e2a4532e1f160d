#include "import/psd_layer_list.hpp"

#include <algorithm>

namespace importing {

namespace {

using raster_core::PsdLayer;

// One list being walked: what is left of it, the visibility its layers inherit and the
// last unclipped layer met in it.
struct Level {
    std::span<const PsdLayer> rest;
    bool visible = true;
    const PsdLayer* base = nullptr;
};

float strength(const PsdLayer& layer) { return layer.opacity * layer.fill_opacity; }

}  // namespace

void flatten_psd_layers(std::span<const PsdLayer> layers, bool visible, std::vector<PsdLayerEntry>& out) {
    const PsdLayer* const first = layers.data();
    // The groups open at each level: groups[i] holds the list of level i + 1.
    std::vector<const PsdLayer*> groups;
    std::vector<Level> pending{{layers, visible, nullptr}};
    while (!pending.empty()) {
        Level& level = pending.back();
        if (level.rest.empty()) {
            pending.pop_back();
            if (!groups.empty()) groups.pop_back();
            continue;
        }
        const PsdLayer& node = level.rest.front();
        level.rest = level.rest.subspan(1);
        const PsdLayer* base = node.clipping ? level.base : nullptr;
        if (!node.clipping) level.base = &node;
        if (const auto* group = std::get_if<raster_core::content::Group>(&node.content)) {
            const bool shown = level.visible && node.visible;
            groups.push_back(&node);
            pending.push_back({group->children, shown, nullptr});
            continue;
        }
        PsdLayerEntry entry{&node, level.visible, {groups.begin(), groups.end()}, base, std::nullopt};
        if (pending.size() == 1) entry.top_level_index = std::size_t(&node - first);
        out.push_back(std::move(entry));
    }
}

float entry_opacity(const PsdLayerEntry& entry) {
    float opacity = strength(*entry.layer);
    for (const PsdLayer* group : entry.groups) opacity *= strength(*group);
    return opacity > 0 ? std::min(opacity, 1.0f) : 0.0f;
}

}  // namespace importing
