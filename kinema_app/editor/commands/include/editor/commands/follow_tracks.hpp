#pragma once
// Keyed tracks built from the samples of a follow job: the four corner tracks of a corner
// pin, and the position or scale track of a layer that follows a point.

#include <array>
#include <cstddef>
#include <vector>

#include "animation/animated.hpp"
#include "animation/refusal.hpp"
#include "document/tracked_transform.hpp"
#include "platform/expected.hpp"

namespace editor::commands {

// One followed frame of four corners, in the job's corner order.
struct CornerSample {
    double time = 0;  // seconds
    std::array<animation::Vec2, 4> corners{};
};

// A key per sample at its time holding corner `corner` (0 to 3); Invalid when the keys
// break the track rules (no samples, a value or time out of range).
tl::expected<animation::Animated<animation::Vec2>, animation::Refusal> corner_track_from_samples(
    const std::vector<CornerSample>& samples, std::size_t corner);

using SampleValue = animation::Vec3 (*)(const document::TransformSample&);

// (x, y, 0) and (scale, scale, 1) of a point sample.
animation::Vec3 position_from_sample(const document::TransformSample& sample);
animation::Vec3 scale_from_sample(const document::TransformSample& sample);

// A key per sample at its time less `offset` (a layer's start, so keys fall at its own
// time) holding `value(sample)`; Invalid when the keys break the track rules.
tl::expected<animation::Animated<animation::Vec3>, animation::Refusal> track3_from_samples(
    const std::vector<document::TransformSample>& samples, SampleValue value, double offset);

}  // namespace editor::commands
