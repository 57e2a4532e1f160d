#pragma once
// Reading an 8-bit BGRA texture back to main memory without waiting: the copy into a
// mappable buffer is recorded in the drawing's own encoder, and the buffer's mapping is
// asked for after the submission; a callback says when it has completed.

#include <cstdint>
#include <functional>
#include <string>

#include <webgpu.h>

#include "gpu/device.hpp"
#include "gpu/owned.hpp"
#include "gpu/webgpu_api.hpp"

namespace gpu {

struct [[nodiscard]] ReadbackError {
    enum class Kind { Unsupported, Failed };

    Kind kind = Kind::Failed;
    // The format that cannot be read back, for Unsupported.
    WGPUTextureFormat format = WGPUTextureFormat_Undefined;
    // What failed, for Failed.
    std::string detail;

    std::string display() const;
};

// The format's name as messages show it ("Bgra8Unorm", "Rgba32Float").
std::string texture_format_name(WGPUTextureFormat format);

// A row of `bytes` in a buffer a texture is copied into, rounded up to the copy alignment
// of 256.
constexpr std::uint64_t copy_row_bytes(std::uint64_t bytes) { return (bytes + 255) / 256 * 256; }

// Bytes per buffer row for a BGRA texture `width` pixels wide: 4 per pixel, aligned.
constexpr std::uint32_t readback_row_pitch(std::uint32_t width) {
    return std::uint32_t(copy_row_bytes(std::uint64_t(width) * 4));
}

// A buffer of `size` bytes that a texture is copied into and that is mapped for reading,
// labelled "readback". Within a use of the device.
Owned<WGPUBuffer> make_readback_buffer(const GpuDevice& device, std::uint64_t size);

// Records the copy of the whole `width` × `height` texture into `buffer`, rows `row_pitch`
// bytes apart. Within a use of the device.
void record_texture_readback(const WebGpu& api, WGPUCommandEncoder encoder, WGPUTexture texture,
                             std::uint32_t width, std::uint32_t height, WGPUBuffer buffer, std::uint32_t row_pitch);

// Asks for the first `size` bytes of `buffer` to be mapped for reading; `completed` runs
// once, with whether they were mapped, from the device's event processing (on whatever
// thread polls it). Within a use of the device.
void map_for_reading(const WebGpu& api, WGPUBuffer buffer, std::uint64_t size,
                     std::function<void(bool mapped)> completed);

}  // namespace gpu
