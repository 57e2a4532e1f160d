#pragma once
// Sampling layer properties at a composition time: the animated value at layer time,
// replaced by the cached expression result for the composition time when the
// evaluation's job table holds an expression for the property.

#include <array>
#include <string_view>

#include "model/animated_types.hpp"
#include "render/scope.hpp"

namespace render {

std::array<double, 3> sample_vec3_property(CompEvalScope& scope, std::size_t position, std::string_view property,
                                           double t, const model::AnimVec3& value);
double sample_angle_property(CompEvalScope& scope, std::size_t position, std::string_view property, double t,
                             const model::AnimAngle& value);
double sample_number_property(CompEvalScope& scope, std::size_t position, std::string_view property, double t,
                              const model::AnimNumber& value);

// Memoised per (position, time key) in the scope.
LayerTransformSample sample_layer_transform(CompEvalScope& scope, std::size_t position, double t);

// The largest ratio between a projected edge of the max(w, 1) × max(h, 1) rectangle and its
// length before projection; 1 when nothing better can be said. `m` holds rows m0..m8.
double projected_scale(const std::array<double, 9>& m, double w, double h);

// Rz(rotation) · Ry(y rotation) · Rx(x rotation) · Rz(orientation z) · Ry(orientation y) ·
// Rx(orientation x); angles that are not finite count as 0.
Mat4 rotation_matrix_3d(const LayerTransformSample& sample);

// rotation_matrix_3d · Look · T(position); Look turns towards the point of interest when
// one is given and a direction can be formed.
Mat4 camera_light_matrix(const LayerTransformSample& sample, const std::optional<Vec3>& point_of_interest);

}  // namespace render
