#pragma once
// The sampler of the warping kernels and the scheme they share: every output pixel drawn
// from a private copy of the picture.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "compositor/op_values.hpp"
#include "rows.hpp"
#include "taps.hpp"

namespace compositor {

using Sample = std::array<float, 4>;

// A read-only copy of a four-channel picture.
class WarpSource {
public:
    explicit WarpSource(const FloatImage& picture)
        : picture_(picture), width_(std::int64_t(picture.width)), height_(std::int64_t(picture.height)) {}

    // Bilinear between pixel centres, transparent outside the picture; positions that
    // are not numbers count as outside.
    Sample bilinear(float x, float y) const {
        const float fx0 = x - 0.5f, fy0 = y - 0.5f;
        if (!(fx0 > -1 && fx0 < float(width_) && fy0 > -1 && fy0 < float(height_))) return {};
        const float x0 = std::floor(fx0), y0 = std::floor(fy0);
        const auto xi = std::int64_t(x0), yi = std::int64_t(y0);
        const float fx = fx0 - x0, fy = fy0 - y0;
        const float *a, *b, *c, *d;
        if (xi >= 0 && yi >= 0 && xi + 1 < width_ && yi + 1 < height_) {
            a = picture_.pixel(std::size_t(xi), std::size_t(yi)), b = a + 4;
            c = a + width_ * 4, d = c + 4;
        } else {
            a = tap(xi, yi), b = tap(xi + 1, yi), c = tap(xi, yi + 1), d = tap(xi + 1, yi + 1);
        }
        Sample out;
        for (int k = 0; k < 4; ++k) {
            const float top = a[k] + (b[k] - a[k]) * fx;
            const float bottom = c[k] + (d[k] - c[k]) * fx;
            out[k] = top + (bottom - top) * fy;
        }
        return out;
    }

    // The pixel at (x, y), transparent outside the picture.
    const float* tap(std::int64_t x, std::int64_t y) const { return pixel_or_clear(picture_, x, y); }

private:
    FloatImage picture_;
    std::int64_t width_, height_;
};

// Every pixel of the picture becomes pixel(source, centre x, centre y), four samples.
template <class Pixel>
void warp_pixels(FloatImage& picture, const Pixel& pixel) {
    const WarpSource source(picture);
    const std::size_t width = picture.width;
    for_each_row(picture, [&](float* row, std::size_t y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (std::size_t x = 0; x < width; ++x) {
            const Sample s = pixel(source, static_cast<float>(x) + 0.5f, py);
            std::copy(s.begin(), s.end(), row + x * 4);
        }
    });
}

// Every pixel drawn from the source position that `rule` gives for its centre.
template <class Rule>
void warp(FloatImage& picture, const Rule& rule) {
    warp_pixels(picture, [&](const WarpSource& source, float px, float py) {
        const Point p = rule(px, py);
        return source.bilinear(p.x, p.y);
    });
}

}  // namespace compositor
