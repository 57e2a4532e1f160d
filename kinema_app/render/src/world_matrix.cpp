/*
 * Works out where a layer sits in its composition at a given time by multiplying its local matrix
 * with those of its parents. parent_chain collects the positions, local_matrix samples each one
 * through the transform cache, and layer_world_matrix joins them and caches the product under
 * position and microsecond.
 */
#include "render/world_matrix.hpp"

#include <algorithm>

#include "animation/kind_functions.hpp"
#include "render/time_key.hpp"
#include "render/transform_sampling.hpp"

namespace render {

namespace {

Mat4 local_matrix(CompEvalScope& scope, std::size_t position, double t) {
    const model::Layer& layer = scope.layer(position);
    const LayerTransformSample s = sample_layer_transform(scope, position, t);
    if (const auto* camera = std::get_if<model::Camera>(&layer.content)) {
        std::optional<Vec3> poi;
        if (camera->two_node) poi = animation::animated_value_at_vec3(camera->point_of_interest, t - layer.start);
        return camera_light_matrix(s, poi);
    }
    // Lights share the camera's matrix but have no point to aim at.
    if (std::holds_alternative<model::Light>(layer.content)) return camera_light_matrix(s, std::nullopt);
    if (layer.three_d) {
        return translation({-s.anchor.x, -s.anchor.y, -s.anchor.z}) * scaling(s.scale) * rotation_matrix_3d(s) *
               translation(s.position);
    }
    // T(−anchor) · S(scale) · Rz(rotation) · T(position), written out.
    const Mat4 turn = rotation_z(s.rotation);
    const double c = turn.at(0, 0), sn = turn.at(0, 1);
    const double ax = -s.anchor.x * s.scale.x, ay = -s.anchor.y * s.scale.y;
    // The last row is the image of the layer's origin: with anchor.x 10, scale.x 2, no rotation
    // and position.x 100, it lands at x = 80.
    return Mat4{{s.scale.x * c, s.scale.x * sn, 0, 0, -s.scale.y * sn, s.scale.y * c, 0, 0, 0, 0, 1, 0,
                 ax * c - ay * sn + s.position.x, ax * sn + ay * c + s.position.y, 0, 1}};
}

}  // namespace

// The layer itself comes first and its furthest ancestor last, so the length is at least 1.
ParentChain parent_chain(const CompEvalScope& scope, std::size_t position) {
    ParentChain chain;
    auto& at = chain.positions;
    at[chain.length++] = position;
    while (chain.length < kMaxChain) {
        const auto& parent = scope.layer(at[chain.length - 1]).parent;
        if (!parent) break;
        const auto found = scope.position_of(*parent);
        if (!found) break;
        // A parent already in the chain ends it, so a loop such as 4, 2, 7, 2 yields 4, 2, 7.
        if (std::find(at.begin(), at.begin() + chain.length, *found) != at.begin() + chain.length) break;
        at[chain.length++] = *found;
    }
    return chain;
}

Mat4 layer_world_matrix(CompEvalScope& scope, std::size_t position, double t) {
    const PositionTimeKey key{position, time_key(t)};
    if (const auto it = scope.world_matrices.find(key); it != scope.world_matrices.end()) return it->second;

    const ParentChain chain = parent_chain(scope, position);
    const auto& at = chain.positions;
    Mat4 m = local_matrix(scope, at[chain.length - 1], t);
    // Walks from the outermost parent inwards, putting each child on the left so that it applies
    // first: for 4, 2, 7 the product is local(4) * local(2) * local(7).
    for (std::size_t i = chain.length - 1; i-- > 0;) m = local_matrix(scope, at[i], t) * m;
    // Replaced before caching, so later lookups return the same matrix as this call.
    if (!all_finite(m)) m = Mat4{};
    scope.world_matrices.emplace(key, m);
    return m;
}

}  // namespace render
