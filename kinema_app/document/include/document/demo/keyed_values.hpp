#pragma once
// Animated values keyed with smooth, automatically eased bezier keys.

#include <vector>

#include "model/animated_types.hpp"

namespace document {

struct TimedNumber {
    double time = 0;
    double value = 0;
};

struct TimedVec3 {
    double time = 0;
    model::Vec3 value;
};

struct TimedAngle {
    double time = 0;
    double degrees = 0;
};

// One auto bezier key per pair; keys the track refuses give the constant 0 (or (0, 0, 0)).
model::AnimNumber keyed_number(const std::vector<TimedNumber>& keys);
model::AnimVec3 keyed_vec3(const std::vector<TimedVec3>& keys);
model::AnimAngle keyed_angle(const std::vector<TimedAngle>& keys);

}  // namespace document
