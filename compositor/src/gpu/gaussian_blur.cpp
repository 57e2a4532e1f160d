/*
 * Blurs a picture with a true Gaussian kernel for small sigmas and with repeated box blurs for
 * larger ones.
 */
#include "compositor/gpu/gpu_blur.hpp"

#include <cmath>

#include "raster-core/blur.hpp"

namespace compositor {

GpuPicture gaussian_blur_gpu(GpuCompositor& gpu, const GpuPicture& picture, float sigma) {
    if (picture.width == 0 || picture.height == 0 || !(sigma >= 0.3f)) return picture;
    if (sigma <= 8.0f) {
        // The kernel reaches three sigmas, rounded up: sigma 2.5 gives r = 8.
        const float r = std::ceil(3.0f * sigma);
        const Vec4 across[] = {{sigma, r, 1, 0}}, down[] = {{sigma, r, 0, 1}};
        const GpuPicture rows = gpu.run_pass("fs_gauss", picture.width, picture.height, {picture}, across);
        return gpu.run_pass("fs_gauss", picture.width, picture.height, {rows}, down);
    }
    GpuPicture result = picture;
    // Each radius blurs both axes, and the next works on that result, so the boxes accumulate.
    for (const std::uint32_t radius : raster_core::gaussian_box_radii(sigma)) {
        if (radius == 0) continue;
        result = gpu.run_box_blur_pass(result, radius, true);
        result = gpu.run_box_blur_pass(result, radius, false);
    }
    return result;
}

}  // namespace compositor
