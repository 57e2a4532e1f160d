#pragma once
// A render pipeline that fills its whole target with one triangle: the vertex entry "vs"
// of `module` makes the triangle from the vertex index alone, and `fragment_entry` writes
// one colour target of `format`.

#include <string_view>

#include "gpu/owned.hpp"

namespace gpu {

Owned<WGPURenderPipeline> make_full_target_pipeline(const WebGpu& api, WGPUDevice device, std::string_view label,
                                                    WGPUPipelineLayout layout, WGPUShaderModule module,
                                                    std::string_view fragment_entry, WGPUTextureFormat format);

}  // namespace gpu
