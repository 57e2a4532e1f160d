#pragma once
// Rows handed to the worker pool. The pool halves the range down to single rows at most;
// every row is computed on its own, so a result never depends on the split.

#include <cstddef>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "picture_size.hpp"

namespace compositor {

// Calls body(first, last) for disjoint row ranges covering [0, rows); per-range scratch
// belongs in the body.
template <class Body>
void parallel_rows(std::size_t rows, const Body& body) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, rows, 1),
                      [&](const tbb::blocked_range<std::size_t>& r) { body(r.begin(), r.end()); });
}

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

// Calls fn(pixel, x, y) for every pixel of a four-channel picture, in place.
template <class Fn>
void for_each_pixel(FloatImage& picture, const Fn& fn) {
    const std::size_t width = picture.width;
    for_each_row(picture, [&](float* row, std::size_t y) {
        for (std::size_t x = 0; x < width; ++x) fn(row + x * 4, x, y);
    });
}

}  // namespace compositor
