#pragma once
// Follows a marked point from frame to frame: the template (a square patch of grey samples
// around the point) is searched for in the next frame by zero-mean normalised
// cross-correlation, coarsely, then finer, refined to sub-pixel precision, and replaced by
// the patch at the new position.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "model/point_follow.hpp"

namespace render {

using GrayPicture = model::GreyPlane;

struct TrackerState {
    std::vector<float> templ;  // (2r + 1)² samples, row by row
    double x = 0, y = 0;
    std::int64_t r = 0;
    std::int64_t search = 0;  // search radius
    std::uint64_t frame = 0;  // steps so far
    float mean = 0;
    float norm = 0;
};

struct Found {
    double x = 0, y = 0;
};
struct Lost {
    std::uint64_t frame = 0;  // the frame count before the step
};
using TrackStep = std::variant<Found, Lost>;

// The largest step of a refinement round: the coarse grid's own spacing can be far larger,
// and each round costs (2 × step + 1)² windows.
inline constexpr std::int64_t kMaxRefineStep = 8;

// The samples of rows y − r .. y + r, columns x − r .. x + r; 0 outside the picture.
// Empty when r is negative or above 2^20.
std::vector<float> extract_patch(const GrayPicture& picture, std::int64_t x, std::int64_t y, std::int64_t r);

// A track started on `picture` at (x, y); none when the patch there is too flat to follow,
// or when r or the search radius is negative or above 2^20.
std::optional<TrackerState> start_track(const GrayPicture& picture, double x, double y, std::int64_t r,
                                        std::int64_t search);

// Lost when the state's radii are outside 0 .. 2^20.
TrackStep track_point(TrackerState& state, const GrayPicture& next);

}  // namespace render
