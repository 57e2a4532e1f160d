// The limits check a commit runs on a one-layer edit of the 10000-layer project
// (bench/support/big_project.hpp): the check against the state the edit started from,
// which reads the lists and the changed layer, paired with
// - Full: the full check of the edited state; the counter x_full is ours over it.
// - Copy: the copying the edit itself does (the project copied, sharing its lists, then
//   the composition and the one layer written, which copies those two), which a commit's
//   cost is weighed against; the counter x_copy is ours over it.
// A fixed count of iterations: the time taken is ours, and with shared lists ours is a
// small part of the peer's, so running until ours adds up would take minutes.

#include <benchmark/benchmark.h>

#include "model/edit_access.hpp"
#include "model/limits.hpp"
#include "support/big_project.hpp"
#include "support/paired.hpp"

namespace {

constexpr std::size_t kLayers = 10000;

struct OneLayerEdit {
    model::Project before = bench::big_project(kLayers).project;
    model::Project after = edited(before);

    static model::Project edited(const model::Project& project) {
        model::Project next = project;
        model::mut(model::mut(next.comps, 0).layers, kLayers / 2).transform.opacity.value = 0.5;
        return next;
    }
    void check_since() const {
        auto passed = model::check_project_limits_since(after, before);
        benchmark::DoNotOptimize(passed);
    }
};

const OneLayerEdit& edit() {
    static const OneLayerEdit e;
    return e;
}

void BM_fit_since_vs_full(benchmark::State& state) {
    const OneLayerEdit& e = edit();
    bench::run_paired(
        state, "full", [&] { e.check_since(); },
        [&] {
            auto passed = model::check_project_limits(e.after);
            benchmark::DoNotOptimize(passed);
        });
}
BENCHMARK(BM_fit_since_vs_full)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

void BM_fit_since_vs_copy(benchmark::State& state) {
    const OneLayerEdit& e = edit();
    bench::run_paired(
        state, "copy", [&] { e.check_since(); },
        [&] {
            model::Project copy = OneLayerEdit::edited(e.before);
            benchmark::DoNotOptimize(copy);
        });
}
BENCHMARK(BM_fit_since_vs_copy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
