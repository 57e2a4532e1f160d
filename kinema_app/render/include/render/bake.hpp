#pragma once
// Values sampled at several times of one evaluation turned back into animated values: a
// constant when every sample is the same, else a linear track keyed at the sample times.
// A track that would not pass the key checks (a value or time that is not finite or out of
// range) falls back to the constant of the earliest sample.

#include <span>

#include "animation/animated.hpp"
#include "animation/values.hpp"

namespace render {

animation::Animated<double> bake_number_samples(std::span<const double> times, std::span<const double> values);
animation::Animated<animation::Vec2> bake_vec2_samples(std::span<const double> times,
                                                       std::span<const animation::Vec2> values);
// Successive angles are made continuous by the caller.
animation::Animated<animation::Angle> bake_angle_samples(std::span<const double> times,
                                                         std::span<const double> degrees);

}  // namespace render
