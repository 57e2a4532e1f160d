/*
 * Pairs a BGRA texture with a read-back buffer large enough for its rows, so that its pixels can
 * reach the CPU. One round is record_readback, submission of the encoder, map_readback, a wait for
 * the done flag, then mapped_rows; the next record_readback unmaps the buffer. Creation checks the
 * limits first and reports refusals as a SharedTextureError.
 */
#include "gpu/shared_texture.hpp"

#include <atomic>
#include <utility>

#include "gpu/bgra_texture.hpp"
#include "gpu/readback.hpp"

namespace gpu {

namespace {

std::atomic<std::uint64_t> next_texture_id{1};

std::string size_text(std::uint32_t width, std::uint32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

std::string SharedTextureError::display() const {
    switch (kind) {
        case Kind::Unsupported: return "shared textures unsupported: " + detail;
        case Kind::ReadBackOnly: return "read back only: " + detail;
        case Kind::TooLarge: return "a " + size_text(width, height) + " shared texture is too large";
        case Kind::Failed: return "shared texture: " + detail;
    }
    return detail;
}

SharedTexture::SharedTexture(const WebGpu& api, Owned<WGPUTexture> texture, Owned<WGPUBuffer> readback,
                             std::uint32_t width, std::uint32_t height, std::uint64_t id)
    : api_(&api), texture_(std::move(texture)), readback_(std::move(readback)), width_(width), height_(height),
      row_pitch_(readback_row_pitch(width)), id_(id) {}

void SharedTexture::record_readback(WGPUCommandEncoder encoder) {
    // A buffer that is still mapped may not be the target of a submitted copy.
    unmap();
    record_texture_readback(*api_, encoder, texture_.get(), width_, height_, readback_.get(), row_pitch_);
}

void SharedTexture::map_readback(std::shared_ptr<FrameDone> done) {
    mapping_ = true;
    mapped_->store(false, std::memory_order_relaxed);
    map_for_reading(*api_, readback_.get(), std::uint64_t(row_pitch_) * height_,
                    [mapped = mapped_, done = std::move(done)](bool succeeded) {
                        // Stored before the done flag, which publishes it.
                        mapped->store(succeeded, std::memory_order_relaxed);
                        done->done.store(true, std::memory_order_release);
                    });
}

const std::uint8_t* SharedTexture::mapped_rows() const {
    // The relaxed load relies on the caller having seen done as true with an acquire load, which
    // makes the callback's store visible. A failed or unfinished mapping gives null.
    if (!mapping_ || !mapped_->load(std::memory_order_relaxed)) return nullptr;
    return static_cast<const std::uint8_t*>(
        api_->buffer_get_const_mapped_range(readback_.get(), 0, std::uint64_t(row_pitch_) * height_));
}

void SharedTexture::unmap() {
    // The flags are cleared as they are tested, so a second call returns at once, and buffer_unmap
    // is reached just when a mapping was asked for and succeeded.
    if (!std::exchange(mapping_, false) || !mapped_->exchange(false, std::memory_order_relaxed)) return;
    api_->buffer_unmap(readback_.get());
}

tl::expected<SharedTexture, SharedTextureError> create_shared_texture(const GpuDevice& device, std::uint32_t width,
                                                                      std::uint32_t height) {
    using Kind = SharedTextureError::Kind;
    if (device.read_back_only())
        return tl::unexpected(SharedTextureError{Kind::ReadBackOnly, *device.read_back_only()});
    // A side of 0 wraps to the largest number and is refused with the sides beyond the limit.
    const std::uint32_t largest = device.limits().maxTextureDimension2D;
    // Subtracting first keeps the limit itself allowed: with a limit of 8192, a side of 8192 gives
    // 8191 and passes, while 8193 gives 8192 and is refused.
    if (width - 1u >= largest || height - 1u >= largest)
        return tl::unexpected(SharedTextureError{Kind::TooLarge, {}, width, height});
    // Widened before the product: a pitch of 65536 and a height of 65536 give 4294967296, which
    // would wrap to 0 in 32 bits.
    const std::uint64_t buffer_bytes = std::uint64_t(readback_row_pitch(width)) * height;
    if (buffer_bytes > device.limits().maxBufferSize)
        return tl::unexpected(
            SharedTextureError{Kind::Failed, "the " + size_text(width, height) + " read-back buffer is too large"});

    // Held across both creations below, so they run with the device's context bound to this
    // thread.
    const DeviceUse use(device);
    const WebGpu& api = device.api();
    Owned<WGPUTexture> texture =
        make_bgra_texture(device, "shared surface", width, height,
                          WGPUTextureUsage_CopySrc | WGPUTextureUsage_CopyDst | WGPUTextureUsage_TextureBinding |
                              WGPUTextureUsage_RenderAttachment);
    if (!texture) return tl::unexpected(SharedTextureError{Kind::Failed, "the device made no texture"});

    Owned<WGPUBuffer> readback = make_readback_buffer(device, buffer_bytes);
    if (!readback) return tl::unexpected(SharedTextureError{Kind::Failed, "the device made no read-back buffer"});
    return SharedTexture(api, std::move(texture), std::move(readback), width, height, next_texture_id.fetch_add(1));
}

}  // namespace gpu
