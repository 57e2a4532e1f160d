// Shape and text layers evaluated into vector drawings, as every preview frame does:
// 200 shape layers with path modifiers and a repeater plus 20 text layers with an
// animator, at 240 times. "frames/s" counts those times per second of evaluation; the
// reference flattens the same layers' final paths alone.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/geometry/flatten.hpp"
#include "render/shapes/shape_items.hpp"
#include "render/shapes/shape_layer.hpp"
#include "render/text/text_layer.hpp"
#include "support/paired.hpp"

namespace {

using model::ShapeItem;
using model::Vec2;

// Layers sit on a grid of 20 columns and 10 rows, 50 units apart: layer 47 gets x = 7 * 50 = 350
// and y = 2 * 50 = 100, since i / 20 divides integers.
constexpr int kShapeLayers = 200;
constexpr int kTextLayers = 20;
constexpr int kTimes = 240;

std::vector<ShapeItem> shape_layer(int i) {
    const double x = (i % 20) * 50.0, y = (i / 20) * 50.0;
    model::shape::Star star;
    star.position = Vec2{x, y};
    // 5 to 8 points, in turn by layer index, so neighbouring layers don't share one star.
    star.points = 5.0 + i % 4;
    star.outer_radius = 20.0;
    star.inner_radius = 9.0;
    model::StrokeItem stroke;
    stroke.paint = model::SolidPaint{model::Color{0.1, 0.2, 0.9, 1}};
    stroke.width = 3.0;
    model::Group body;
    // The order counts: three outlines come first, then the modifiers that work on them, then the
    // fill and the stroke that paint what is left.
    body.items = {
        ShapeItem{model::shape::Rect{Vec2{x, y}, Vec2{40, 24}, 0.0}},
        ShapeItem{model::shape::Ellipse{Vec2{x + 5, y}, Vec2{30, 30}}},
        ShapeItem{star},
        ShapeItem{model::shape::RoundCorners{4.0}},
        ShapeItem{model::shape::Wiggle{2.0, 2.0, 1.5, static_cast<std::uint32_t>(i)}},
        ShapeItem{model::shape::Trim{0.1, 0.85, model::Angle{30}, false}},
        ShapeItem{model::FillItem{model::SolidPaint{model::Color{0.9, 0.4, 0.1, 1}}}},
        ShapeItem{stroke},
    };
    // Every tenth layer, 20 of the 200, also gets an offset. Position 3 is just behind the star,
    // so the offset stands before the round corners; a new outline in front of it would need this
    // index moved.
    if (i % 10 == 0) body.items.insert(body.items.begin() + 3, ShapeItem{model::shape::Offset{2.0}});
    model::Repeater repeater;
    repeater.copies = 4.0;
    repeater.position = Vec2{6, 3};
    repeater.rotation = model::Angle{8};
    repeater.end_opacity = 0.3;
    // The repeater follows the group as its sibling, so it applies to the whole painted body and
    // not to the single outlines inside it.
    return {ShapeItem{body}, ShapeItem{repeater}};
}

model::TextLayer text_layer(int i) {
    model::TextLayer l;
    l.text = "Kinema title " + std::to_string(i);
    l.style.family = "DejaVu Sans";
    l.style.size = 36.0;
    l.fill = model::Color{1, 1, 1, 1};
    model::Animator rise;
    rise.selector.shape = model::SelectorShape::RampUp;
    rise.selector.end = 0.6;
    rise.position = Vec2{0, -12};
    rise.opacity = 0.4;
    l.animators = {rise};
    return l;
}

// 24 times to the second: index 0 is 0 s and the last one, 239, is about 9.96 s.
double time_of(int k) { return k / 24.0; }

struct Scene {
    std::vector<std::vector<ShapeItem>> shapes;
    std::vector<model::TextLayer> texts;
    text_engine::FontContext fonts = text_engine::load_system_fonts();
    // Filled time by time, then layer by layer, which makes 240 * 200 = 48000 entries. Text layers
    // have none.
    std::vector<std::vector<render::Path>> final_paths;  // every layer's paths at each time

    Scene() {
        for (int i = 0; i < kShapeLayers; ++i) shapes.push_back(shape_layer(i));
        for (int i = 0; i < kTextLayers; ++i) texts.push_back(text_layer(i));
        for (int k = 0; k < kTimes; ++k) {
            for (const auto& items : shapes) {
                render::ShapeEval eval;
                eval.time = time_of(k);
                const render::ShapeGroupResult result = render::evaluate_shape_items(eval, items, 0);
                std::vector<render::Path>& kept = final_paths.emplace_back();
                // The result holds indices into eval.paths, and eval ends with this pass of the
                // loop, so the paths themselves are copied out.
                for (const std::size_t p : result.paths) kept.push_back(eval.paths[p]);
            }
        }
    }

    void flatten_all() const {
        for (const auto& layer : final_paths) {
            for (const render::Path& p : layer) benchmark::DoNotOptimize(platform::geometry::flatten(p, 0.1));
        }
    }
};

// Never deleted, so it lasts until the process ends. The benchmarks fetch it before the timed
// part, which keeps the building of the scene and the loading of fonts out of the numbers.
Scene& scene() {
    static Scene* s = new Scene();  // built once for every benchmark
    return *s;
}

void count_frames(benchmark::State& state) {
    // One iteration covers all 240 times, so two iterations count as 480 frames, which kIsRate
    // divides by the measured seconds. Called after the run, when the iteration count is final.
    state.counters["frames/s"] =
        benchmark::Counter(double(kTimes) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The whole evaluation: shape drawings with their digests, and text pieces.
void BM_ShapeAndTextEvaluation(benchmark::State& state) {
    Scene& s = scene();
    bench::run_paired(
        state, "flatten",
        [&] {
            for (int k = 0; k < kTimes; ++k) {
                for (const auto& items : s.shapes) {
                    benchmark::DoNotOptimize(render::evaluate_shape_layer(items, time_of(k)));
                }
                for (const auto& l : s.texts) {
                    benchmark::DoNotOptimize(render::evaluate_text_layer(l, s.fonts, std::nullopt, time_of(k)));
                }
            }
        },
        [&] { s.flatten_all(); });
    count_frames(state);
}
// The count is fixed because a single iteration is already long: 240 times 220 layers, or 52800
// evaluations.
BENCHMARK(BM_ShapeAndTextEvaluation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// The item walk alone: paths and paints, no vector documents and no digests.
void BM_ShapeItemWalk(benchmark::State& state) {
    const Scene& s = scene();
    bench::run_paired(
        state, "flatten",
        [&] {
            for (int k = 0; k < kTimes; ++k) {
                for (const auto& items : s.shapes) {
                    // A fresh eval for each layer and time, as in Scene, so no paths pile up from
                    // one walk to the next.
                    render::ShapeEval eval;
                    eval.time = time_of(k);
                    benchmark::DoNotOptimize(render::evaluate_shape_items(eval, items, 0));
                }
            }
        },
        [&] { s.flatten_all(); });
    count_frames(state);
}
BENCHMARK(BM_ShapeItemWalk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
