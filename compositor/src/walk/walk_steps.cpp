/*
 * Per-row arithmetic on float pictures: one step scales a picture by a coverage in place, the
 * other adds weighted pictures into a running sum.
 */
#include "walk/walk_steps.hpp"

#include "compositor/filled_image.hpp"
#include "rows.hpp"

namespace compositor {

SharedImage transparent_image(std::uint64_t width, std::uint64_t height) {
    return new_filled_image(width, height, Rgba{});
}

void multiply_by_coverage(SharedImage& picture, const FloatImage& coverage) {
    // Tested before the pixels are opened for writing, so a mismatch leaves the picture untouched.
    if (coverage.channels != 1 || coverage.samples.size() != picture->pixels() || picture->channels != 4) return;
    FloatImage& out = pixels_mut(picture);
    const float* c = coverage.samples.data();
    const std::size_t width = out.width;
    for_each_row(out, [&](float* row, std::size_t y) {
        const float* cov = c + y * width;
        // Samples 0 to 3 share cov[0], 4 to 7 cov[1]; alpha scales with colour, which keeps
        // premultiplied pixels consistent.
        for (std::size_t x = 0; x < width * 4; ++x) row[x] *= cov[x / 4];
    });
}

void average_into(FloatImage& sum, const FloatImage& picture, float weight) {
    if (picture.samples.size() != sum.samples.size() || sum.channels != 4) return;
    const float* in = picture.samples.data();
    const std::size_t stride = sum.width * 4;
    for_each_row(sum, [&](float* row, std::size_t y) {
        const float* src = in + y * stride;
        for (std::size_t i = 0; i < stride; ++i) row[i] += weight * src[i];
    });
}

}  // namespace compositor
