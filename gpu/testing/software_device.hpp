#pragma once
// Devices on this machine's software adapter (llvmpipe over OpenGL ES) for the tests of the
// device's users, and a wait for the GPU work they submitted.

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "gpu/device.hpp"

namespace gpu::testing {

// Settings that take the software adapter; `canvas_gpu` as `CANVAS_GPU` would give it.
inline DeviceSettings software_settings(std::string canvas_gpu = {}) {
    setenv("EGL_PLATFORM", "surfaceless", 0);
    DeviceSettings s;
    s.canvas_gpu = std::move(canvas_gpu);
    s.library_path = webgpu_library_path();
    s.software_adapter = true;
    return s;
}

// A new device on the software adapter, judged by `policy` while it opens (the built-in
// policy is back in place when this returns).
inline DeviceResult open_software_device(AdapterPolicy policy, std::string canvas_gpu = {}) {
    set_adapter_policy(std::move(policy));
    DeviceResult result = open_gpu_device(software_settings(std::move(canvas_gpu)));
    set_adapter_policy({});
    return result;
}

// A policy under which the software adapter may share textures as a hardware one does.
inline AdapterVerdict accept_every_adapter(const AdapterDescription&) { return {}; }

// Waits, at most `limit`, until the GPU has finished the work submitted so far, then runs
// the callbacks that became due; whether it finished.
inline bool finish_gpu_work(const GpuDevice& device, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const DeviceUse use(device);
    WGPUQueueWorkDoneCallbackInfo callback = WGPU_QUEUE_WORK_DONE_CALLBACK_INFO_INIT;
    callback.mode = WGPUCallbackMode_WaitAnyOnly;
    callback.callback = [](WGPUQueueWorkDoneStatus, WGPUStringView, void*, void*) {};
    const WaitResult waited = device.wait(device.api().queue_on_submitted_work_done(device.queue(), callback), limit);
    device.process_events();
    return waited == WaitResult::Done;
}

}  // namespace gpu::testing
