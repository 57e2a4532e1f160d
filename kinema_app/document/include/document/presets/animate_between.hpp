#pragma once
// Writing a two-key (or, overshooting, three-key) animation into one property, keeping
// the property's keys outside the new span.

#include <cstdint>

#include "animation/animated.hpp"
#include "animation/refusal.hpp"
#include "animation/values.hpp"

namespace document {

// How new keys move: linear keys, bezier keys with the default ease, or bezier keys plus
// one key that passes the end value and comes back.
enum class PresetMovement : std::uint8_t { Linear = 0, Smooth = 1, Overshoot = 2 };

// Separate parts are joined first (a failed join keeps no old key). Keys within 1e-6 s of
// the span t0..t1 (layer time) are replaced by (t0, from), for Overshoot a key at
// t0 + 0.7 (t1 - t0) holding to + 0.12 (to - from), and (t1, to). The property loses its
// loops and wiggle. Done, or Invalid (property untouched) when the keys do not validate.
animation::Refusal animate_between_number(animation::Animated<double>& value, PresetMovement movement, double t0,
                                          double t1, double from, double to);
animation::Refusal animate_between_angle(animation::Animated<animation::Angle>& value, PresetMovement movement,
                                         double t0, double t1, animation::Angle from, animation::Angle to);
animation::Refusal animate_between_vec3(animation::Animated<animation::Vec3>& value, PresetMovement movement,
                                        double t0, double t1, animation::Vec3 from, animation::Vec3 to,
                                        bool spatial);

}  // namespace document
