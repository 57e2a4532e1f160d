/*
 * Records one direction of a box blur as a compute pass; a full blur calls it twice, once per
 * axis. The lines are cut into segments, one per invocation, and the segments are packed into
 * workgroups.
 */
#include <algorithm>

#include "compositor/gpu/gpu_compositor.hpp"

namespace compositor {

namespace {

using gpu::Owned;
using gpu::view_of;

// Output pixels per invocation.
constexpr std::uint32_t kSegment = 128;
// Invocations per workgroup; the group count below is rounded up by it.
constexpr std::uint32_t kWorkgroup = 64;
// WebGPU's default limit on workgroups in one dimension.
constexpr std::uint64_t kMostGroups = 65535;

}  // namespace

GpuPicture GpuCompositor::run_box_blur_pass(const GpuPicture& source, std::uint32_t radius, bool horizontal) {
    device_->expect_use("GpuCompositor::run_box_blur_pass");
    if (!source.texture) return source;
    const std::uint64_t tw = source.texture->width, th = source.texture->height;
    TextureHandle target = take_target(tw, th);
    // The segment length goes to the kernel with the radius, so both sides cut the lines alike.
    const std::uint32_t params[4] = {radius, horizontal ? 1u : 0u, kSegment, 0};
    Owned<WGPUBuffer> uniforms =
        make_buffer("compositor box params", WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst, params, sizeof params);
    WGPUBindGroupEntry entries[3];
    for (WGPUBindGroupEntry& e : entries) e = WGPU_BIND_GROUP_ENTRY_INIT;
    entries[0].binding = 0;
    entries[0].buffer = uniforms.get();
    entries[0].size = sizeof params;
    entries[1].binding = 1;
    entries[1].textureView = source.texture->view.get();
    entries[2].binding = 2;
    entries[2].textureView = target->view.get();
    WGPUBindGroupDescriptor group_desc = WGPU_BIND_GROUP_DESCRIPTOR_INIT;
    group_desc.label = view_of("compositor box blur");
    group_desc.layout = box_group_layout_.get();
    group_desc.entryCount = 3;
    group_desc.entries = entries;
    Owned<WGPUBindGroup> group(api_, api_.device_create_bind_group(device_->device(), &group_desc));

    const std::uint64_t n = horizontal ? tw : th, lines = horizontal ? th : tw;
    // For 1920 by 1080 horizontally: 15 segments a line, 16200 in all, 254 groups.
    const std::uint64_t segments = (n + kSegment - 1) / kSegment;
    const std::uint64_t groups = (segments * lines + kWorkgroup - 1) / kWorkgroup;
    // Past the limit the groups spill into rows of 65535. Rounding gy up can dispatch more groups
    // than there are segments to fill.
    const std::uint64_t gx = groups < 65536 ? groups : kMostGroups;
    const std::uint64_t gy = groups < 65536 ? 1 : (groups + kMostGroups - 1) / kMostGroups;

    WGPUComputePassDescriptor pass_desc = WGPU_COMPUTE_PASS_DESCRIPTOR_INIT;
    pass_desc.label = view_of("box_pass");
    Owned<WGPUComputePassEncoder> pass(api_, api_.command_encoder_begin_compute_pass(encoder(), &pass_desc));
    api_.compute_pass_set_pipeline(pass.get(), box_pipeline_.get());
    api_.compute_pass_set_bind_group(pass.get(), 0, group.get(), 0, nullptr);
    api_.compute_pass_dispatch_workgroups(pass.get(), std::uint32_t(gx), std::uint32_t(gy), 1);
    api_.compute_pass_end(pass.get());
    count_pass();
    // The logical size comes from the source picture, while the target matches its texture, which
    // is what the dispatch covers.
    return GpuPicture{std::move(target), source.width, source.height, source.channels};
}

}  // namespace compositor
