#pragma once
// A decoded raster: upright rows, straight alpha, the picture's own colour model.

#include <cstdint>

#include "pictures/color_space.hpp"
#include "pictures/sample_buffer.hpp"

namespace pictures {

// Pixels interleaved, rows top to bottom, each pixel's colour channels and then alpha when
// present: width × height × (colour channels + alpha) samples.
struct DecodedPicture {
    SampleBuffer samples;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool alpha = false;
    ColorSpaceKind model = ColorSpaceKind::Rgb;
};

}  // namespace pictures
