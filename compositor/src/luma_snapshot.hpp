#pragma once
// A copy of a picture's samples, with the luminance of each stored (premultiplied) pixel,
// for kernels that read neighbours while writing the picture.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "color_steps.hpp"
#include "rows.hpp"

namespace compositor {

struct LumaSnapshot {
    std::vector<float> samples;
    std::vector<float> luma;
    std::int64_t width, height;

    explicit LumaSnapshot(const FloatImage& picture)
        : samples(picture.samples), luma(picture.width * picture.height), width(std::int64_t(picture.width)),
          height(std::int64_t(picture.height)) {
        parallel_rows(picture.height, [&](std::size_t first, std::size_t last) {
            for (std::size_t i = first * picture.width; i < last * picture.width; ++i) {
                luma[i] = luma709(samples[i * 4], samples[i * 4 + 1], samples[i * 4 + 2]);
            }
        });
    }

    // The index of the pixel nearest (x, y) inside the picture.
    std::size_t held(std::int64_t x, std::int64_t y) const {
        return std::size_t(std::clamp<std::int64_t>(y, 0, height - 1) * width +
                           std::clamp<std::int64_t>(x, 0, width - 1));
    }
};

}  // namespace compositor
