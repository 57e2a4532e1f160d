#pragma once
// Building the GPU compositor off the render thread. The set-up thread takes the process's
// GPU device, builds a GpuCompositor and sends it, or the reason there is none, to the
// render thread, which keeps drawing on the CPU until the message arrives.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "compositor/gpu/gpu_compositor.hpp"
#include "gpu/device.hpp"

namespace compositor {

// A ready compositor, or why the render thread stays on the CPU.
using GpuSetupMessage = std::variant<std::unique_ptr<GpuCompositor>, std::string>;

// Hands the message over; false when the render thread has gone (the message is then
// dropped, and a compositor in it released).
using GpuSetupSender = std::function<bool(GpuSetupMessage)>;

// Where the GPU compositor takes its device from: `gpu::gpu_device` in the program.
using GpuDeviceSource = std::function<gpu::DeviceResult()>;

// The message for a device result: the device's error text, or a compositor built on it.
// Nothing when the GPU library rejected part of the set-up.
std::optional<GpuSetupMessage> gpu_setup_message(const gpu::DeviceResult& device);

// The body of the "kinema-gpu-setup" thread: at most one message, for the device `devices`
// gives.
void init_gpu_compositor(const GpuSetupSender& send, const GpuDeviceSource& devices = gpu::gpu_device);

}  // namespace compositor
