#pragma once
// Descriptors in the library's own form where it differs from the vendored header's
// revision: the library places a binding array size after a layout entry's visibility,
// and ends a pipeline layout descriptor with the size of its immediate data. These are
// written here and handed over as the header's types.

#include <cstdint>
#include <span>
#include <string_view>

#include "gpu/owned.hpp"

namespace gpu {

struct LayoutEntry {
    WGPUChainedStruct* nextInChain = nullptr;
    std::uint32_t binding = 0;
    WGPUShaderStage visibility = WGPUShaderStage_None;
    // 0: not an array.
    std::uint32_t bindingArraySize = 0;
    // Each left at zero (binding not used) but the one the entry binds.
    WGPUBufferBindingLayout buffer{};
    WGPUSamplerBindingLayout sampler{};
    WGPUTextureBindingLayout texture{};
    WGPUStorageTextureBindingLayout storageTexture{};
};

Owned<WGPUBindGroupLayout> make_bind_group_layout(const WebGpu& api, WGPUDevice device, std::string_view label,
                                                  std::span<const LayoutEntry> entries);

// A pipeline layout of one bind group and no immediate data.
Owned<WGPUPipelineLayout> make_pipeline_layout(const WebGpu& api, WGPUDevice device, std::string_view label,
                                               WGPUBindGroupLayout group);

}  // namespace gpu
