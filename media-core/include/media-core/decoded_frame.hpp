#pragma once
// One decoded picture with its timing, as the frame reader hands it over.

#include <cstdint>

#include "media-core/rational.hpp"
#include "media-core/video_planes.hpp"

namespace media_core {

struct DecodedFrame {
    VideoPlanes planes;
    Rational start;  // presentation time
    Rational duration;
    bool full_range = false;
    std::uint8_t matrix = 0;
    std::uint8_t primaries = 0;
    std::uint8_t transfer = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    // The four colour bytes read as one little-endian value.
    ColorCode color_code() const {
        return ColorCode(full_range ? 1 : 0) | ColorCode(matrix) << 8 | ColorCode(primaries) << 16 |
               ColorCode(transfer) << 24;
    }
};

// start ≤ t < start + max(duration, 1 µs), both ends half a microsecond earlier: a time
// rounded to whole microseconds finds the frame that starts there.
bool frame_covers(const DecodedFrame& frame, const Rational& t);

}  // namespace media_core
