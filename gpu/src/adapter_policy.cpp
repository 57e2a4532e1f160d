/*
 * Decides how an adapter may be used before a device is opened on it. A caller can install a
 * policy for the whole process; while none is installed the built-in rule applies, which limits
 * software renderers to read-back. The name functions turn adapter facts into text.
 */
#include "gpu/adapter_policy.hpp"

#include <mutex>

namespace gpu {

namespace {

std::mutex policy_guard;
AdapterPolicy installed_policy;

}  // namespace

AdapterVerdict adapter_policy(const AdapterDescription& adapter) {
    if (adapter.device_type == WGPUAdapterType_CPU)
        return {AdapterVerdict::Kind::ReadBackOnly, adapter.name + " is a software renderer"};
    return {};
}

// An empty policy brings the built-in rule back, since judge_adapter tests it before the call.
void set_adapter_policy(AdapterPolicy policy) {
    std::lock_guard lock(policy_guard);
    installed_policy = std::move(policy);
}

AdapterVerdict judge_adapter(const AdapterDescription& adapter) {
    AdapterPolicy policy;
    {
        // The policy is copied under the lock and run after it is dropped, so a policy may itself
        // call set_adapter_policy without deadlocking.
        std::lock_guard lock(policy_guard);
        policy = installed_policy;
    }
    return policy ? policy(adapter) : adapter_policy(adapter);
}

std::string device_type_name(WGPUAdapterType type) {
    switch (type) {
        case WGPUAdapterType_IntegratedGPU: return "IntegratedGpu";
        case WGPUAdapterType_DiscreteGPU: return "DiscreteGpu";
        case WGPUAdapterType_CPU: return "Cpu";
        default: return "Other";
    }
}

std::string backend_name(WGPUBackendType backend) {
    switch (backend) {
        case WGPUBackendType_Null: return "Null";
        case WGPUBackendType_WebGPU: return "WebGPU";
        case WGPUBackendType_D3D11: return "D3D11";
        case WGPUBackendType_D3D12: return "D3D12";
        case WGPUBackendType_Metal: return "Metal";
        case WGPUBackendType_Vulkan: return "Vulkan";
        case WGPUBackendType_OpenGL: return "OpenGL";
        case WGPUBackendType_OpenGLES: return "OpenGLES";
        default: return "Undefined";
    }
}

}  // namespace gpu
