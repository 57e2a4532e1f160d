#pragma once
// The buffers one model reuses from frame to frame, so cutting a frame allocates only its
// mask once they have grown to the frame's size.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cutout/resample.hpp"

namespace cutout {

struct FrameScratch {
    std::vector<std::uint8_t> rgba;  // the frame as 8-bit straight sRGB
    std::vector<float> tensor;  // the model's input, [1, 3, h, w]
    std::vector<float> plane;  // the model's answer, each value made ready for sampling
    std::vector<Tap> columns;
    std::vector<Tap> rows;
    std::vector<std::uint32_t> used_rows;  // the plane rows that the mask rows sample, in order
    std::vector<Tap> slots;  // each mask row's taps as indices into used_rows
    std::vector<float> across;  // each used row sampled at the mask's columns

    // Gives back any buffer past 64 MiB, so one huge frame does not keep its memory for good.
    void release_large();
};

}  // namespace cutout
