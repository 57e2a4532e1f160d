// A 1080p frame of ten solid layers, each with a blur, a glow and a colour correction,
// drawn through the whole CPU walk (graph build, every layer, the composite) on 8 worker
// threads with the cache emptied before each frame; and a 1080p still under a box blur,
// a cheap kernel whose margin pads the still, so that the walk's copies of the picture
// weigh, drawn through a preview context and once on a context of its own (as cut-outs
// and warped sources draw their flat frames). Each against a plain copy of the frame's
// float samples in the same run: one serial copy on one thread, while the walk runs on all
// 8, so these ratios understate how far the walk is from memory speed.
//
// Then ten full-frame 1080p pictures laid over each other, without effects and with the
// same three effects, each against ten passes of c = a + b over 1080p float frames on the
// same 8 threads, split over rows as the walk splits them: the bandwidth a frame's layers
// would take if placing and blending each cost one pass.

#include <vector>

#include <benchmark/benchmark.h>
#include <tbb/task_arena.h>

#include "scene_builders.hpp"
#include "support/paired.hpp"
#include "support/stream_peers.hpp"

namespace {

using namespace compositor;
using namespace compositor::testing;

constexpr std::uint32_t kWidth = 1920, kHeight = 1080;

// A blur, a glow and a colour correction.
std::vector<model::EffectNode> three_effects() {
    model::effects::Glow glow;
    glow.threshold = 0.4;
    glow.radius = 12;
    glow.intensity = 1.2;
    model::effects::ColorCorrect grade;
    grade.exposure = 0.3;
    grade.saturation = 0.2;
    return {effect(blur(6)), effect(glow), effect(grade)};
}

EvaluatedFrame ten_layers() {
    std::vector<Layer> layers;
    for (std::uint64_t i = 0; i < 10; ++i) {
        Layer l = solid_layer(i + 1, 640, 360, {0.1 * double(i), 0.5, 1 - 0.1 * double(i), 1},
                              {double(i % 5) * 300, double(i / 5) * 500});
        l.effects = three_effects();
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

EvaluatedFrame ten_pictures(bool with_effects) {
    std::vector<Layer> layers;
    for (std::uint64_t i = 0; i < 10; ++i) {
        Layer l = layer_of(i + 1, Source{ramp_picture(kWidth, kHeight)});
        if (with_effects) l.effects = three_effects();
        layers.push_back(std::move(l));
    }
    return frame_of(kWidth, kHeight, std::move(layers));
}

constexpr std::size_t kFrameSamples = std::size_t(kWidth) * kHeight * 4;

// One frame's float samples copied serially.
struct FloatCopy : bench::SerialCopy {
    const char* name = "float_copy";
    FloatCopy() : SerialCopy(kFrameSamples) {}
};

// Ten passes of c = a + b over frames, split over rows.
struct TenAdds : bench::AddPasses {
    const char* name = "ten_adds";
    TenAdds() : AddPasses(kHeight, std::size_t(kWidth) * 4, 10) {}
};

template <class Peer, class Render>
void walk_paired(benchmark::State& state, const Render& render) {
    tbb::task_arena eight(8);
    Peer peer;
    bench::run_paired(
        state, peer.name, [&] { eight.execute(render); }, [&] { eight.execute([&] { peer(); }); });
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Through one context, its cache emptied before each frame, as previews draw.
template <class Peer = FloatCopy>
void walk_in_context(benchmark::State& state, const EvaluatedFrame& frame, const EffectBuilder& effects) {
    CpuRenderContext context = new_cpu_render_context();
    walk_paired<Peer>(state, [&] {
        context.cache.clear();
        benchmark::DoNotOptimize(render_frame_cpu(context, frame, effects, 0));
    });
}

void BM_CpuWalk1080p(benchmark::State& state) { walk_in_context(state, ten_layers(), kSceneEffects); }

void BM_BoxBlurredStill1080p(benchmark::State& state) { walk_in_context(state, blurred_still(), kBoxBlur); }

void BM_BoxBlurredStillOnce1080p(benchmark::State& state) {
    const EvaluatedFrame frame = blurred_still();
    walk_paired<FloatCopy>(state, [&] { benchmark::DoNotOptimize(render_frame_once(frame, kBoxBlur, 0)); });
}

void BM_TenPictures1080p(benchmark::State& state) {
    walk_in_context<TenAdds>(state, ten_pictures(false), kSceneEffects);
}

void BM_TenPicturesWithEffects1080p(benchmark::State& state) {
    walk_in_context<TenAdds>(state, ten_pictures(true), kSceneEffects);
}

}  // namespace

BENCHMARK(BM_CpuWalk1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoxBlurredStill1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoxBlurredStillOnce1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TenPictures1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TenPicturesWithEffects1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
