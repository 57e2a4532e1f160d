/*
 * Builds the transform that takes a shape item's surroundings to the composition: the layer's
 * world transform, followed by the transform of each group on the way down to the item.
 */
#include "editor/commands/shape_path_space.hpp"

#include <vector>

#include "document/gestures/world_transform.hpp"
#include "model/edit_access.hpp"
#include "model/placement.hpp"

namespace editor::commands {

document::Affine2 shape_path_transform(const model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                       std::span<const std::size_t> item, double time) {
    document::Affine2 m = document::layer_world_transform(comps, comp_id, layer_id, time);
    const std::size_t c = model::position_of(comps, comp_id);
    if (c == comps.size() || item.empty()) return m;
    const model::Layers& layers = comps[c].layers;
    const std::size_t l = model::position_of(layers, layer_id);
    if (l == layers.size()) return m;
    const auto* shape = std::get_if<model::content::Shape>(&layers[l].content);
    if (!shape) return m;
    const double t = time - layers[l].start;
    const std::vector<model::ShapeItem>* items = &shape->items;
    // The last index names the item itself, so its own transform is left out even when it is a
    // group. For {2, 0, 1} the groups composed are items[2] and then child 0 of it.
    for (const std::size_t index : item.first(item.size() - 1)) {
        // A path that does not fit the items keeps the groups composed so far.
        if (index >= items->size()) break;
        const auto* group = std::get_if<model::Group>(&(*items)[index].v);
        if (!group) break;
        const model::ShapeTransform& tr = group->transform;
        m = document::compose(m, model::placement_at(tr.anchor, tr.position, tr.scale, tr.rotation, t));
        items = &group->items;
    }
    return m;
}

}  // namespace editor::commands
