/*
 * Flushes the compositor's held commands to the device, asks the queue to report when its
 * submitted work is done, and blocks on that report for at most two minutes.
 */
#pragma once
// Waiting in a GPU benchmark until the device has run everything submitted to it.

#include <chrono>
#include <memory>

#include "compositor/gpu/gpu_compositor.hpp"
#include "gpu/callback_state.hpp"

namespace bench {

struct WorkDone {
    WGPUQueueWorkDoneStatus status = WGPUQueueWorkDoneStatus_Error;
};

inline void wait_for_gpu(compositor::GpuCompositor& gpu) {
    const gpu::GpuDevice& d = gpu.device();
    const gpu::DeviceUse use = d.use();
    // Must come before the request below, which covers only work already submitted to the queue.
    gpu.submit_pending_gpu_commands();
    auto answer = std::make_shared<WorkDone>();
    WGPUQueueWorkDoneCallbackInfo callback = WGPU_QUEUE_WORK_DONE_CALLBACK_INFO_INIT;
    // In this mode the callback runs only inside a wait on its future, which the last line
    // performs.
    callback.mode = WGPUCallbackMode_WaitAnyOnly;
    callback.callback = [](WGPUQueueWorkDoneStatus status, WGPUStringView, void* state, void*) {
        gpu::callback_state<WorkDone>(state)->status = status;
    };
    callback.userdata1 = gpu::share_with_callback(answer);
    d.wait(d.api().queue_on_submitted_work_done(d.queue(), callback), std::chrono::minutes(2));
}

}  // namespace bench
