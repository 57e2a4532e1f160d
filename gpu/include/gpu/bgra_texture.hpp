#pragma once
// The 8-bit BGRA textures that frames are drawn into and uploaded to: 2D, one mip level,
// one sample. Within a use of the device.

#include <cstdint>
#include <string_view>

#include "gpu/device.hpp"
#include "gpu/owned.hpp"

namespace gpu {

Owned<WGPUTexture> make_bgra_texture(const GpuDevice& device, std::string_view label, std::uint32_t width,
                                     std::uint32_t height, WGPUTextureUsage usage);

}  // namespace gpu
