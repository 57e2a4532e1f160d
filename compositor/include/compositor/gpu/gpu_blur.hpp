#pragma once
// The Gaussian blur of a GPU picture, by the CPU blur's rule: nothing below sigma 0.3 or
// for a sigma that is not a number, a direct kernel up to sigma 8, three box blurs above.

#include "compositor/gpu/gpu_compositor.hpp"

namespace compositor {

GpuPicture gaussian_blur_gpu(GpuCompositor& gpu, const GpuPicture& picture, float sigma);

}  // namespace compositor
