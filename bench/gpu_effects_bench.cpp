// The costliest effect kernels on a 1920 × 1080 picture: the GPU passes on the machine's
// adapter (llvmpipe here, with KINEMA_GPU_SOFTWARE=1 and EGL_PLATFORM=surfaceless) beside
// the CPU kernel of the same operation on all cores, in the same iteration. The GPU time
// runs from recording the passes until the device has finished them (the picture is
// uploaded once, outside the timing); "x_cpu" is the GPU's time over the CPU's.

#include <benchmark/benchmark.h>

#include "compositor/effect_op.hpp"
#include "compositor/gpu/effect_passes.hpp"
#include "support/gpu_compositor.hpp"
#include "support/gpu_wait.hpp"
#include "support/paired.hpp"

namespace {

using namespace compositor;

constexpr std::size_t kW = 1920, kH = 1080;

FloatImage picture() {
    FloatImage image = pictures::new_float_image(kW, kH, 4, 0.0f);
    for (std::size_t i = 0; i < kW * kH; ++i) {
        const std::size_t h = (i * 2654435761u) % 1024;
        const float a = h < 100 ? 0.0f : 0.3f + 0.7f * float(h % 97) / 96;
        float* p = image.samples.data() + i * 4;
        p[0] = a * float(h % 31) / 30, p[1] = a * float(h % 17) / 16, p[2] = a * float(h % 13) / 12, p[3] = a;
    }
    return image;
}

// The frame's own picture with a content box of the whole frame.
const EffectContext kWhole{{0, 0, kW, kH}, {0, 0}, 1};

void run_effect(benchmark::State& state, const EffectOp& op) {
    const std::unique_ptr<GpuCompositor> gpu = bench::gpu_compositor_or_skip(state);
    if (!gpu) return;
    const gpu::DeviceUse use = gpu->device().use();
    const FloatImage source = picture();
    const GpuPicture uploaded = gpu->upload_picture(source);
    bench::wait_for_gpu(*gpu);
    FloatImage cpu = source;
    bench::run_paired(
        state, "cpu",
        [&] {
            benchmark::DoNotOptimize(apply_effect_gpu(*gpu, uploaded, op, kWhole));
            bench::wait_for_gpu(*gpu);
        },
        [&] {
            cpu.samples = source.samples;
            effect_kernel(op).apply(cpu, kWhole);
            benchmark::DoNotOptimize(cpu.samples.data());
        });
    state.SetLabel(gpu->device().adapter().name);
}

void BM_Gaussian4(benchmark::State& state) { run_effect(state, ops::Blur{4}); }
void BM_Gaussian64(benchmark::State& state) { run_effect(state, ops::Blur{64}); }
void BM_DirectionalBlur(benchmark::State& state) { run_effect(state, ops::DirectionalBlur{30, 40}); }
void BM_Turbulence(benchmark::State& state) { run_effect(state, ops::Turbulence{20, 60, 0.5f, 7}); }
void BM_Particles2000(benchmark::State& state) {
    // 1000 a second for three seconds: the 2000 newest are drawn.
    run_effect(state,
               ops::Particles{{1, 0.5f, 0.2f, 1}, {0, 0, 1, 0.5f}, {960, 540}, 3.0, 1000, 3, 300, 180, 0, 40, 12, 5});
}
// The widest median window: 25 taps ranked against each other per pixel.
void BM_Median5x5(benchmark::State& state) { run_effect(state, ops::Median{2}); }
// 32 bilinear samples a pixel along the rays to the centre.
void BM_RadialBlur(benchmark::State& state) { run_effect(state, ops::RadialBlur{0.6f, {900, 500}, true}); }

BENCHMARK(BM_Gaussian4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Gaussian64)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DirectionalBlur)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Turbulence)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Particles2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Median5x5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RadialBlur)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
