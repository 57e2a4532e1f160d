/*
 * Blurs images in place and reads colours between pixels. Both blurs run over rows and then
 * columns. The Gaussian uses an exact-width kernel up to sigma 8 and three box passes above that,
 * with radii from gaussian_box_radii.
 */
#include "raster-core/blur.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "box_passes.hpp"
#include "kernel_passes.hpp"
#include "saturating.hpp"

namespace raster_core {

void box_blur(ImageView image, std::uint32_t radius) {
    if (radius == 0) return;
    box_rows(image, {&radius, 1});
    box_columns(image, {&radius, 1});
}

std::array<std::uint32_t, 3> gaussian_box_radii(float sigma) {
    const double s = sigma;
    const double q = 12.0 * s * s;
    // Limited so that the box widths stay far from overflow; such boxes already span
    // any picture many times over.
    const std::int64_t w =
        std::min<std::int64_t>(platform::saturate_i64(std::floor(std::sqrt(q / 3.0 + 1.0))), std::int64_t(1) << 32);
    // Box widths must be odd to have a centre pixel, so the two candidates are the odd numbers on
    // either side of an even one.
    const std::int64_t even = w % 2 == 1 ? w + 1 : w;
    const std::int64_t lower = even - 1, upper = even + 1;
    // The number of passes that take the smaller width, chosen to match the Gaussian's variance.
    // Sigma 10 gives w = 20, widths 19 and 21 and m = round(1.5) = 2, hence radii 9, 9 and 10.
    const double m = std::round((q - 3.0 * double(lower) * double(lower) - 12.0 * double(lower) - 9.0) /
                                (-4.0 * double(lower) - 4.0));
    std::array<std::uint32_t, 3> radii{};
    for (int pass = 0; pass < 3; ++pass) {
        const std::int64_t width = pass < m ? lower : upper;
        radii[pass] = static_cast<std::uint32_t>(std::clamp<std::int64_t>((width - 1) / 2, 0, UINT32_MAX));
    }
    return radii;
}

void gaussian_blur(ImageView image, float sigma) {
    // Written as a negation so that a NaN sigma also leaves the image as it is.
    if (!(sigma >= 0.3f)) return;
    if (sigma > 8.0f) {
        const std::array<std::uint32_t, 3> radii = gaussian_box_radii(sigma);
        box_rows(image, radii);
        box_columns(image, radii);
        return;
    }
    const auto r = static_cast<std::int32_t>(std::ceil(3.0f * sigma));
    std::vector<float> kernel;
    float sum = 0;
    for (std::int32_t k = -r; k <= r; ++k) {
        kernel.push_back(std::exp(-static_cast<float>(k * k) / (2.0f * sigma * sigma)));
        sum += kernel.back();
    }
    // With weights summing to 1, an even area keeps its value.
    for (float& weight : kernel) weight /= sum;
    kernel_rows(image, kernel);
    kernel_columns(image, kernel);
}

// Whole coordinates fall on pixels, and positions outside are moved to the nearest edge. Entries
// of out beyond the image's channels stay 0, as does everything for an empty image, whose size
// minus one would wrap around.
void sample_bilinear(const pictures::FloatImage& image, float x, float y, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (image.width == 0 || image.height == 0) return;
    const float max_x = static_cast<float>(image.width - 1), max_y = static_cast<float>(image.height - 1);
    x = limit(x, 0.0f, max_x);
    y = limit(y, 0.0f, max_y);
    // The float of a side beyond 2^24 pixels may round past the last pixel.
    const std::size_t x0 = std::min(static_cast<std::size_t>(std::floor(x)), image.width - 1);
    const std::size_t y0 = std::min(static_cast<std::size_t>(std::floor(y)), image.height - 1);
    // On the last column or row the neighbour is the pixel itself, so nothing is read past the
    // edge.
    const std::size_t x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const float *p00 = image.pixel(x0, y0), *p10 = image.pixel(x1, y0);
    const float *p01 = image.pixel(x0, y1), *p11 = image.pixel(x1, y1);
    for (std::size_t k = 0; k < std::min(out.size(), image.channels); ++k) {
        const float top = p00[k] + (p10[k] - p00[k]) * fx;
        const float bottom = p01[k] + (p11[k] - p01[k]) * fx;
        out[k] = top + (bottom - top) * fy;
    }
}

}  // namespace raster_core
