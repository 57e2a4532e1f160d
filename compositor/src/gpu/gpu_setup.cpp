/*
 * Builds the compositor from the device result and passes either it or the device error's text to
 * a callback.
 */
#include "compositor/gpu/gpu_setup.hpp"

namespace compositor {

std::optional<GpuSetupMessage> gpu_setup_message(const gpu::DeviceResult& device) {
    if (!device) return GpuSetupMessage(device.error().display());
    std::unique_ptr<GpuCompositor> made = GpuCompositor::create(*device);
    // A failed creation yields no message, so init_gpu_compositor then never calls send.
    if (!made) return std::nullopt;
    return GpuSetupMessage(std::move(made));
}

void init_gpu_compositor(const GpuSetupSender& send, const GpuDeviceSource& devices) {
    const gpu::DeviceResult device = devices();
    std::optional<GpuSetupMessage> message = gpu_setup_message(device);
    if (message) send(std::move(*message));
}

}  // namespace compositor
