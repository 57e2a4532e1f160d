#pragma once
// The GPU drawing state of one render thread: the two WGSL modules of the compositor, their
// binding layouts, the render pipelines (made on first use, one per fragment entry point),
// the texture pool and the open command encoder.
//
// Made whole by `GpuCompositor::create` on the set-up thread, then moved to the render
// thread and used by one thread at a time. Creation, a frame (`render_graph_gpu`), the
// read-back and the release hold the device's use (gpu/device.hpp) themselves; the other
// calls that reach the device run inside one of those or within a use of the caller's own,
// which debug builds check. Every pass draws into a new target from the pool; passes
// collect in one command encoder that is submitted every 256 passes, before an upload and
// at a read-back. Failures the caller must hear of (a picture beyond the
// device's largest texture, a failed read-back, an error of the GPU library) wait as the
// pending error.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compositor/gpu/gpu_picture.hpp"
#include "compositor/gpu/texture_pool.hpp"
#include "gpu/device.hpp"
#include "pictures/float_image.hpp"

namespace compositor {

using Vec4 = std::array<float, 4>;

// The encoder is submitted when this many passes are in it.
constexpr std::size_t kPassesPerSubmit = 256;
// Tables kept by kept_table, at most.
constexpr std::size_t kTablesKept = 16;
using TableId = std::array<std::uint8_t, 32>;

// No picture side beyond this, whatever the device holds.
constexpr std::uint32_t kLargestSide = 16384;

class GpuCompositor {
public:
    // Nothing when the GPU library rejected one of the modules or objects; it has logged why.
    static std::unique_ptr<GpuCompositor> create(std::shared_ptr<const gpu::GpuDevice> device);

    GpuCompositor(const GpuCompositor&) = delete;
    GpuCompositor& operator=(const GpuCompositor&) = delete;
    ~GpuCompositor();

    const gpu::GpuDevice& device() const { return *device_; }
    // The device's largest 2D texture side, at most kLargestSide.
    std::uint32_t max_texture_side() const;
    // The largest table one pass can bind, in bytes.
    std::uint64_t max_table_bytes() const;

    // One pass of a fragment entry point of the kernels module into a new width × height
    // target. Inputs bind as `ta`, `tb`, `tc` (at least one; the placeholder stands in for
    // the missing ones), params fill the uniform block from v[0] (at most 16), `table`
    // binds at 4 (the empty table when null). The result has the first input's channels.
    GpuPicture run_pass(std::string_view entry_point, std::uint64_t width, std::uint64_t height,
                        std::initializer_list<GpuPicture> inputs, std::span<const Vec4> params = {},
                        WGPUBuffer table = nullptr);

    // A free pool texture of this size (each side clamped to 1..max_texture_side(); a side
    // beyond the device becomes the pending error).
    TextureHandle take_target(std::uint64_t width, std::uint64_t height);

    // A four-channel picture cleared to `colour` (premultiplied linear RGBA).
    GpuPicture new_filled_target(std::uint64_t width, std::uint64_t height, const Vec4& colour);

    // The picture in a pool texture as half floats; one channel reads as (v, v, v, v), two
    // as (g, g, g, a), three get alpha 1. Submits the passes recorded before it first.
    GpuPicture upload_picture(const pictures::FloatImage& picture);

    // The picture's pixels, with its channel count, after everything recorded so far has
    // run. A failed read-back leaves zeros and becomes the pending error; a size beyond the
    // largest picture (16384 × 16384 × 4 samples) reads as a picture of no pixels.
    pictures::FloatImage download_frame(const GpuPicture& picture);

    // One box pass of `radius` along rows (horizontal) or columns, into a new picture of
    // the same size.
    GpuPicture run_box_blur_pass(const GpuPicture& source, std::uint32_t radius, bool horizontal);

    // A read-only storage buffer holding `values`, for a pass's table.
    gpu::Owned<WGPUBuffer> make_table(std::span<const float> values);

    // The table kept under `id`, made from `build()` on a miss; a miss while kTablesKept
    // tables are kept drops them all first.
    WGPUBuffer kept_table(const TableId& id, const std::function<std::vector<float>()>& build);
    std::size_t kept_table_count() const { return kept_tables_.size(); }

    void submit_pending_gpu_commands();

    // The first failure since the last call: the compositor's own, else an error the GPU
    // library reported for the device. Both are emptied.
    [[nodiscard]] std::optional<std::string> take_pending_error();

    std::size_t pipeline_count() const { return pipelines_.size(); }
    std::size_t pass_count() const { return pass_count_; }
    const TexturePool& pool() const { return pool_; }
    // The bytes the upload buffer holds between uploads.
    std::size_t upload_buffer_bytes() const { return staging_.capacity() * sizeof(std::uint16_t); }

private:
    explicit GpuCompositor(std::shared_ptr<const gpu::GpuDevice> device);

    WGPURenderPipeline pipeline(std::string_view entry_point);
    WGPUCommandEncoder encoder();
    void count_pass();
    void set_pending(std::string text);
    gpu::Owned<WGPUBuffer> make_buffer(const char* label, WGPUBufferUsage usage, const void* data, std::uint64_t size);

    std::shared_ptr<const gpu::GpuDevice> device_;
    // Held from the destructor while the members below go.
    std::optional<gpu::DeviceUse> closing_;
    const gpu::WebGpu& api_;
    gpu::Owned<WGPUShaderModule> kernels_module_;
    gpu::Owned<WGPUBindGroupLayout> kernels_group_layout_;
    gpu::Owned<WGPUPipelineLayout> kernels_layout_;
    gpu::Owned<WGPUShaderModule> box_module_;
    gpu::Owned<WGPUBindGroupLayout> box_group_layout_;
    gpu::Owned<WGPUPipelineLayout> box_layout_;
    gpu::Owned<WGPUComputePipeline> box_pipeline_;
    TextureHandle placeholder_;
    gpu::Owned<WGPUBuffer> empty_table_;
    std::vector<std::pair<std::string, gpu::Owned<WGPURenderPipeline>>> pipelines_;
    std::vector<std::pair<TableId, gpu::Owned<WGPUBuffer>>> kept_tables_;
    TexturePool pool_;
    gpu::Owned<WGPUCommandEncoder> encoder_;
    std::size_t pass_count_ = 0;
    std::optional<std::string> pending_error_;
    std::vector<std::uint16_t> staging_;
};

}  // namespace compositor
