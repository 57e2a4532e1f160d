/*
 * Moves pictures between float samples in memory and RGBA half-float textures. An upload converts
 * into a reused staging vector and writes it through the queue; a download copies the texture in
 * groups of rows into a mappable buffer, waits for the map and converts back. Both submit the
 * recorded passes first or along the way, because order on the queue decides what a texture holds.
 * Failures of the read-back are logged and left as a pending error.
 */
#include <algorithm>
#include <chrono>
#include <cstring>

#include "compositor/gpu/gpu_compositor.hpp"
#include "gpu/callback_state.hpp"
#include "gpu/log.hpp"
#include "gpu/readback.hpp"
#include "picture_size.hpp"
#include "pictures/half_float.hpp"
#include "platform/parallel_rows.hpp"

namespace compositor {

namespace {

using gpu::Owned;

// A read-back waits this long for the work before it; llvmpipe needs seconds for big frames.
constexpr std::chrono::milliseconds kReadBackLimit{60000};
// Upper bound for the download buffer, 64 MiB; larger frames are read in several rounds through
// the same buffer.
constexpr std::uint64_t kLargestStaging = 64ull << 20;
// The upload buffer kept between uploads: a 1920 × 1080 picture's half floats fit.
constexpr std::size_t kKeptUploadBytes = 16u << 20;
constexpr const char* kReadBackFailed = "reading a frame back from the graphics card failed";

struct MapAnswer {
    // Starts as an error, so a callback that has not run cannot be taken for success.
    WGPUMapAsyncStatus status = WGPUMapAsyncStatus_Error;
};

// Runs with the state that share_with_callback was given in download_frame, so the type named here
// must match the one shared there.
void on_mapped(WGPUMapAsyncStatus status, WGPUStringView, void* state, void*) {
    gpu::callback_state<MapAnswer>(state)->status = status;
}

std::uint16_t half_bits(float v) { return pictures::float_to_half(v).bits; }

float from_half(std::uint16_t bits) { return pictures::half_to_float(pictures::Half{bits}); }

// The texel of sample `s` (c samples a pixel) as RGBA.
void texel_of(const float* s, std::size_t c, std::uint16_t* out) {
    switch (c) {
        case 1:
            // A single sample fills all four channels, and samples_of reads it back from alpha.
            for (int k = 0; k < 4; ++k) out[k] = half_bits(s[0]);
            return;
        case 2:
            out[0] = out[1] = out[2] = half_bits(s[0]);
            out[3] = half_bits(s[1]);
            return;
        case 3:
            for (int k = 0; k < 3; ++k) out[k] = half_bits(s[k]);
            out[3] = half_bits(1.0f);
            return;
        default:
            // With more than four channels the first four are kept; the caller still steps by the
            // full channel count.
            for (int k = 0; k < 4; ++k) out[k] = half_bits(s[k]);
    }
}

// The samples of a texel for a picture of c channels.
void samples_of(const std::uint16_t* texel, std::size_t c, float* out) {
    switch (c) {
        // Alpha stands for a one-channel picture, so a pass that produces one must leave its value
        // there.
        case 1: out[0] = from_half(texel[3]); return;
        case 2:
            out[0] = from_half(texel[0]);
            out[1] = from_half(texel[3]);
            return;
        case 3:
            for (int k = 0; k < 3; ++k) out[k] = from_half(texel[k]);
            return;
        default:
            for (int k = 0; k < 4; ++k) out[k] = from_half(texel[k]);
    }
}

}  // namespace

GpuPicture GpuCompositor::upload_picture(const pictures::FloatImage& picture) {
    device_->expect_use("GpuCompositor::upload_picture");
    // A queue write takes effect ahead of commands submitted later. Recorded passes may still use
    // a texture the pool is about to hand out again, so they have to go to the queue before it is
    // overwritten.
    submit_pending_gpu_commands();
    TextureHandle target = take_target(picture.width, picture.height);
    const std::size_t c = std::max<std::size_t>(picture.channels, 1);
    GpuPicture result{target, picture.width, picture.height, c};
    if (picture.width == 0 || picture.height == 0) return result;
    // A picture whose samples do not match its size is drawn transparent, not read past its end.
    const bool whole = picture.samples.size() >= picture.width * picture.height * c;
    // The texture can be smaller than the picture when a side passed the device limit. The loops
    // then keep the top left part, stepping by picture.width in the source and tw in the staging
    // data.
    const std::size_t tw = target->width, th = target->height;
    // Refilling with zeros also gives the transparent result when the samples are too few.
    staging_.assign(tw * th * 4, 0);
    if (whole) {
        platform::parallel_rows(th, [&](std::size_t first, std::size_t last) {
            for (std::size_t y = first; y < last; ++y)
                for (std::size_t x = 0; x < tw; ++x)
                    texel_of(picture.samples.data() + (y * picture.width + x) * c, c,
                             staging_.data() + (y * tw + x) * 4);
        });
    }
    WGPUTexelCopyTextureInfo dst = WGPU_TEXEL_COPY_TEXTURE_INFO_INIT;
    dst.texture = target->texture.get();
    WGPUTexelCopyBufferLayout layout = WGPU_TEXEL_COPY_BUFFER_LAYOUT_INIT;
    // Four half floats make 8 bytes a texel. A queue write needs no 256-byte row alignment, unlike
    // the copy in download_frame, so rows are packed tightly.
    layout.bytesPerRow = std::uint32_t(tw * 8);
    layout.rowsPerImage = std::uint32_t(th);
    const WGPUExtent3D extent{std::uint32_t(tw), std::uint32_t(th), 1};
    api_.queue_write_texture(device_->queue(), &dst, staging_.data(), staging_.size() * 2, &layout, &extent);
    // The queue has its own copy: a bigger buffer than the kept size is given back.
    if (staging_.capacity() * sizeof(std::uint16_t) > kKeptUploadBytes) std::vector<std::uint16_t>().swap(staging_);
    return result;
}

pictures::FloatImage GpuCompositor::download_frame(const GpuPicture& picture) {
    const gpu::DeviceUse use(*device_);
    const std::size_t w = picture.width, h = picture.height, c = std::max<std::size_t>(picture.channels, 1);
    // Beyond the largest picture there is nothing to read into; the target already reported it.
    if (!pictures::fits_sample_limit(w, h, c)) {
        // Nothing is read on this path, but the recorded passes still go out, as they do on the
        // normal one.
        submit_pending_gpu_commands();
        return pictures::FloatImage{{}, 0, 0, c};
    }
    pictures::FloatImage out = pictures::new_float_image(w, h, c, 0.0f);
    if (w == 0 || h == 0 || !picture.texture) {
        submit_pending_gpu_commands();
        return out;
    }
    const std::size_t tw = picture.texture->width, th = picture.texture->height;
    // WebGPU wants a multiple of 256 bytes per row in texture-to-buffer copies, so a row may end
    // in padding: 100 texels are 800 bytes and take 1024. Rows below are therefore stepped by
    // row_bytes, not by tw * 8.
    const std::uint64_t row_bytes = gpu::copy_row_bytes(tw * 8);
    const std::size_t rows = std::min(h, th);
    const std::uint64_t limit = std::min<std::uint64_t>(device_->limits().maxBufferSize, kLargestStaging);
    // At least one row, since a chunk of 0 would keep the loop from advancing. At 4096 texels a
    // row is 32768 bytes, so 64 MiB holds 2048 rows if the device allows a buffer that large.
    const std::size_t chunk = row_bytes > limit ? 1 : std::size_t(std::min<std::uint64_t>(limit / row_bytes, rows));
    Owned<WGPUBuffer> staging = make_buffer("compositor download", WGPUBufferUsage_MapRead | WGPUBufferUsage_CopyDst,
                                            nullptr, chunk * row_bytes);
    // Pixels of the picture beyond the texture keep the 0 they were created with.
    const std::size_t columns = std::min(w, tw);
    for (std::size_t r0 = 0; r0 < rows; r0 += chunk) {
        const std::size_t k = std::min(chunk, rows - r0);
        WGPUTexelCopyTextureInfo src = WGPU_TEXEL_COPY_TEXTURE_INFO_INIT;
        src.texture = picture.texture->texture.get();
        src.origin = {0, std::uint32_t(r0), 0};
        WGPUTexelCopyBufferInfo dst = WGPU_TEXEL_COPY_BUFFER_INFO_INIT;
        dst.buffer = staging.get();
        dst.layout.bytesPerRow = std::uint32_t(row_bytes);
        dst.layout.rowsPerImage = std::uint32_t(k);
        const WGPUExtent3D extent{std::uint32_t(tw), std::uint32_t(k), 1};
        api_.command_encoder_copy_texture_to_buffer(encoder(), &src, &dst, &extent);
        // The copy has to be on the queue before the map is requested, as the map waits for
        // submitted work. The first round also sends the passes that draw the picture.
        submit_pending_gpu_commands();

        // Shared and not a plain local, because a wait that runs out lets this function return
        // while the callback is still outstanding.
        auto answer = std::make_shared<MapAnswer>();
        WGPUBufferMapCallbackInfo callback = WGPU_BUFFER_MAP_CALLBACK_INFO_INIT;
        callback.mode = WGPUCallbackMode_WaitAnyOnly;
        callback.callback = on_mapped;
        callback.userdata1 = gpu::share_with_callback(answer);
        const std::uint64_t bytes = k * row_bytes;
        const gpu::WaitResult waited =
            device_->wait(api_.buffer_map_async(staging.get(), WGPUMapMode_Read, 0, bytes, callback), kReadBackLimit);
        const void* mapped = waited == gpu::WaitResult::Done && answer->status == WGPUMapAsyncStatus_Success
                                 ? api_.buffer_get_const_mapped_range(staging.get(), 0, bytes)
                                 : nullptr;
        if (mapped == nullptr) {
            gpu::log(gpu::LogLevel::Error, "compositor::gpu", std::string("compositor: ") + kReadBackFailed);
            set_pending(kReadBackFailed);
            // Rows from earlier rounds stay in the result and the rest remain 0.
            return out;
        }
        const auto* base = static_cast<const std::uint8_t*>(mapped);
        platform::parallel_rows(k, [&](std::size_t first, std::size_t last) {
            std::uint16_t texel[4];
            for (std::size_t y = first; y < last; ++y) {
                const std::uint8_t* row = base + y * row_bytes;
                float* dst_row = out.samples.data() + (r0 + y) * w * c;
                for (std::size_t x = 0; x < columns; ++x) {
                    // Copied out bytewise, so the mapped bytes are not read through a pointer of
                    // another type.
                    std::memcpy(texel, row + x * 8, 8);
                    samples_of(texel, c, dst_row + x * c);
                }
            }
        });
        // The buffer must be unmapped before the next round submits a copy into it.
        api_.buffer_unmap(staging.get());
    }
    return out;
}

}  // namespace compositor
