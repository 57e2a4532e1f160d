// A window frame at 1440 by 900 whose timeline canvas paints the draw list of a composition
// with 500 layers and 20000 keys: the ruler, a duration bar per layer, a diamond per key and
// the playhead. Most of the list lies below the canvas and is skipped; the counter
// "shapes_drawn" is what reaches it, "shapes" the whole list. Each frame also copies the
// list, standing in for the panel's build of it.
// It is timed against the empty frame of the same window (x_empty_frame is our time over
// its time); the counter "allocs_per_shape" is the heap allocations of the paint step (the
// copy left out) per shape drawn.
// Run as `taskset -c 0 ...` for one core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <variant>
#include <vector>

#include "bench_reference.hpp"
#include "editor/paint/timeline_canvas.hpp"
#include "event_driver.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "support/alloc_meter.hpp"
#include "support/paired.hpp"

namespace {

using namespace gui;
namespace shape = editor::paint::timeline_shape;

constexpr int kLayers = 500;
constexpr int kKeysPerLayer = 40;
constexpr float kLabelWidth = 300;
constexpr float kRowHeight = 36;
constexpr float kRulerHeight = 30;
constexpr float kKeySpacing = 28;

// What the timeline draws outside the value graph: the ruler and its ticks, per layer row
// its duration bar and a diamond per key, the playhead on top.
std::vector<editor::paint::TimelineShape> draw_list() {
    const Hsla ruler{0.6f, 0.1f, 0.15f, 1}, bar{0.58f, 0.6f, 0.5f, 0.24f}, bar_top{0.58f, 0.6f, 0.5f, 1},
        key{0.12f, 0.9f, 0.6f, 1}, playhead{0.0f, 0.8f, 0.6f, 1};
    std::vector<editor::paint::TimelineShape> shapes;
    shapes.reserve(kLayers * (kKeysPerLayer + 2) + 64);
    shapes.push_back(shape::Rect{{kLabelWidth, 0}, {1140, kRulerHeight}, ruler, 0});
    shapes.push_back(shape::Rect{{kLabelWidth, 22}, {900, 6}, bar_top, 3});
    for (int t = 0; t < 16; ++t) {
        shapes.push_back(shape::Rect{{kLabelWidth + static_cast<float>(t) * 70, 20}, {1, 10}, bar_top, 0});
    }
    for (int l = 0; l < kLayers; ++l) {
        const float top = kRulerHeight + static_cast<float>(l) * kRowHeight;
        shapes.push_back(shape::Rect{{kLabelWidth, top + 6}, {1100, 24}, bar, 7});
        shapes.push_back(shape::Rect{{kLabelWidth, top + 6}, {1100, 3}, bar_top, 2});
        for (int k = 0; k < kKeysPerLayer; ++k) {
            const float x = kLabelWidth + 6 + static_cast<float>(k) * kKeySpacing, cy = top + 18;
            shapes.push_back(shape::Polygon{{{x, cy - 3.5f}, {x + 3.5f, cy}, {x, cy + 3.5f}, {x - 3.5f, cy}}, key});
        }
    }
    shapes.push_back(shape::Rect{{700, 0}, {2, 900}, playhead, 0});
    return shapes;
}

struct Sketch {
    std::function<AnyElement()> build;
    AnyElement render(Window&, Context<Sketch>&) { return build(); }
};

Window& open(App& app, std::function<AnyElement()> build) {
    WindowOptions options;
    options.size = {1440, 900};
    const Entity<Sketch> view = app.new_entity<Sketch>([&](Context<Sketch>&) { return Sketch{std::move(build)}; });
    auto handle = app.open_window(options, [view](Window&, App&) { return AnyView(view); });
    Window& w = *app.window(*handle);
    w.draw_now();
    testing::paint_frame(w);
    return w;
}

void frame(Window& w) {
    w.refresh();
    w.draw_now();
    testing::paint_frame(w);
}

void BM_TimelineCanvasFrame(benchmark::State& state) {
    testing::use_offscreen_platform();
    App app(make_platform());
    const std::vector<editor::paint::TimelineShape> shapes = draw_list();
    std::size_t allocations = 0;
    Window& timeline = open(app, [&] {
        return AnyElement(div().size_full().child(
            gui::canvas({}, [&](Bounds b, Window& w, App& a) {
                editor::paint::TimelineCanvas list{shapes, {}};  // the panel's list of this frame
                bench::reset_alloc_peak();
                editor::paint::paint_timeline_canvas(std::move(list), b, w, a);
                allocations += bench::alloc_stats().allocations;
            }).size_full()));
    });
    Window& empty = open(app, [] { return AnyElement(div().size_full()); });
    allocations = 0;
    bench::run_paired(
        state, "empty_frame", [&] { frame(timeline); }, [&] { frame(empty); });
    std::size_t drawn = 0;
    for (const Primitive& p : timeline.rendered_scene().primitives())
        drawn += std::holds_alternative<QuadPrimitive>(p) || std::holds_alternative<PathPrimitive>(p);
    state.counters["shapes"] = static_cast<double>(shapes.size());
    state.counters["shapes_drawn"] = static_cast<double>(drawn);
    state.counters["allocs_per_shape"] = static_cast<double>(allocations) / static_cast<double>(state.iterations()) /
                                         static_cast<double>(std::max<std::size_t>(drawn, 1));
}
BENCHMARK(BM_TimelineCanvasFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
