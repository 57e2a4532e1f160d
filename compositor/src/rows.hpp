#pragma once
// Rows and pixels of pictures handed to the worker pool.

#include <algorithm>
#include <cstddef>

#include "picture_size.hpp"
#include "platform/parallel_rows.hpp"

namespace compositor {

using platform::parallel_rows;

// Calls fn(row samples, y) for every row of a four-channel picture.
template <class Fn>
void for_each_row(FloatImage& picture, const Fn& fn) {
    const std::size_t stride = picture.width * 4;
    if (stride == 0) return;
    float* data = picture.samples.data();
    parallel_rows(picture.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) fn(data + y * stride, y);
    });
}

// The picture's samples copied from `from`, which holds as many, row by row over the pool.
inline void copy_rows(const float* from, FloatImage& to) {
    const std::size_t stride = to.width * to.channels;
    if (stride == 0) return;
    float* data = to.samples.data();
    parallel_rows(to.height, [&](std::size_t first, std::size_t last) {
        std::copy(from + first * stride, from + last * stride, data + first * stride);
    });
}

// Calls fn(pixel, x, y) for every pixel of a four-channel picture, in place.
template <class Fn>
void for_each_pixel(FloatImage& picture, const Fn& fn) {
    const std::size_t width = picture.width;
    for_each_row(picture, [&](float* row, std::size_t y) {
        for (std::size_t x = 0; x < width; ++x) fn(row + x * 4, x, y);
    });
}

}  // namespace compositor
