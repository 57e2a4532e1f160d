#include "import/psd_layer_list.hpp"

#include <algorithm>

#include "raster-core/composite.hpp"

namespace importing {

namespace {

using raster_core::PsdLayer;

// One list being walked: the next layer to visit, what its layers inherit and the base
// of the clipping run being walked.
struct Level {
    std::span<const PsdLayer> list;
    std::size_t next = 0;
    bool visible = true;
    bool isolated = false;
    std::vector<const PsdLayer*> isolated_groups;
    std::vector<const PsdLayer*> bases;
    const PsdLayer* base = nullptr;
};

float strength(const PsdLayer& layer) { return layer.opacity * layer.fill_opacity; }

}  // namespace

// The stack walk of psd::for_each_layer does not say when a group's children end, which
// the group state below needs.
void flatten_psd_layers(std::span<const PsdLayer> layers, bool visible, std::vector<PsdLayerEntry>& out) {
    // The groups open at each level: groups[i] holds the list of level i + 1.
    std::vector<const PsdLayer*> groups;
    std::vector<Level> pending(1);
    pending[0].list = layers;
    pending[0].visible = visible;
    while (!pending.empty()) {
        Level& level = pending.back();
        if (level.next == level.list.size()) {
            pending.pop_back();
            if (!groups.empty()) groups.pop_back();
            continue;
        }
        const std::size_t index = level.next++;
        const PsdLayer& node = level.list[index];
        const bool starts_run = raster_core::starts_clipping_run(level.list, index);
        if (starts_run) level.base = &node;
        const PsdLayer* base = starts_run ? nullptr : level.base;
        std::vector<const PsdLayer*> bases = level.bases;
        if (base) bases.push_back(base);
        const bool shown = level.visible && (!base || base->visible);
        if (const auto* group = std::get_if<raster_core::content::Group>(&node.content)) {
            const bool is_base = starts_run && index + 1 < level.list.size() && level.list[index + 1].clipping;
            const bool on_its_own = node.blend != model::BlendMode::PassThrough || base || is_base;
            Level inner;
            inner.list = group->children;
            inner.visible = shown && node.visible;
            inner.isolated = level.isolated || on_its_own;
            inner.isolated_groups = level.isolated_groups;
            if (on_its_own) inner.isolated_groups.push_back(&node);
            inner.bases = std::move(bases);
            groups.push_back(&node);
            pending.push_back(std::move(inner));  // `level` is not used after this
            continue;
        }
        PsdLayerEntry entry{
            &node,       shown, {groups.begin(), groups.end()}, std::move(bases), level.isolated, level.isolated_groups,
            std::nullopt};
        if (pending.size() == 1) entry.top_level_index = index;
        out.push_back(std::move(entry));
    }
}

float entry_opacity(const PsdLayerEntry& entry) {
    float opacity = strength(*entry.layer);
    for (const PsdLayer* group : entry.groups) opacity *= strength(*group);
    for (const PsdLayer* base : entry.clipping_bases) opacity *= strength(*base);
    return opacity > 0 ? std::min(opacity, 1.0f) : 0.0f;
}

}  // namespace importing
