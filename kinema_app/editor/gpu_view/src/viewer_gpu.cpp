// The viewer drawn on the GPU: one render pass of one full-target triangle.

#include "gpu/bgra_texture.hpp"
#include "gpu/full_target_pipeline.hpp"
#include "gpu/library_forms.hpp"
#include "gpu_view/frame_view.hpp"
#include "viewer_params.hpp"
#include "viewer_wgsl.hpp"

namespace kinema_app::editor::gpu_view {

namespace {

using gpu::Owned;
using gpu::view_of;

// Rows are packed without padding, width * 4 bytes each, so `bytes` must hold width * height * 4
// of them. A queue write, unlike a buffer to texture copy, does not need rows aligned to 256
// bytes.
void write_texture(const gpu::GpuDevice& device, WGPUTexture texture, const std::uint8_t* bytes, std::uint32_t width,
                   std::uint32_t height) {
    WGPUTexelCopyTextureInfo dst = WGPU_TEXEL_COPY_TEXTURE_INFO_INIT;
    dst.texture = texture;
    WGPUTexelCopyBufferLayout layout = WGPU_TEXEL_COPY_BUFFER_LAYOUT_INIT;
    layout.bytesPerRow = width * 4;
    layout.rowsPerImage = height;
    const WGPUExtent3D extent{width, height, 1};
    device.api().queue_write_texture(device.queue(), &dst, bytes, std::size_t(width) * height * 4, &layout, &extent);
}

gpu::Owned<WGPUBuffer> params_buffer(const gpu::GpuDevice& device) {
    WGPUBufferDescriptor d = WGPU_BUFFER_DESCRIPTOR_INIT;
    d.label = view_of("viewer params");
    // CopyDst is what allows each draw to write the parameters through the queue.
    d.usage = WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst;
    d.size = sizeof(ViewerParams);
    return {device.api(), device.api().device_create_buffer(device.device(), &d)};
}

}  // namespace

// Brings the texture up to date with the newest usable pixels. The texture is kept while the size
// stays the same and only its content is rewritten; a new size makes a new texture and view.
void FrameView::upload(const gpu::GpuDevice& device, const ViewerFrame& frame) {
    // A copy, because `uploaded_` may be reset below while the old size is still being compared.
    const HeldPixels before = uploaded_ ? uploaded_->held : HeldPixels{};
    const HeldPixels next = next_held_pixels(before, frame);
    const std::uint32_t largest = device.limits().maxTextureDimension2D;
    // Compares the list's address, which is enough because shared pixels are never written again.
    // Redrawing an unchanged frame, as when panning, therefore costs no upload.
    const bool same = next.pixels == before.pixels && next.width == before.width && next.height == before.height;
    // A frame larger than the device allows is skipped, and the texture uploaded before stays in
    // place.
    if (!next.pixels || same || next.width > largest || next.height > largest) return;
    if (!uploaded_ || next.width != before.width || next.height != before.height) {
        // The group refers to the old view. It must go first, because a new view could get the
        // same address and pass for the old one in bind_group.
        bindings_.group.reset();
        uploaded_.reset();
        Uploaded made;
        made.texture = gpu::make_bgra_texture(device, "viewer frame", next.width, next.height,
                                    WGPUTextureUsage_CopyDst | WGPUTextureUsage_TextureBinding);
        made.view = Owned<WGPUTextureView>(device.api(), device.api().texture_create_view(made.texture.get(), nullptr));
        uploaded_ = std::move(made);
    }
    write_texture(device, uploaded_->texture.get(), next.pixels->data(), next.width, next.height);
    uploaded_->held = next;
}

// Keeps one pipeline, for the format last drawn to. Another format rebuilds everything, and going
// back to the earlier one builds it again.
WGPURenderPipeline FrameView::pipeline(const gpu::GpuDevice& device, WGPUTextureFormat format) {
    if (pipeline_ && pipeline_->format == format) return pipeline_->pipeline.get();
    // The cached group was made with the layout about to be replaced.
    bindings_.group.reset();
    const gpu::WebGpu& api = device.api();
    const WGPUDevice d = device.device();
    Pipeline made;
    made.format = format;

    WGPUShaderSourceWGSL source = WGPU_SHADER_SOURCE_WGSL_INIT;
    source.code = view_of(kViewerWgsl);
    WGPUShaderModuleDescriptor module = WGPU_SHADER_MODULE_DESCRIPTOR_INIT;
    module.nextInChain = &source.chain;
    module.label = view_of("viewer");
    made.module = Owned<WGPUShaderModule>(api, api.device_create_shader_module(d, &module));

    gpu::LayoutEntry entries[2];
    entries[0].binding = 0;
    entries[0].visibility = WGPUShaderStage_Fragment;
    // The layout has no sampler, so the texture need not be filterable; blending between texels is
    // left to the shader.
    entries[0].texture.sampleType = WGPUTextureSampleType_UnfilterableFloat;
    entries[0].texture.viewDimension = WGPUTextureViewDimension_2D;
    // The numbers 0 and 2 must agree with the entries in bind_group and with the shader's
    // declarations.
    entries[1].binding = 2;
    entries[1].visibility = WGPUShaderStage_Fragment;
    entries[1].buffer.type = WGPUBufferBindingType_Uniform;
    made.group_layout = gpu::make_bind_group_layout(api, d, "viewer", entries);
    made.layout = gpu::make_pipeline_layout(api, d, "viewer", made.group_layout.get());

    made.pipeline =
        gpu::make_full_target_pipeline(api, d, "viewer", made.layout.get(), made.module.get(), "fs", format);
    pipeline_ = std::move(made);
    return pipeline_->pipeline.get();
}

// Made on first need and then kept, so that a draw without a picture can use the same pipeline and
// bind group layout as any other.
WGPUTextureView FrameView::blank_view(const gpu::GpuDevice& device) {
    if (!bindings_.blank_view) {
        // A new texture holds transparent black.
        bindings_.blank = gpu::make_bgra_texture(device, "viewer blank", 1, 1, WGPUTextureUsage_TextureBinding);
        bindings_.blank_view =
            Owned<WGPUTextureView>(device.api(), device.api().texture_create_view(bindings_.blank.get(), nullptr));
    }
    return bindings_.blank_view.get();
}

// Within the pipeline of the draw, whose layout the group follows.
WGPUBindGroup FrameView::bind_group(const gpu::GpuDevice& device, WGPUTextureView picture) {
    // The view's address is the key. Code that drops a view or the layout must also reset the
    // group, as upload and pipeline do.
    if (bindings_.group && bindings_.group_picture == picture) return bindings_.group.get();
    // Made once and shared by later groups; draw relies on it existing when this method returns.
    if (!bindings_.uniforms) bindings_.uniforms = params_buffer(device);
    WGPUBindGroupEntry entries[2];
    for (WGPUBindGroupEntry& e : entries) e = WGPU_BIND_GROUP_ENTRY_INIT;
    entries[0].binding = 0;
    entries[0].textureView = picture;
    entries[1].binding = 2;
    entries[1].buffer = bindings_.uniforms.get();
    entries[1].size = sizeof(ViewerParams);
    WGPUBindGroupDescriptor group_desc = WGPU_BIND_GROUP_DESCRIPTOR_INIT;
    group_desc.label = view_of("viewer");
    group_desc.layout = pipeline_->group_layout.get();
    group_desc.entryCount = 2;
    group_desc.entries = entries;
    bindings_.group =
        Owned<WGPUBindGroup>(device.api(), device.api().device_create_bind_group(device.device(), &group_desc));
    bindings_.group_picture = picture;
    return bindings_.group.get();
}

void FrameView::draw(const gpu::GpuDevice& device, WGPUCommandEncoder encoder, WGPUTextureView target,
                     const canvas::surface::ViewState& view) {
    device.expect_use("FrameView::draw");
    // Remembered so that the destructor can release the objects within a use of this same device.
    device_ = &device;
    const gpu::WebGpu& api = device.api();
    const std::optional<ViewerFrame> frame = slot_->snapshot();
    if (frame) upload(device, *frame);

    // Must come before bind_group, which reads the layout from `pipeline_` and may only reuse a
    // group that survived this call.
    const WGPURenderPipeline chosen = pipeline(device, view.format);
    // An emptied slot shows the blank while the uploaded texture is kept, so the same pixels can
    // return without another upload. The blank also serves when no frame has been uploaded yet.
    const WGPUTextureView picture = frame && uploaded_ ? uploaded_->view.get() : blank_view(device);
    const WGPUBindGroup group = bind_group(device, picture);
    const ViewerParams params = viewer_params(frame_rect(frame, view), colours_, view);
    // The write takes effect ahead of commands submitted later, not at this point in the encoder.
    // Two draws recorded before one submit would both read the second draw's parameters.
    api.queue_write_buffer(device.queue(), bindings_.uniforms.get(), 0, &params, sizeof params);

    WGPURenderPassColorAttachment colour = WGPU_RENDER_PASS_COLOR_ATTACHMENT_INIT;
    colour.view = target;
    colour.loadOp = WGPULoadOp_Clear;
    colour.storeOp = WGPUStoreOp_Store;
    colour.clearValue = {0, 0, 0, 1};
    WGPURenderPassDescriptor pass_desc = WGPU_RENDER_PASS_DESCRIPTOR_INIT;
    pass_desc.label = view_of("viewer");
    pass_desc.colorAttachmentCount = 1;
    pass_desc.colorAttachments = &colour;
    const Owned<WGPURenderPassEncoder> pass(api, api.command_encoder_begin_render_pass(encoder, &pass_desc));
    api.render_pass_set_pipeline(pass.get(), chosen);
    api.render_pass_set_bind_group(pass.get(), 0, group, 0, nullptr);
    // Three vertices and no vertex buffer.
    api.render_pass_draw(pass.get(), 3, 1, 0, 0);
    // The pass has to end before the caller can finish the encoder or record another pass in it;
    // the handle is released afterwards, on return.
    api.render_pass_end(pass.get());
}

}  // namespace kinema_app::editor::gpu_view
