#pragma once
// Float samples read where another holder keeps them: a picture of the compositor, or a
// decoded still or video frame as the frame description shares it. Nothing is copied; a
// view is valid while that holder keeps its samples and is never written through.

#include <cstddef>

#include "pictures/float_image.hpp"

namespace compositor {

struct PictureView {
    const float* samples = nullptr;
    std::size_t width = 0, height = 0, channels = 4;

    PictureView() = default;
    // Every picture reads as a view; one whose samples do not match its size reads as no
    // pixels of its channel count.
    PictureView(const pictures::FloatImage& picture);  // NOLINT: implicit on purpose

    const float* pixel(std::size_t x, std::size_t y) const { return samples + (y * width + x) * channels; }
};

// A picture of its own with a copy of the viewed samples.
pictures::FloatImage copy_of_view(const PictureView& view);

}  // namespace compositor
