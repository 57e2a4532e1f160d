/*
 * Ties a raw WebGPU handle to the run-time function table that can free it. The overloads of
 * release choose the table entry from the handle's type, and the owner's destructor and move
 * assignment both go through reset to reach them. Nothing here takes a DeviceUse, so the code that
 * drops or overwrites an owner must hold one.
 */
#pragma once
// One owner of a WebGPU object: the object is released when its owner goes. Move-only.

#include <utility>

#include "gpu/webgpu_api.hpp"

namespace gpu {

// A handle type needs an overload here before Owned can hold it.
inline void release(const WebGpu& w, WGPUBuffer h) { w.buffer_release(h); }
inline void release(const WebGpu& w, WGPUTexture h) { w.texture_release(h); }
inline void release(const WebGpu& w, WGPUTextureView h) { w.texture_view_release(h); }
inline void release(const WebGpu& w, WGPUShaderModule h) { w.shader_module_release(h); }
inline void release(const WebGpu& w, WGPUBindGroupLayout h) { w.bind_group_layout_release(h); }
inline void release(const WebGpu& w, WGPUPipelineLayout h) { w.pipeline_layout_release(h); }
inline void release(const WebGpu& w, WGPURenderPipeline h) { w.render_pipeline_release(h); }
inline void release(const WebGpu& w, WGPUComputePipeline h) { w.compute_pipeline_release(h); }
inline void release(const WebGpu& w, WGPUBindGroup h) { w.bind_group_release(h); }
inline void release(const WebGpu& w, WGPUCommandEncoder h) { w.command_encoder_release(h); }
inline void release(const WebGpu& w, WGPUCommandBuffer h) { w.command_buffer_release(h); }
inline void release(const WebGpu& w, WGPURenderPassEncoder h) { w.render_pass_release(h); }
inline void release(const WebGpu& w, WGPUComputePassEncoder h) { w.compute_pass_release(h); }

template <class Handle>
class Owned {
public:
    Owned() = default;
    // Only the table's address is kept, so the table must outlive the owner; a null handle means
    // nothing is owned.
    Owned(const WebGpu& api, Handle handle) : api_(&api), handle_(handle) {}
    Owned(Owned&& other) noexcept : api_(other.api_), handle_(std::exchange(other.handle_, nullptr)) {}
    Owned& operator=(Owned&& other) noexcept {
        // Without this test, a self-move would release the object and leave the owner empty.
        if (this != &other) {
            reset();
            api_ = other.api_;
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // Gives the object up to the caller, who releases it.
    Handle take() { return std::exchange(handle_, nullptr); }

    void reset() {
        // A null handle also covers a default-made owner, whose api_ is null and must not be
        // dereferenced. Exchanging makes a second reset do nothing.
        if (handle_ != nullptr) release(*api_, std::exchange(handle_, nullptr));
    }

private:
    const WebGpu* api_ = nullptr;
    Handle handle_ = nullptr;
};

}  // namespace gpu
