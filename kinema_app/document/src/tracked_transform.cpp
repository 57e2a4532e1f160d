/*
 * Turns tracked point pairs into position, rotation and scale over time, measured against the
 * first sample. The first point gives the position; the vector from it to the second gives the
 * turn and the stretch.
 */
#include "document/tracked_transform.hpp"

#include <cmath>
#include <numbers>

namespace document {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kMinLength = 1e-9;

}  // namespace

std::optional<std::vector<TransformSample>> tracked_transform_samples(const std::vector<TrackedSample>& samples) {
    if (samples.size() < 2 || samples[0].points.size() < 2) return std::nullopt;
    const animation::Vec2 p = samples[0].points[0];
    const double ax = samples[0].points[1].x - p.x;
    const double ay = samples[0].points[1].y - p.y;
    const double a_len = std::hypot(ax, ay);
    // A first vector of almost no length has no direction and cannot divide, so every sample then
    // keeps rotation 0 and scale 1.
    const bool usable = a_len >= kMinLength;

    std::vector<TransformSample> out;
    out.reserve(samples.size());
    out.push_back({p.x, p.y, samples[0].time, 0.0, 1.0});
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const auto& pts = samples[i].points;
        // One sample without a pair rejects the whole track.
        if (pts.size() < 2) return std::nullopt;
        TransformSample s{pts[0].x, pts[0].y, samples[i].time, 0.0, 1.0};
        const double bx = pts[1].x - pts[0].x;
        const double by = pts[1].y - pts[0].y;
        const double b_len = std::hypot(bx, by);
        if (usable && b_len >= kMinLength) {
            // The half turn added here and taken off below wraps the difference into -180 up to
            // 180 degrees. From 170 to -170 the raw difference is -340; adding 180 gives -160,
            // which wraps to 200 and ends as a turn of 20.
            const double turn = std::atan2(by, bx) - std::atan2(ay, ax) + std::numbers::pi;
            const double wrapped = turn - 2 * std::numbers::pi * std::floor(turn / (2 * std::numbers::pi));
            s.rotation = (wrapped - std::numbers::pi) * kDegreesPerRadian;
            s.scale = b_len / a_len;
        }
        out.push_back(s);
    }
    return out;
}

}  // namespace document
