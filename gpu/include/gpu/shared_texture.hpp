#pragma once
// A presentation target that the window can show: an 8-bit BGRA texture (sRGB-encoded
// colour) drawn on the GPU, with a mappable buffer of its size into which each drawing is
// copied, so that the finished picture reaches main memory without a wait.
//
// A `SharedTexture` is owned by one ring slot; release it (destroy it) within a use of its
// device.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "gpu/device.hpp"
#include "gpu/frame_ring.hpp"
#include "gpu/owned.hpp"
#include "platform/expected.hpp"

namespace gpu {

struct [[nodiscard]] SharedTextureError {
    enum class Kind { Unsupported, ReadBackOnly, TooLarge, Failed };

    Kind kind = Kind::Failed;
    // Unsupported and Failed: what went wrong; ReadBackOnly: the device's reason.
    std::string detail;
    // TooLarge: the size asked for.
    std::uint32_t width = 0, height = 0;

    std::string display() const;
};

class SharedTexture {
public:
    SharedTexture(const WebGpu& api, Owned<WGPUTexture> texture, Owned<WGPUBuffer> readback, std::uint32_t width,
                  std::uint32_t height, std::uint64_t id);

    // Label "shared surface"; copy source and destination, texture binding, render attachment.
    WGPUTexture texture() const { return texture_.get(); }
    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }
    // Bytes from one row of the read-back buffer to the next.
    std::uint32_t row_pitch() const { return row_pitch_; }
    // Unique in the process, from 1.
    std::uint64_t id() const { return id_; }

    // Records the copy of the texture into its read-back buffer, after the drawing and in
    // the same encoder, giving back a mapping still held (a frame never shown keeps its
    // own). Within a use.
    void record_readback(WGPUCommandEncoder encoder);
    // After the submission: asks for the read-back buffer to be mapped; `done` is set once
    // the mapping has completed or failed. Within a use.
    void map_readback(std::shared_ptr<FrameDone> done);
    // The mapped rows, `row_pitch` bytes apart, `height` of them; null unless the mapping
    // succeeded (read once `done` is set).
    const std::uint8_t* mapped_rows() const;
    // Gives the mapping back (the buffer can take the next copy); nothing when not mapped.
    // Within a use.
    void unmap();

private:
    const WebGpu* api_;
    Owned<WGPUTexture> texture_;
    Owned<WGPUBuffer> readback_;
    std::uint32_t width_, height_, row_pitch_;
    std::uint64_t id_;
    // A mapping was asked for and not given back.
    bool mapping_ = false;
    // Whether that mapping succeeded; written by its callback before the done flag.
    std::shared_ptr<std::atomic<bool>> mapped_ = std::make_shared<std::atomic<bool>>(false);
};

// A `width` × `height` shared texture on `device`, or why there can be none: a device that
// must read back, a side of 0 or beyond the device's largest 2D texture, or a read-back
// buffer beyond its largest buffer. Within a use or not (it takes one).
[[nodiscard]] tl::expected<SharedTexture, SharedTextureError> create_shared_texture(const GpuDevice& device,
                                                                                    std::uint32_t width,
                                                                                    std::uint32_t height);

}  // namespace gpu
