/*
 * Makes bind group and pipeline layouts from structs declared by the program, which are cast to
 * the library's descriptor types.
 */
#include "gpu/library_forms.hpp"

namespace gpu {

namespace {

// The library reads this through a cast pointer, so the order, types and sizes of the members are
// part of the contract; moving one or adding one in between shifts what it reads.
struct PipelineLayoutForm {
    WGPUChainedStruct* nextInChain = nullptr;
    WGPUStringView label{};
    std::size_t bindGroupLayoutCount = 0;
    const WGPUBindGroupLayout* bindGroupLayouts = nullptr;
    std::uint32_t immediateSize = 0;
};

}  // namespace

Owned<WGPUBindGroupLayout> make_bind_group_layout(const WebGpu& api, WGPUDevice device, std::string_view label,
                                                  std::span<const LayoutEntry> entries) {
    WGPUBindGroupLayoutDescriptor d = WGPU_BIND_GROUP_LAYOUT_DESCRIPTOR_INIT;
    d.label = view_of(label);
    d.entryCount = entries.size();
    d.entries = reinterpret_cast<const WGPUBindGroupLayoutEntry*>(entries.data());
    return {api, api.device_create_bind_group_layout(device, &d)};
}

Owned<WGPUPipelineLayout> make_pipeline_layout(const WebGpu& api, WGPUDevice device, std::string_view label,
                                               WGPUBindGroupLayout group) {
    PipelineLayoutForm d;
    d.label = view_of(label);
    d.bindGroupLayoutCount = 1;
    // Points at the by-value parameter, which lives until the call returns.
    d.bindGroupLayouts = &group;
    return {api, api.device_create_pipeline_layout(device, reinterpret_cast<const WGPUPipelineLayoutDescriptor*>(&d))};
}

}  // namespace gpu
