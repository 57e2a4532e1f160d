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

}  // namespace bench
