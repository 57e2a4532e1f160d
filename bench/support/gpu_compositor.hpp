#pragma once
// The GPU compositor a benchmark runs on, on the process's device; none, with the
// benchmark skipped saying why, where there is no GPU.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "compositor/gpu/gpu_compositor.hpp"
#include "gpu/device.hpp"

namespace bench {

inline std::unique_ptr<compositor::GpuCompositor> gpu_compositor_or_skip(benchmark::State& state) {
    const gpu::DeviceResult device = gpu::gpu_device();
    if (!device) {
        state.SkipWithError(("no GPU: " + device.error().display()).c_str());
        return nullptr;
    }
    std::unique_ptr<compositor::GpuCompositor> gpu = compositor::GpuCompositor::create(*device);
    if (!gpu) state.SkipWithError("the GPU compositor could not be set up");
    return gpu;
}

// Frames per second on both paths, the GPU's seconds split into upload, passes and
// read-back, and the GPU's time over the CPU's.
inline void report_gpu_against_cpu(benchmark::State& state, const compositor::GpuCompositor& gpu, double upload,
                                   double passes, double readback, double cpu) {
    const double total = upload + passes + readback, frames = double(state.iterations());
    state.counters["gpu_fps"] = frames / total;
    state.counters["cpu_fps"] = frames / cpu;
    state.counters["upload_share"] = upload / total;
    state.counters["passes_share"] = passes / total;
    state.counters["readback_share"] = readback / total;
    state.counters["x_cpu"] = total / cpu;
    state.SetLabel(gpu.device().adapter().name);
}

}  // namespace bench
