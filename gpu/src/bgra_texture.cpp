/*
 * Makes a plain 2D BGRA8 texture with one layer, one mip level and one sample; the caller picks
 * the size and usage, and the returned Owned holds the handle.
 */
#include "gpu/bgra_texture.hpp"

namespace gpu {

Owned<WGPUTexture> make_bgra_texture(const GpuDevice& device, std::string_view label, std::uint32_t width,
                                     std::uint32_t height, WGPUTextureUsage usage) {
    WGPUTextureDescriptor d = WGPU_TEXTURE_DESCRIPTOR_INIT;
    d.label = view_of(label);
    d.usage = usage;
    d.dimension = WGPUTextureDimension_2D;
    d.size = {width, height, 1};
    d.format = WGPUTextureFormat_BGRA8Unorm;
    d.mipLevelCount = 1;
    d.sampleCount = 1;
    return {device.api(), device.api().device_create_texture(device.device(), &d)};
}

}  // namespace gpu
