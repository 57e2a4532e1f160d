#pragma once
// The sizes and frames a follow works with. Frames are drawn at most 960 pixels wide; the
// patch radius and the search range are in pixels of those frames.

#include <cstdint>

#include "model/project.hpp"

namespace render {

struct FollowScale {
    double factor = 1;  // composition pixels to working pixels, at most 1
    std::uint32_t width = 1, height = 1;  // the working frame
    std::int64_t radius = 3;  // of the patch around each point: 3..64
    std::int64_t search = 16;  // how far a point is looked for: 16..256
    bool operator==(const FollowScale&) const = default;
};

// For a composition of width × height and a followed square of side `square` (composition
// pixels; not a number counts as none).
FollowScale follow_scale(std::uint32_t width, std::uint32_t height, double square);

// The frames from the one at `start` to the last one that starts before `end`: a start
// that is not a number or before 0 counts as 0, and at most a million frames follow the
// first.
struct FollowFrames {
    double fps = 1;  // at least 1
    std::int64_t first = 0;
    std::uint64_t further = 0;  // frames after the first
    double time(std::uint64_t i) const { return (double(first) + double(i)) / fps; }  // i from 0
    bool operator==(const FollowFrames&) const = default;
};

FollowFrames follow_frames(double start, double end, const model::Rate& rate);

}  // namespace render
