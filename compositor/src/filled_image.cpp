#include "compositor/filled_image.hpp"

#include <algorithm>

#include "raster-core/float_image.hpp"

namespace compositor {

SharedImage new_filled_image(std::uint64_t width, std::uint64_t height, Rgba color) {
    FloatImage image = raster::new_float_image(width, height, 4, 0.0f);
    // NaN compares unequal to 0, so a NaN component fills as any other colour does.
    const bool zero = color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
    if (!zero) {
        const float pixel[4] = {color.r, color.g, color.b, color.a};
        for (std::size_t i = 0; i < image.samples.size(); i += 4) std::copy_n(pixel, 4, image.samples.data() + i);
    }
    return SharedImage(std::move(image));
}

}  // namespace compositor
