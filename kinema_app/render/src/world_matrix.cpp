#include "render/world_matrix.hpp"

#include <algorithm>
#include <array>

#include "animation/kind_functions.hpp"
#include "render/time_key.hpp"
#include "render/transform_sampling.hpp"

namespace render {

namespace {

constexpr std::size_t kMaxChain = 65;

Mat4 local_matrix(CompEvalScope& scope, std::size_t position, double t) {
    const model::Layer& layer = scope.layer(position);
    const LayerTransformSample s = sample_layer_transform(scope, position, t);
    if (const auto* camera = std::get_if<model::Camera>(&layer.content)) {
        std::optional<Vec3> poi;
        if (camera->two_node) poi = animation::animated_value_at_vec3(camera->point_of_interest, t - layer.start);
        return camera_light_matrix(s, poi);
    }
    if (std::holds_alternative<model::Light>(layer.content)) return camera_light_matrix(s, std::nullopt);
    if (layer.three_d) {
        return translation({-s.anchor.x, -s.anchor.y, -s.anchor.z}) * scaling(s.scale) * rotation_matrix_3d(s) *
               translation(s.position);
    }
    return translation({-s.anchor.x, -s.anchor.y, 0}) * scaling({s.scale.x, s.scale.y, 1}) *
           rotation_z(s.rotation) * translation({s.position.x, s.position.y, 0});
}

}  // namespace

Mat4 layer_world_matrix(CompEvalScope& scope, std::size_t position, double t) {
    const PositionTimeKey key{position, time_key(t)};
    if (const auto it = scope.world_matrices.find(key); it != scope.world_matrices.end()) return it->second;

    std::array<std::size_t, kMaxChain> chain{};
    std::size_t length = 0;
    chain[length++] = position;
    while (length < kMaxChain) {
        const auto& parent = scope.layer(chain[length - 1]).parent;
        if (!parent) break;
        const auto found = scope.position_of(*parent);
        if (!found) break;
        if (std::find(chain.begin(), chain.begin() + length, *found) != chain.begin() + length) break;
        chain[length++] = *found;
    }

    Mat4 m;
    for (std::size_t i = length; i-- > 0;) m = local_matrix(scope, chain[i], t) * m;
    if (!all_finite(m)) m = Mat4{};
    scope.world_matrices.emplace(key, m);
    return m;
}

}  // namespace render
