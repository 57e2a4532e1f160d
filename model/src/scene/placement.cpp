/*
 * Works out where a layer lies in its composition at a given time, as one affine matrix. Each
 * layer's animated anchor, position, scale and rotation make a local matrix, and the chain of
 * parents is then folded around it, from the nearest outwards.
 */
#include "model/scene/placement.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "animation/kind_functions.hpp"

namespace model::scene {

namespace {

constexpr std::size_t kMaxParents = 64;

}  // namespace

// Scales, then rotates, then shifts so that the anchor lands on the position. Anchor (10, 0),
// position (100, 50), scale (2, 2) and 90 degrees give e = 100 and f = 30, which takes (10, 0) to
// (100, 50).
vector::Affine placement_matrix(Vec2 anchor, Vec2 position, Vec2 scale, double degrees) {
    const double turn = degrees * std::numbers::pi / 180;
    const double cos = std::cos(turn), sin = std::sin(turn);
    vector::Affine m{scale.x * cos, scale.x * sin, -scale.y * sin, scale.y * cos, 0, 0};
    m.e = position.x - (m.a * anchor.x + m.c * anchor.y);
    m.f = position.y - (m.b * anchor.x + m.d * anchor.y);
    return m;
}

vector::Affine local_placement(const Transform& transform, double layer_time) {
    return placement_matrix(animation::animated_value_at_vec2(transform.anchor, layer_time),
                            animation::animated_value_at_vec2(transform.position, layer_time),
                            animation::animated_value_at_vec2(transform.scale, layer_time),
                            animation::animated_value_at_angle(transform.rotation, layer_time).degrees);
}

// A layer without a parent skips building the index.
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
    // Stops at 64 parents, a repeated id or a missing parent, keeping the matrix so far.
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
