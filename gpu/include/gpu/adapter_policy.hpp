#pragma once
// Which adapters the device module uses, and how.

#include <cstdint>
#include <functional>
#include <string>

#include <webgpu.h>

namespace gpu {

// What the library tells of an adapter.
struct AdapterDescription {
    std::string name;
    std::string vendor;
    std::string architecture;
    std::string driver_info;
    std::uint32_t vendor_id = 0;
    std::uint32_t device_id = 0;
    WGPUAdapterType device_type = WGPUAdapterType_Unknown;
    WGPUBackendType backend = WGPUBackendType_Undefined;
};

struct AdapterVerdict {
    enum class Kind { Accept, ReadBackOnly, Refuse };

    Kind kind = Kind::Accept;
    // Why, for ReadBackOnly and Refuse.
    std::string text;
};

using AdapterPolicy = std::function<AdapterVerdict(const AdapterDescription&)>;

// The built-in policy: a software (CPU) adapter may draw but must read frames back.
AdapterVerdict adapter_policy(const AdapterDescription& adapter);

// Installs a policy in place of the built-in one (an empty function restores it); the
// program itself installs none.
void set_adapter_policy(AdapterPolicy policy);

// The installed policy's verdict, or the built-in one's.
AdapterVerdict judge_adapter(const AdapterDescription& adapter);

// "Other", "IntegratedGpu", "DiscreteGpu", "VirtualGpu" or "Cpu".
std::string device_type_name(WGPUAdapterType type);

// The backend's name as the log shows it ("Vulkan", "OpenGLES", "Metal", ...).
std::string backend_name(WGPUBackendType backend);

}  // namespace gpu
