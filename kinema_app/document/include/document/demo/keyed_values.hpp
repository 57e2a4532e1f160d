#pragma once
// Animated values keyed with smooth, automatically eased bezier keys.

#include <utility>
#include <vector>

#include "model/animated_types.hpp"

namespace document {

// One auto bezier key per (time, value); keys the track refuses give the constant 0 (or
// (0, 0, 0)). Angles are in degrees.
model::AnimNumber keyed_number(std::vector<std::pair<double, double>> keys);
model::AnimVec3 keyed_vec3(std::vector<std::pair<double, model::Vec3>> keys);
model::AnimAngle keyed_angle(const std::vector<std::pair<double, double>>& keys);

}  // namespace document
