// The main window's root is rebuilt on every frame, and with it the editor's 106 action
// listeners. Attaching them is timed against a bare loop that attaches 106 listeners of one
// action type holding nothing; the counter "allocs" is the heap allocations per attach.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "editor/actions.hpp"
#include "editor/controller/action_routes.hpp"
#include "gui/element/div.hpp"
#include "support/alloc_meter.hpp"
#include "support/paired.hpp"

namespace {

void BM_RegisterEditorActions(benchmark::State& state) {
    const std::size_t count = editor::controller::action_routes().size();
    std::size_t allocations = 0;
    bench::run_paired(
        state, "bare_loop",
        [&] {
            bench::reset_alloc_peak();
            gui::Div root = editor::controller::register_actions(gui::div());
            allocations += bench::alloc_stats().allocations;
            benchmark::DoNotOptimize(root);
        },
        [&] {
            gui::Div root = gui::div();
            root.reserve_actions(count);
            for (std::size_t i = 0; i < count; ++i)
                root.on_action<kinema::Undo>([](const kinema::Undo&, gui::Window&, gui::App&) {});
            benchmark::DoNotOptimize(root);
        });
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RegisterEditorActions)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
