// The timeline's value graph of an opacity with 20 eased keys over a 1600 px track: its
// samples, range, curve, markers, handles and labels as the panel builds them each frame.
// It is timed against a bare loop that samples the same property at the same 533 times
// (x_sample_loop is our time over its time); the counter "allocs" is the heap allocations
// of one build.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/kind_functions.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/views/value_graph.hpp"
#include "event_driver.hpp"
#include "support/alloc_meter.hpp"
#include "support/paired.hpp"

namespace {

constexpr double kSeconds = 10;
constexpr float kTrack = 1600;
constexpr std::size_t kSamples = 533;  // one every 3 px of the track

animation::Param eased_opacity() {
    std::vector<animation::Key<double>> keys;
    for (int k = 0; k < 20; ++k)
        keys.push_back(animation::key_at(k * 0.5, k % 2 == 0 ? 0.0 : 1.0, animation::Interp::Bezier));
    return animation::Animated<double>(*animation::track_from_keys_number(std::move(keys)));
}

void BM_ValueGraph(benchmark::State& state) {
    gui::testing::use_offscreen_platform();
    gui::App app(gui::make_platform());
    editor::Editor editor;
    editor::testing::FakeEditorHost host;
    host.editor = &editor;
    const model::Project project = editor::testing::project_with({editor::testing::solid_layer(1)});
    document::add_document(editor.documents, host,
                           document::new_document_session(std::make_shared<const model::Project>(project)), 255);
    document::current_session(editor.documents)->timeline_zoom = kTrack / kSeconds;
    editor.timeline_bounds = gui::Bounds{{0, 0}, {300 + kTrack, 400}};

    document::PropertyRow row;
    row.unit = document::ValueUnit::Percent;
    const animation::Param param = eased_opacity();
    const editor::commands::GraphedProperty property{
        row, &document::current_project(*document::current_session(editor.documents)).comps.front().layers.front(),
        param};

    std::size_t allocations = 0, shapes = 0;
    bench::run_paired(
        state, "sample_loop",
        [&] {
            bench::reset_alloc_peak();
            editor::views::TimelinePaint out;
            editor::views::render_value_graph(editor, property, out, app);
            allocations += bench::alloc_stats().allocations;
            shapes = out.shapes.size();
            benchmark::DoNotOptimize(out);
        },
        [&] {
            for (std::size_t i = 0; i < kSamples; ++i) {
                const double t = static_cast<double>(i) * kSeconds / static_cast<double>(kSamples - 1);
                std::vector<double> value = animation::param_sample(param, t);
                benchmark::DoNotOptimize(value);
            }
        });
    state.counters["shapes"] = static_cast<double>(shapes);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ValueGraph)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
