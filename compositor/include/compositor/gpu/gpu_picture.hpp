#pragma once
// Pictures on the GPU: Rgba16Float textures of linear light with premultiplied alpha.

#include <cstdint>
#include <memory>

#include "gpu/owned.hpp"

namespace compositor {

// One texture of the pool with its default view. Shared by handle; the pool may hand it
// out again once its own handle is the only one left.
struct PooledTexture {
    gpu::Owned<WGPUTexture> texture;
    gpu::Owned<WGPUTextureView> view;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    std::uint64_t bytes() const { return std::uint64_t(width) * height * 8; }
};

using TextureHandle = std::shared_ptr<PooledTexture>;

// The GPU counterpart of a FloatImage. Width and height are the size asked for; the
// texture is smaller only when the device could not hold that size. The channel count
// (1 to 4) only says how the picture reads back: 1 is a coverage held in alpha.
struct GpuPicture {
    TextureHandle texture;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t channels = 4;
};

// A GpuPicture placed in layer space: pixel (x, y) covers origin + (x, y) / scale.
struct PlacedGpuPicture {
    GpuPicture picture;
    double origin_x = 0;
    double origin_y = 0;
    double scale = 1;
};

}  // namespace compositor
