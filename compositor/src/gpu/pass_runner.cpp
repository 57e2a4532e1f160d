/*
 * Records render passes into one shared command encoder and hands them to the queue in batches. A
 * pass takes a target from the texture pool, binds its inputs, draws and is counted; the count
 * triggers a submit once it reaches the batch limit. The encoder is opened on first use and given
 * up at submit, so code that needs the results on the queue has to submit first.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "compositor/gpu/gpu_compositor.hpp"
#include "gpu/full_target_pipeline.hpp"
#include "gpu/log.hpp"

namespace compositor {

namespace {

using gpu::Owned;
using gpu::view_of;

// Rows of four floats in the uniform block. Parameters past the sixteenth row are dropped by
// run_pass.
constexpr std::size_t kParamRows = 16;

// A missing picture, or one without a texture, is replaced by the placeholder, so the bind group
// has a view for each texture slot.
WGPUTextureView view_or(const GpuPicture* picture, const TextureHandle& placeholder) {
    return picture != nullptr && picture->texture ? picture->texture->view.get() : placeholder->view.get();
}

}  // namespace

// Pipelines are made on first request and found again by a linear search on the name. The returned
// handle stays owned by pipelines_, so callers must not release it.
WGPURenderPipeline GpuCompositor::pipeline(std::string_view entry_point) {
    for (const auto& [name, made] : pipelines_)
        if (name == entry_point) return made.get();
    pipelines_.emplace_back(std::string(entry_point),
                            gpu::make_full_target_pipeline(api_, device_->device(), entry_point, kernels_layout_.get(),
                                                           kernels_module_.get(), entry_point,
                                                           WGPUTextureFormat_RGBA16Float));
    return pipelines_.back().second.get();
}

WGPUCommandEncoder GpuCompositor::encoder() {
    if (!encoder_) {
        WGPUCommandEncoderDescriptor d = WGPU_COMMAND_ENCODER_DESCRIPTOR_INIT;
        d.label = view_of("compositor");
        encoder_ = Owned<WGPUCommandEncoder>(api_, api_.device_create_command_encoder(device_->device(), &d));
    }
    return encoder_.get();
}

// Call this after the render pass has ended: it may finish the encoder, and WebGPU rejects
// finishing an encoder while a pass is open on it.
void GpuCompositor::count_pass() {
    if (++pass_count_ >= kPassesPerSubmit) submit_pending_gpu_commands();
}

void GpuCompositor::submit_pending_gpu_commands() {
    device_->expect_use("GpuCompositor::submit_pending_gpu_commands");
    // Reset even when no encoder is open, so a new batch starts counting from zero.
    pass_count_ = 0;
    if (!encoder_) return;
    // Taking the encoder out of the member makes the next encoder() call open a fresh one; a
    // finished encoder cannot record again.
    Owned<WGPUCommandEncoder> open = std::move(encoder_);
    Owned<WGPUCommandBuffer> commands(api_, api_.command_encoder_finish(open.get(), nullptr));
    const WGPUCommandBuffer list = commands.get();
    api_.queue_submit(device_->queue(), 1, &list);
}

TextureHandle GpuCompositor::take_target(std::uint64_t width, std::uint64_t height) {
    device_->expect_use("GpuCompositor::take_target");
    const std::uint32_t most = max_texture_side();
    // A side of 0 becomes 1, since WebGPU has no empty textures, and a side above the device limit
    // becomes that limit.
    const auto side = [&](std::uint64_t v) { return std::uint32_t(std::clamp<std::uint64_t>(v, 1, most)); };
    // An oversized request is reported but still gets a texture. With a limit of 8192, a 10000 x
    // 100 request yields 8192 x 100, so callers must take the real size from the handle and not
    // from their own arguments.
    if (width > most || height > most) {
        const std::string text = "a " + std::to_string(width) + " x " + std::to_string(height) +
                                 " image is larger than this graphics card holds";
        gpu::log(gpu::LogLevel::Error, "compositor::gpu", "compositor: " + text);
        set_pending(text);
    }
    return pool_.take(side(width), side(height), [this](std::uint32_t w, std::uint32_t h) {
        WGPUTextureDescriptor d = WGPU_TEXTURE_DESCRIPTOR_INIT;
        d.label = view_of("compositor image");
        // Pool textures are handed from one use to another, so they carry the usages for
        // rendering, sampling, uploads and read-backs alike.
        d.usage = WGPUTextureUsage_CopySrc | WGPUTextureUsage_CopyDst | WGPUTextureUsage_TextureBinding |
                  WGPUTextureUsage_StorageBinding | WGPUTextureUsage_RenderAttachment;
        d.dimension = WGPUTextureDimension_2D;
        d.size = {w, h, 1};
        d.format = WGPUTextureFormat_RGBA16Float;
        auto made = std::make_shared<PooledTexture>();
        made->texture = Owned<WGPUTexture>(api_, api_.device_create_texture(device_->device(), &d));
        made->view = Owned<WGPUTextureView>(api_, api_.texture_create_view(made->texture.get(), nullptr));
        made->width = w;
        made->height = h;
        return made;
    });
}

// Draws one kernel over a new target. Uniforms are at binding 0, up to three input textures at 1
// to 3 and the table buffer at 4; inputs past the third are not bound. The draw is only recorded
// here, and WebGPU keeps the objects its commands refer to alive, so the local buffer and bind
// group may go before the submit.
GpuPicture GpuCompositor::run_pass(std::string_view entry_point, std::uint64_t width, std::uint64_t height,
                                   std::initializer_list<GpuPicture> inputs, std::span<const Vec4> params,
                                   WGPUBuffer table) {
    device_->expect_use("GpuCompositor::run_pass");
    const WGPURenderPipeline chosen = pipeline(entry_point);
    TextureHandle target = take_target(width, height);
    const GpuPicture* in = inputs.begin();
    const std::size_t given = inputs.size();

    // Zeroed first, so rows the caller did not give read as 0 in the shader.
    std::array<float, kParamRows * 4> block{};
    const std::size_t rows = std::min(params.size(), kParamRows);
    if (rows > 0) std::memcpy(block.data(), params.data(), rows * sizeof(Vec4));
    Owned<WGPUBuffer> uniforms =
        make_buffer("compositor params", WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst, block.data(), sizeof block);

    WGPUBindGroupEntry entries[5];
    for (WGPUBindGroupEntry& e : entries) e = WGPU_BIND_GROUP_ENTRY_INIT;
    entries[0].binding = 0;
    entries[0].buffer = uniforms.get();
    entries[0].size = sizeof block;
    for (std::uint32_t i = 0; i < 3; ++i) {
        entries[i + 1].binding = i + 1;
        entries[i + 1].textureView = view_or(i < given ? in + i : nullptr, placeholder_);
    }
    entries[4].binding = 4;
    // The group layout expects a buffer here even for kernels called without a table.
    entries[4].buffer = table != nullptr ? table : empty_table_.get();
    WGPUBindGroupDescriptor group_desc = WGPU_BIND_GROUP_DESCRIPTOR_INIT;
    group_desc.label = view_of(entry_point);
    group_desc.layout = kernels_group_layout_.get();
    group_desc.entryCount = 5;
    group_desc.entries = entries;
    Owned<WGPUBindGroup> group(api_, api_.device_create_bind_group(device_->device(), &group_desc));

    WGPURenderPassColorAttachment colour = WGPU_RENDER_PASS_COLOR_ATTACHMENT_INIT;
    colour.view = target->view.get();
    colour.loadOp = WGPULoadOp_Clear;
    colour.storeOp = WGPUStoreOp_Store;
    colour.clearValue = {0, 0, 0, 0};
    WGPURenderPassDescriptor pass_desc = WGPU_RENDER_PASS_DESCRIPTOR_INIT;
    pass_desc.label = view_of(entry_point);
    pass_desc.colorAttachmentCount = 1;
    pass_desc.colorAttachments = &colour;
    Owned<WGPURenderPassEncoder> pass(api_, api_.command_encoder_begin_render_pass(encoder(), &pass_desc));
    api_.render_pass_set_pipeline(pass.get(), chosen);
    api_.render_pass_set_bind_group(pass.get(), 0, group.get(), 0, nullptr);
    // Three vertices with no vertex buffer bound: the positions have to come from the shader.
    api_.render_pass_draw(pass.get(), 3, 1, 0, 0);
    api_.render_pass_end(pass.get());
    count_pass();
    // The result takes its channel count from the first input, or four when there is none. Width
    // and height are the requested ones, which can exceed the texture's.
    const std::uint64_t channels = given > 0 ? in[0].channels : 4;
    return GpuPicture{std::move(target), width, height, channels};
}

// The clear at the start of the pass does all the work, so no pipeline is set and nothing is
// drawn. It still counts towards the batch like any other pass.
GpuPicture GpuCompositor::new_filled_target(std::uint64_t width, std::uint64_t height, const Vec4& colour) {
    device_->expect_use("GpuCompositor::new_filled_target");
    TextureHandle target = take_target(width, height);
    WGPURenderPassColorAttachment clear = WGPU_RENDER_PASS_COLOR_ATTACHMENT_INIT;
    clear.view = target->view.get();
    clear.loadOp = WGPULoadOp_Clear;
    clear.storeOp = WGPUStoreOp_Store;
    clear.clearValue = {colour[0], colour[1], colour[2], colour[3]};
    WGPURenderPassDescriptor d = WGPU_RENDER_PASS_DESCRIPTOR_INIT;
    d.label = view_of("compositor blank");
    d.colorAttachmentCount = 1;
    d.colorAttachments = &clear;
    Owned<WGPURenderPassEncoder> pass(api_, api_.command_encoder_begin_render_pass(encoder(), &d));
    api_.render_pass_end(pass.get());
    count_pass();
    return GpuPicture{std::move(target), width, height, 4};
}

}  // namespace compositor
