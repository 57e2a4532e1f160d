// The heaviest CPU effect kernels and compositing steps: on HD and UHD pictures Gaussian
// blurs of radius 4, 32 and 200, a drop shadow, a glow, a colour correction, levels, the
// chroma and luma keys, a ten-layer composite with mattes and a masked adjustment mix,
// and a rotating affine warp; on HD pictures the median, denoise, radial blur, lens
// flare, turbulence, 2000 particles and a puppet of the most pins a document may hold.
// Each runs on every core and on one core, against a bare serial copy of the picture's
// samples on one thread (a step on every core bound by memory speed can beat it several
// times over, so read the all-core ratios as lower bounds of how far from memory speed a
// step is); the composite runs against a loop that reads two pictures and writes a third
// on every core, once per layer.

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "compositor/cpu_steps.hpp"
#include "compositor/effect_op.hpp"
#include "compositor/masks.hpp"
#include "compositor/warp_affine.hpp"
#include "support/cores.hpp"
#include "support/stream_peers.hpp"

namespace {

using namespace compositor;

FloatImage picture(std::size_t width, std::size_t height, std::size_t salt) {
    FloatImage image = pictures::new_float_image(width, height, 4, 0.0f);
    for (std::size_t i = 0; i < width * height; ++i) {
        const std::size_t h = (i * 2654435761u + salt * 40503u) % 1024;
        const float a = h < 100 ? 0.0f : 0.3f + 0.7f * float(h % 97) / 96;
        float* p = image.samples.data() + i * 4;
        p[0] = a * float(h % 31) / 30, p[1] = a * float(h % 17) / 16, p[2] = a * float(h % 13) / 12, p[3] = a;
    }
    return image;
}

void kernel_bench(benchmark::State& state, const EffectOp& op) {
    const auto width = std::size_t(state.range(0)), height = std::size_t(state.range(1));
    const FloatImage source = picture(width, height, 1);
    const EffectContext context{{0, 0, double(width), double(height)}, {0, 0}, 1};
    FloatImage work;
    bench::SerialCopy copy(source.samples.size());
    bench::run_on_cores(
        state, double(width * height), "memcpy", [&] { work = source; },
        [&] { effect_kernel(op).apply(work, context); }, copy);
}

void BM_GaussianBlur(benchmark::State& state) { kernel_bench(state, ops::Blur{float(state.range(2))}); }

void BM_DropShadow(benchmark::State& state) { kernel_bench(state, ops::DropShadow{{0, 0, 0, 1}, 0.8f, 135, 20, 16}); }

void BM_Glow(benchmark::State& state) { kernel_bench(state, ops::Glow{std::nullopt, 0.5f, 12, 1.2f}); }

void BM_ColorCorrect(benchmark::State& state) {
    ops::ColorCorrect grade;
    grade.exposure = 0.3f, grade.saturation = 20;
    kernel_bench(state, grade);
}
void BM_Levels(benchmark::State& state) { kernel_bench(state, ops::Levels{0.1f, 0.9f, 1.4f, 0, 1}); }

void BM_ChromaKey(benchmark::State& state) { kernel_bench(state, ops::ChromaKey{{0.1f, 0.8f, 0.2f}, 0.3f, 0.2f, 0.5f}); }

void BM_LumaKey(benchmark::State& state) { kernel_bench(state, ops::LumaKey{0.4f, 0.2f, false}); }
void BM_Median(benchmark::State& state) { kernel_bench(state, ops::Median{2}); }
void BM_Denoise(benchmark::State& state) { kernel_bench(state, ops::Denoise{0.5f}); }
void BM_RadialBlur(benchmark::State& state) { kernel_bench(state, ops::RadialBlur{0.5f, {960, 540}, true}); }
void BM_LensFlare(benchmark::State& state) { kernel_bench(state, ops::LensFlare{{600, 300}, 1.5f, {1, 0.9f, 0.7f}}); }
void BM_Turbulence(benchmark::State& state) { kernel_bench(state, ops::Turbulence{20, 40, 0.5f, 7}); }

// The 2000 newest of a stream that would hold 30000, spread over the frame.
void BM_Particles(benchmark::State& state) {
    kernel_bench(
        state,
        ops::Particles{{1, 0.6f, 0.2f, 1}, {0.1f, 0.2f, 1, 0.5f}, {960, 540}, 100.0, 1000, 30, 300, 360, 0, 50, 12, 3});
}

// Discs of size 5000 from one still point, each covering the whole frame.
void BM_ParticlesLarge(benchmark::State& state) {
    kernel_bench(state,
                 ops::Particles{{1, 1, 1, 0.01f}, {1, 1, 1, 0.01f}, {960, 540}, 100.0, 1000, 30, 0, 0, 0, 0, 5000, 1});
}

// Fifteen pins, the most a document may hold, most of them moved.
void BM_Puppet(benchmark::State& state) {
    ops::Puppet puppet;
    for (int i = 0; i < 15; ++i) {
        const float x = float(100 + (i * 373) % 1700), y = float(80 + (i * 211) % 900);
        puppet.pins.push_back({{x, y}, {x + float(i % 4) * 12, y - float(i % 3) * 9}});
    }
    kernel_bench(state, puppet);
}

// Ten layers: three matted, seven normal, one multiply, one screen, and an adjustment mix
// through two feathered masks drawn in the run.
void BM_Composite(benchmark::State& state) {
    const auto width = std::size_t(state.range(0)), height = std::size_t(state.range(1));
    std::vector<FloatImage> layers;
    for (std::size_t i = 0; i < 10; ++i) layers.push_back(picture(width, height, i + 2));
    FloatImage matte = picture(width, height, 99);
    for (std::size_t i = 3; i < matte.samples.size(); i += 4) matte.samples[i] = matte.samples[i] > 0.5f ? 1.0f : 0.0f;
    const float w = float(width), h = float(height);
    const auto corner = [](float x, float y) { return animation::Vertex{{x, y}, {}, {}}; };
    RenderMask oval{{corner(0.1f * w, 0.5f * h), corner(0.5f * w, 0.1f * h), corner(0.9f * w, 0.5f * h),
                     corner(0.5f * w, 0.9f * h)},
                    true,
                    12};
    RenderMask cut{{corner(0.4f * w, 0.4f * h), corner(0.6f * w, 0.4f * h), corner(0.6f * w, 0.6f * h)}, true, 4};
    cut.mode = MaskMode::Subtract;
    const RenderMask masks[] = {oval, cut};
    const FloatImage background = picture(width, height, 0);
    SharedImage acc;
    std::vector<SharedImage> matted(3);
    bench::AddPasses streams(height, width * 4, 10);
    bench::run_on_cores(
        state, double(width * height), "streams",
        [&] {
            acc = SharedImage(background);
            for (std::size_t i = 0; i < 3; ++i) matted[i] = SharedImage(layers[i]);
        },
        [&] {
            for (std::size_t i = 0; i < 10; ++i) {
                if (i < 3) apply_matte(matted[i], matte, MatteMode::Alpha);
                const FloatImage& layer = i < 3 ? *matted[i] : layers[i];
                const BlendMode mode = i == 5 ? BlendMode::Multiply : i == 7 ? BlendMode::Screen : BlendMode::Normal;
                if (i == 9) {
                    const SharedImage coverage = rasterize_masks(masks, width, height, Affine{}, 1);
                    acc = composite_layer(*acc, layer, &*coverage, 0.8f);
                } else {
                    blend_onto(acc, layer, mode);
                }
            }
        },
        streams);
}

void BM_WarpAffineRotated(benchmark::State& state) {
    const auto width = std::size_t(state.range(0)), height = std::size_t(state.range(1));
    const FloatImage source = picture(width, height, 1);
    const double t = 10 * 3.141592653589793 / 180, s = 0.9;
    const Affine forward{s * std::cos(t), s * std::sin(t), -s * std::sin(t), s * std::cos(t), double(width) * 0.1, 0};
    SharedImage out;
    bench::SerialCopy copy(source.samples.size());
    bench::run_on_cores(
        state, double(width * height), "memcpy", [] {}, [&] { out = warp_affine(source, width, height, forward, 1); },
        copy);
}

constexpr std::int64_t kHd[] = {1920, 1080}, kUhd[] = {3840, 2160};

void sizes(benchmark::internal::Benchmark* b) { b->Args({kHd[0], kHd[1]})->Args({kUhd[0], kUhd[1]}); }

void blur_sizes(benchmark::internal::Benchmark* b) {
    for (const auto* size : {kHd, kUhd}) {
        for (const std::int64_t radius : {4, 32, 200}) b->Args({size[0], size[1], radius});
    }
}

}  // namespace

BENCHMARK(BM_GaussianBlur)->Apply(blur_sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DropShadow)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Glow)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Composite)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WarpAffineRotated)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ColorCorrect)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Levels)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChromaKey)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LumaKey)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Median)->Args({kHd[0], kHd[1]})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Denoise)->Args({kHd[0], kHd[1]})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RadialBlur)->Args({kHd[0], kHd[1]})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LensFlare)->Args({kHd[0], kHd[1]})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Turbulence)->Args({kHd[0], kHd[1]})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Particles)->Args({kHd[0], kHd[1]})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParticlesLarge)->Args({kHd[0], kHd[1]})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Puppet)->Args({kHd[0], kHd[1]})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
