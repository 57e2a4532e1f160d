// A 1080p frame of ten solid layers, each with a blur, a glow and a colour correction,
// drawn through the whole CPU walk (graph build, every layer, the composite) on 8 worker
// threads with the cache emptied before each frame; and a 1080p still under a box blur,
// a cheap kernel whose margin pads the still, so that the walk's copies of the picture
// weigh, drawn through a preview context and once on a context of its own (as cut-outs
// and warped sources draw their flat frames). Each against a plain copy of the frame's
// float samples in the same run.

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>
#include <tbb/task_arena.h>

#include "scene_builders.hpp"
#include "support/paired.hpp"

namespace {

using namespace compositor;
using namespace compositor::testing;

constexpr std::uint32_t kWidth = 1920, kHeight = 1080;

EvaluatedFrame ten_layers() {
    std::vector<Layer> layers;
    for (std::uint64_t i = 0; i < 10; ++i) {
        Layer l = solid_layer(i + 1, 640, 360, {0.1 * double(i), 0.5, 1 - 0.1 * double(i), 1},
                              {double(i % 5) * 300, double(i / 5) * 500});
        model::effects::Glow glow;
        glow.threshold = 0.4;
        glow.radius = 12;
        glow.intensity = 1.2;
        model::effects::ColorCorrect grade;
        grade.exposure = 0.3;
        grade.saturation = 0.2;
        l.effects = {effect(blur(6)), effect(glow), effect(grade)};
        l.blend = i % 2 ? model::BlendMode::Screen : model::BlendMode::Normal;
        layers.push_back(std::move(l));
    }
    EvaluatedFrame f = frame_of(kWidth, kHeight, std::move(layers));
    f.background = animation::Color{0.1, 0.1, 0.1, 1};
    return f;
}

EvaluatedFrame blurred_still() {
    Layer still = layer_of(1, Source{ramp_picture(kWidth, kHeight)});
    still.effects = {effect(blur(2))};  // built as a box blur by kBoxBlur
    return frame_of(kWidth, kHeight, {std::move(still)});
}

const EffectBuilder kBoxBlur = [](const model::Effect&, double) -> EffectOp { return ops::BoxBlur{2}; };

template <class Render>
void walk_paired(benchmark::State& state, const Render& render) {
    tbb::task_arena eight(8);
    const std::vector<float> samples(std::size_t(kWidth) * kHeight * 4, 0.5f);
    std::vector<float> copy(samples.size());
    bench::run_paired(
        state, "float_copy", [&] { eight.execute(render); },
        [&] {
            std::copy(samples.begin(), samples.end(), copy.begin());
            benchmark::DoNotOptimize(copy.data());
        });
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Through one context, its cache emptied before each frame, as previews draw.
void walk_in_context(benchmark::State& state, const EvaluatedFrame& frame, const EffectBuilder& effects) {
    CpuRenderContext context = new_cpu_render_context();
    walk_paired(state, [&] {
        context.cache.clear();
        benchmark::DoNotOptimize(render_frame_cpu(context, frame, effects, 0));
    });
}

void BM_CpuWalk1080p(benchmark::State& state) { walk_in_context(state, ten_layers(), kSceneEffects); }

void BM_BoxBlurredStill1080p(benchmark::State& state) { walk_in_context(state, blurred_still(), kBoxBlur); }

void BM_BoxBlurredStillOnce1080p(benchmark::State& state) {
    const EvaluatedFrame frame = blurred_still();
    walk_paired(state, [&] { benchmark::DoNotOptimize(render_frame_once(frame, kBoxBlur, 0)); });
}

}  // namespace

BENCHMARK(BM_CpuWalk1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoxBlurredStill1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoxBlurredStillOnce1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
