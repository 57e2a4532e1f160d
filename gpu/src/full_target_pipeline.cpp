/*
 * Builds a render pipeline that draws triangles into one colour target of the given format, with
 * the vertex and fragment stages in the same module.
 */
#include "gpu/full_target_pipeline.hpp"

namespace gpu {

Owned<WGPURenderPipeline> make_full_target_pipeline(const WebGpu& api, WGPUDevice device, std::string_view label,
                                                    WGPUPipelineLayout layout, WGPUShaderModule module,
                                                    std::string_view fragment_entry, WGPUTextureFormat format) {
    WGPUColorTargetState target = WGPU_COLOR_TARGET_STATE_INIT;
    // No blend state is set, so fragment output replaces what the target holds.
    target.format = format;
    target.writeMask = WGPUColorWriteMask_All;
    WGPUFragmentState fragment = WGPU_FRAGMENT_STATE_INIT;
    fragment.module = module;
    fragment.entryPoint = view_of(fragment_entry);
    fragment.targetCount = 1;
    fragment.targets = &target;
    WGPURenderPipelineDescriptor d = WGPU_RENDER_PIPELINE_DESCRIPTOR_INIT;
    d.label = view_of(label);
    d.layout = layout;
    d.vertex.module = module;
    // The module must have a vertex entry point named vs, which has to work out its own positions,
    // as no vertex buffers are set up.
    d.vertex.entryPoint = view_of("vs");
    d.primitive.topology = WGPUPrimitiveTopology_TriangleList;
    d.primitive.frontFace = WGPUFrontFace_CCW;
    d.primitive.cullMode = WGPUCullMode_None;
    d.multisample.count = 1;
    d.multisample.mask = 0xFFFFFFFFu;
    d.fragment = &fragment;
    return {api, api.device_create_render_pipeline(device, &d)};
}

}  // namespace gpu
