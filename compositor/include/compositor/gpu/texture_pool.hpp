#pragma once
// Reusable target textures of the GPU compositor, oldest first. A texture is free when
// the pool holds its only handle. Used by the render thread alone.

#include <cstdint>
#include <functional>
#include <vector>

#include "compositor/gpu/gpu_picture.hpp"

namespace compositor {

// Free textures beyond this many bytes in all are released before a new one is made.
constexpr std::uint64_t kIdlePoolBytes = 536870912;

class TexturePool {
public:
    using Make = std::function<TextureHandle(std::uint32_t width, std::uint32_t height)>;

    // The first free texture of exactly this size; otherwise, after releasing free ones
    // from the oldest while the free bytes exceed kIdlePoolBytes, a new one from `make`,
    // appended to the pool.
    TextureHandle take(std::uint32_t width, std::uint32_t height, const Make& make);

    std::uint64_t idle_bytes() const;
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<TextureHandle> entries_;
};

}  // namespace compositor
