// A 1920 × 1080 render graph of ten picture layers, each with two masks (an add and a
// subtract), three of them matted, two placed through a rotation, blend modes varied:
// drawn by the GPU walk on the machine's adapter (llvmpipe here, with KINEMA_GPU_SOFTWARE=1
// and EGL_PLATFORM=surfaceless) and read back, beside the CPU walk of the same graph on
// all cores, both with their caches emptied before each frame. The counters give frames
// per second on both paths and the GPU frame's share of time in uploads, passes and the
// read-back; "x_cpu" is the GPU frame's time over the CPU's.

#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>

#include "compositor/cpu_walk.hpp"
#include "compositor/gpu/gpu_walk.hpp"
#include "support/gpu_compositor.hpp"
#include "support/gpu_wait.hpp"

namespace {

using namespace compositor;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kW = 1920, kH = 1080;

node::Pixels picture(std::uint8_t salt) {
    auto buffer = std::make_shared<FloatImage>(FloatImage{std::vector<float>(std::size_t(kW) * kH * 4), kW, kH, 4});
    for (std::size_t i = 0; i < std::size_t(kW) * kH; ++i) {
        const std::size_t h = (i * 2654435761u + salt * 40503u) % 1024;
        const float a = h < 100 ? 0.0f : 0.3f + 0.7f * float(h % 97) / 96;
        float* p = buffer->samples.data() + i * 4;
        p[0] = a * float(h % 31) / 30, p[1] = a * float(h % 17) / 16, p[2] = a * float(h % 13) / 12, p[3] = a;
    }
    node::Pixels px;
    px.id[0] = salt;
    px.width = kW;
    px.height = kH;
    px.image = std::move(buffer);
    return px;
}

MaskOp mask(std::initializer_list<std::pair<float, float>> corners, MaskMode mode) {
    MaskOp m;
    for (const auto& [x, y] : corners) m.vertices.push_back(animation::Vertex{{x, y}, {}, {}});
    m.closed = true;
    m.mode = mode;
    return m;
}

RenderGraph ten_layers() {
    const float w = kW, h = kH;
    const BlendMode modes[] = {BlendMode::Normal,    BlendMode::Multiply,   BlendMode::Screen, BlendMode::Overlay,
                               BlendMode::SoftLight, BlendMode::Difference, BlendMode::Hue,    BlendMode::ColorDodge,
                               BlendMode::Normal,    BlendMode::Luminosity};
    RenderGraph g;
    g.width = kW;
    g.height = kH;
    for (std::uint8_t i = 0; i < 10; ++i) {
        GraphSample s;
        s.source = picture(std::uint8_t(i + 2));
        const double t = 0.1 * i, k = 0.95;
        s.matrix = i % 5 == 4 ? Affine{k * std::cos(t), k * std::sin(t), -k * std::sin(t), k * std::cos(t), 40, -20}
                              : Affine{1, 0, 0, 1, 0, 0};
        s.masks = {mask({{0.1f * w, 0.5f * h}, {0.5f * w, 0.1f * h}, {0.9f * w, 0.5f * h}, {0.5f * w, 0.9f * h}},
                        MaskMode::Add),
                   mask({{0.4f * w, 0.4f * h}, {0.6f * w, 0.4f * h}, {0.6f * w, 0.6f * h}}, MaskMode::Subtract)};
        GraphLayer layer;
        layer.blend = modes[i];
        layer.samples.push_back(std::move(s));
        if (i < 3) {
            GraphLayer source;
            GraphSample m;
            m.source = picture(99);
            source.samples.push_back(std::move(m));
            layer.matte = platform::Box<GraphMatte>(GraphMatte{MatteMode::Alpha, std::move(source)});
        }
        g.layers.push_back(std::move(layer));
    }
    return g;
}

void BM_TenLayerGraph(benchmark::State& state) {
    GpuRenderContext gpu{bench::gpu_compositor_or_skip(state)};
    if (!gpu.gpu) return;
    const gpu::DeviceUse use = gpu.gpu->device().use();
    const RenderGraph graph = ten_layers();
    CpuRenderContext cpu = new_cpu_render_context();
    double upload = 0, passes = 0, readback = 0, cpu_total = 0;
    for (auto _ : state) {
        gpu.cache.clear();
        gpu.masks.clear();
        const auto t0 = Clock::now();
        // The pictures alone, so that their upload is timed apart from the passes.
        for (const GraphLayer& layer : graph.layers) {
            for (const GraphSample& s : layer.samples) {
                GraphSample bare;
                bare.source = s.source;
                benchmark::DoNotOptimize(encode_graph_sample(gpu, bare, 1, 1, 0));
            }
        }
        bench::wait_for_gpu(*gpu.gpu);
        const auto t1 = Clock::now();
        const GpuPicture frame = encode_graph_gpu(gpu, graph, 0);
        bench::wait_for_gpu(*gpu.gpu);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(gpu.gpu->download_frame(frame));
        if (submit_and_wait(gpu)) state.SkipWithError("the GPU frame failed");
        const auto t3 = Clock::now();
        cpu.cache.clear();
        benchmark::DoNotOptimize(walk_graph(cpu, graph, 0));
        const auto t4 = Clock::now();
        upload += std::chrono::duration<double>(t1 - t0).count();
        passes += std::chrono::duration<double>(t2 - t1).count();
        readback += std::chrono::duration<double>(t3 - t2).count();
        cpu_total += std::chrono::duration<double>(t4 - t3).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
    }
    bench::report_gpu_against_cpu(state, *gpu.gpu, upload, passes, readback, cpu_total);
}

BENCHMARK(BM_TenLayerGraph)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
