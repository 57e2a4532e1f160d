/*
 * Makes four-channel images of one colour, filled row by row, and hands finished pictures back for
 * reuse.
 */
#include "compositor/filled_image.hpp"

#include <algorithm>

#include "rows.hpp"
#include "sample_pool.hpp"

namespace compositor {

SharedImage new_filled_image(std::uint64_t width, std::uint64_t height, Rgba color) {
    // The samples are not set yet, so the loop below must write every row.
    FloatImage image = unfilled_image(width, height, 4);
    // NaN compares unequal to 0, so a NaN component fills as any other colour does.
    const bool zero = color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
    const float pixel[4] = {color.r, color.g, color.b, color.a};
    for_each_row(image, [&](float* row, std::size_t) {
        if (zero) {
            std::fill(row, row + image.width * 4, 0.0f);
        } else {
            for (std::size_t x = 0; x < image.width; ++x) std::copy_n(pixel, 4, row + x * 4);
        }
    });
    return SharedImage(std::move(image));
}

// Takes the picture by value: callers move it in and give it up.
void recycle_picture(FloatImage picture) noexcept { recycle(std::move(picture)); }

}  // namespace compositor
