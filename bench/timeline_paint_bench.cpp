// A window frame at 1440 by 900 whose timeline canvas paints the draw list of a composition
// with 500 layers and 20000 keys: a row per layer, a diamond per key and a few value lines.
// It is timed against the empty frame of the same window (x_empty_frame is our time over
// its time); the counter "allocs_per_shape" is the heap allocations of the paint step per
// shape drawn.

#include <benchmark/benchmark.h>

#include <cstddef>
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
constexpr float kRowHeight = 18;
constexpr float kKeySpacing = 34;

std::vector<editor::paint::TimelineShape> draw_list() {
    const Hsla row{0.6f, 0.1f, 0.2f, 1}, key{0.12f, 0.9f, 0.6f, 1}, line{0.33f, 0.7f, 0.5f, 1};
    std::vector<editor::paint::TimelineShape> shapes;
    shapes.reserve(kLayers * (kKeysPerLayer + 1) + 4);
    for (int l = 0; l < kLayers; ++l) {
        const float y = static_cast<float>(l) * kRowHeight;
        shapes.push_back(shape::Rect{{0, y}, {1440, kRowHeight - 1}, row, 0});
        for (int k = 0; k < kKeysPerLayer; ++k) {
            const float x = 12 + static_cast<float>(k) * kKeySpacing, cy = y + kRowHeight / 2;
            shapes.push_back(shape::Polygon{{{x, cy - 5}, {x + 5, cy}, {x, cy + 5}, {x - 5, cy}}, key});
        }
    }
    for (int p = 0; p < 4; ++p) {
        std::vector<Point> points;
        for (int i = 0; i <= 96; ++i)
            points.push_back({static_cast<float>(i) * 15, 200 + 150 * static_cast<float>((i * (p + 3)) % 7) / 7});
        shapes.push_back(shape::Polyline{std::move(points), line, 1.5f});
    }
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
    state.counters["shapes"] = static_cast<double>(shapes.size());
    state.counters["allocs_per_shape"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations()) / static_cast<double>(shapes.size());
}
BENCHMARK(BM_TimelineCanvasFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
