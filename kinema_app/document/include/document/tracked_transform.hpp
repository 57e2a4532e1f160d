#pragma once
// Tracked points turned into position, rotation and scale samples.

#include <optional>
#include <vector>

#include "animation/values.hpp"

namespace document {

// One frame of tracking at a composition time: its points in composition space (the
// tracked point first, then the reference point that gives direction and size; or four
// corners).
struct TrackedSample {
    double time = 0;
    std::vector<animation::Vec2> points;
};

struct TransformSample {
    double x = 0;
    double y = 0;
    double time = 0;
    double rotation = 0;  // degrees in [-180, 180) from the first sample's reference
    double scale = 1;
    bool operator==(const TransformSample&) const = default;
};

// One sample per input sample; nothing for fewer than two samples or a sample with fewer
// than two points. Rotation and scale stay 0 and 1 while a reference is degenerate.
std::optional<std::vector<TransformSample>> tracked_transform_samples(const std::vector<TrackedSample>& samples);

}  // namespace document
