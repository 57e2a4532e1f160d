#pragma once
// The steps the effect recipes share: one pass over the picture, a pass over the picture
// and a blurred copy, and numbers carried to the kernels as the bits of a float.

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

#include "compositor/gpu/gpu_blur.hpp"
#include "compositor/gpu/gpu_compositor.hpp"

namespace compositor {

inline float u32_bits(std::uint32_t v) { return std::bit_cast<float>(v); }
inline float i32_bits(std::int32_t v) { return std::bit_cast<float>(v); }

inline GpuPicture one_pass(GpuCompositor& gpu, std::string_view entry, const GpuPicture& picture,
                           std::span<const Vec4> params, WGPUBuffer table = nullptr) {
    return gpu.run_pass(entry, picture.width, picture.height, {picture}, params, table);
}

// `entry` over the picture and `source` blurred by sigma.
inline GpuPicture with_blurred(GpuCompositor& gpu, std::string_view entry, const GpuPicture& picture,
                               const GpuPicture& source, float sigma, std::span<const Vec4> params) {
    const GpuPicture soft = gaussian_blur_gpu(gpu, source, sigma);
    return gpu.run_pass(entry, picture.width, picture.height, {picture, soft}, params);
}

}  // namespace compositor
