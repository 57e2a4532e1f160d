/*
 * Builds a layer's affine placement by composing its own transform with those of its ancestors.
 */
#include "model/scene/placement.hpp"

#include "model/placement.hpp"
#include "model/scene/layer_ancestors.hpp"

namespace model::scene {

vector::Affine local_placement(const Transform& transform, double layer_time) {
    return placement_at(transform.anchor, transform.position, transform.scale, transform.rotation, layer_time);
}

vector::Affine layer_placement(const Comp& comp, const Layer& layer, double t) {
    if (!layer.parent) return local_placement(layer.transform, t - layer.start);
    // This index lasts for one call; callers placing many layers can pass a shared one.
    return layer_placement(comp, LayerIndex(comp), layer, t);
}

vector::Affine layer_placement(const Comp& comp, const LayerIndex& index, const Layer& layer, double t) {
    vector::Affine m = local_placement(layer.transform, t - layer.start);
    const LayerAncestors chain = ancestors_of(layer, [&](LayerId id) { return index.find(comp, id); });
    for (std::size_t i = 0; i < chain.count; ++i) {
        const Layer& parent = *chain.layers[i];
        // Each ancestor goes on the outside and reads its transform at its own local time, t less
        // its own start.
        m = vector::compose(local_placement(parent.transform, t - parent.start), m);
    }
    return m;
}

}  // namespace model::scene
