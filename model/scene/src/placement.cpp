#include "model/scene/placement.hpp"

#include <algorithm>
#include <array>

#include "model/placement.hpp"

namespace model::scene {

namespace {

constexpr std::size_t kMaxParents = 64;

}  // namespace

vector::Affine local_placement(const Transform& transform, double layer_time) {
    return placement_at(transform.anchor, transform.position, transform.scale, transform.rotation, layer_time);
}

vector::Affine layer_placement(const Comp& comp, const Layer& layer, double t) {
    if (!layer.parent) return local_placement(layer.transform, t - layer.start);
    return layer_placement(comp, LayerIndex(comp), layer, t);
}

vector::Affine layer_placement(const Comp& comp, const LayerIndex& index, const Layer& layer, double t) {
    vector::Affine m = local_placement(layer.transform, t - layer.start);
    std::array<LayerId, kMaxParents + 1> seen{};
    std::size_t seen_count = 0;
    seen[seen_count++] = layer.id;

    const Layer* current = &layer;
    while (current->parent && seen_count <= kMaxParents) {
        const LayerId id = *current->parent;
        if (std::find(seen.begin(), seen.begin() + seen_count, id) != seen.begin() + seen_count) break;
        const Layer* parent = index.find(comp, id);
        if (!parent) break;
        m = vector::compose(local_placement(parent->transform, t - parent->start), m);
        seen[seen_count++] = id;
        current = parent;
    }
    return m;
}

}  // namespace model::scene
