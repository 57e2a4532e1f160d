#pragma once
// The buffers one model reuses from frame to frame, so cutting a frame allocates only its
// mask once they have grown to the frame's size.

#include <cstdint>
#include <vector>

#include "cutout/resample.hpp"

namespace cutout {

struct FrameScratch {
    std::vector<std::uint8_t> rgba;  // the frame as 8-bit straight sRGB
    std::vector<float> tensor;  // the model's input, [1, 3, h, w]
    std::vector<float> plane;  // the model's answer, each value made ready for sampling
    std::vector<float> across;  // each plane row sampled at the mask's columns
    std::vector<Tap> columns;
    std::vector<Tap> rows;
};

}  // namespace cutout
