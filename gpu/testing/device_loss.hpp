#pragma once
// Losing a device on purpose, as a failing driver or a reset would.

#include "gpu/device.hpp"

namespace gpu::testing {

// Destroys the device within a use and runs the library's pending callbacks, so that the
// loss has been reported (`lost_reason` is set) when this returns.
inline void lose_device(const GpuDevice& device) {
    const DeviceUse use(device);
    device.api().device_destroy(device.device());
    device.process_events();
}

}  // namespace gpu::testing
