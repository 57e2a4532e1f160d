/*
 * Computes where a layer lands in its composition by walking up its parents and composing their
 * placements at one composition time. A composition or layer that is not found yields a default
 * Affine2, the same value the walk starts from.
 */
#include "document/gestures/world_transform.hpp"

#include <numbers>

#include "animation/animated_ops.hpp"
#include "model/edit_access.hpp"

namespace document {

namespace {

Affine2 local_transform(const model::Layer& layer, double comp_time) {
    // Each layer on the way up subtracts its own start, so parent and child may sample their keys
    // at different local times.
    const double t = comp_time - layer.start;
    const model::Transform3& tr = layer.transform;
    const animation::Vec3 anchor = animation::animated_value_at(tr.anchor.value, t);
    const animation::Vec3 pos = animation::animated_value_at(tr.position.value, t);
    const animation::Vec3 scale = animation::animated_value_at(tr.scale.value, t);
    const double theta = animation::animated_value_at(tr.rotation.value, t).degrees * std::numbers::pi / 180.0;
    return platform::geometry::placement_matrix({anchor.x, anchor.y}, {pos.x, pos.y}, scale.x, scale.y, theta);
}

}  // namespace

Affine2 layer_world_transform(const model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, double time) {
    const std::size_t c = model::position_of(comps, comp_id);
    if (c == comps.size()) return {};
    const model::Layers& layers = comps[c].layers;
    Affine2 m;
    std::uint64_t id = layer_id;
    // The bound ends the walk even if parents form a loop; at most kMaxParentDepth + 1 layers are
    // composed.
    for (int level = 0; level <= kMaxParentDepth; ++level) {
        const std::size_t l = model::position_of(layers, id);
        if (l == layers.size()) break;
        // The parent goes on the left, so a point passes through the child's placement first.
        m = compose(local_transform(layers[l], time), m);
        if (!layers[l].parent) break;
        id = *layers[l].parent;
    }
    return m;
}

Affine2 parent_world_transform(const model::Project& project, std::uint64_t comp_id, std::uint64_t layer_id,
                               double time) {
    const std::size_t c = model::position_of(project.comps, comp_id);
    if (c == project.comps.size()) return {};
    const model::Layers& layers = project.comps[c].layers;
    const std::size_t l = model::position_of(layers, layer_id);
    if (l == layers.size() || !layers[l].parent) return {};
    return layer_world_transform(project.comps, comp_id, *layers[l].parent, time);
}

std::optional<Affine2> invert_world_transform(const std::optional<Affine2>& transform) {
    // No transform counts as the default one, which leaves an empty result to mean that a given
    // transform has no inverse.
    if (!transform) return Affine2{};
    return platform::geometry::invert(*transform);
}

}  // namespace document
