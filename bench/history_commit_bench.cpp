// One-key edits committed to the history of the 10000-layer project
// (bench/support/big_project.hpp), as the editor makes them: copy the current state,
// move one layer's second position key by a frame, commit the copy.
// - CommitOneKeyEdit: a batch of 100 commits paired with one deep copy of the project
//   (deep_clone_project: what every step would cost if states shared nothing); the
//   counter commit_over_copy is one commit over one deep copy, steps_held the steps the
//   budgets keep after the 10000 commits of 100 iterations.
// - CommitWithEveryLayerSelected: the same with all 10000 layers selected, so that each
//   commit prunes a selection of 10000 layers; a batch of 10 commits.
// - MemoryPerStep: the heap one more step keeps (bytes_per_step, over the first 100
//   commits) against a deep copy's (step_over_copy).

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "animation/track.hpp"
#include "document/history/commit.hpp"
#include "document/history/document_session.hpp"
#include "document/history/edit_history.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "support/alloc_meter.hpp"
#include "support/big_project.hpp"
#include "support/paired.hpp"

namespace {

constexpr std::size_t kLayers = 10000;
constexpr int kBatch = 100;

std::shared_ptr<const model::Project> opened_project() {
    auto project = std::make_shared<const model::Project>(bench::big_project(kLayers).project);
    // As a preview leaves it: every position track resolved once.
    for (const model::Layer& l : project->comps[0].layers)
        if (const auto* track = l.transform.position.value.track()) benchmark::DoNotOptimize(&track->resolved());
    return project;
}

// Edit k moves the second position key of layer k % kLayers by one frame of 600.
model::Project one_key_edit(const model::Project& current, std::size_t k) {
    model::Project next = model::clone_project(current);
    model::Layer& layer = model::mut(model::mut(next.comps, 0).layers, k % kLayers);
    std::vector<animation::Key<model::Vec3>> keys = layer.transform.position.value.track()->keys();
    keys[1].time += (k / kLayers % 2 == 0 ? 1.0 : -1.0) / 600;
    layer.transform.position.value = model::AnimVec3(*animation::track_from_keys(std::move(keys)));
    return next;
}

struct Editing {
    std::shared_ptr<const model::Project> opened = opened_project();
    document::DocumentSession session = document::new_document_session(opened);
    std::size_t edits = 0;
    document::EditClock::time_point now{};

    void commit(document::Selection selection = {}) {
        now += std::chrono::seconds(1);
        model::Project next = one_key_edit(document::current_project(session), edits++);
        auto done = document::commit_edit(session, "Move key", std::move(next), std::move(selection), now);
        if (!done || !*done) std::abort();
    }
};

void BM_CommitOneKeyEdit(benchmark::State& state) {
    Editing editing;
    bench::run_paired(
        state, "deep_copy",
        [&] {
            for (int i = 0; i < kBatch; ++i) editing.commit();
        },
        [&] {
            model::Project copy = model::deep_clone_project(*editing.opened);
            benchmark::DoNotOptimize(copy);
        });
    state.counters["commit_over_copy"] = state.counters["x_deep_copy"] / kBatch;
    state.counters["steps_held"] = static_cast<double>(editing.session.history.steps.size());
}
BENCHMARK(BM_CommitOneKeyEdit)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kLayers / kBatch);

void BM_CommitWithEveryLayerSelected(benchmark::State& state) {
    constexpr int kSelectedBatch = 10;
    Editing editing;
    document::Selection every;
    for (const model::Layer& l : editing.opened->comps[0].layers) every.layers.push_back(l.id);
    bench::run_paired(
        state, "deep_copy",
        [&] {
            for (int i = 0; i < kSelectedBatch; ++i) editing.commit(every);
        },
        [&] {
            model::Project copy = model::deep_clone_project(*editing.opened);
            benchmark::DoNotOptimize(copy);
        });
    state.counters["commit_over_copy"] = state.counters["x_deep_copy"] / kSelectedBatch;
}
BENCHMARK(BM_CommitWithEveryLayerSelected)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_MemoryPerStep(benchmark::State& state) {
    for (auto _ : state) {
        Editing editing;
        editing.commit();
        const std::size_t one = bench::alloc_stats().live_bytes;
        for (int i = 1; i < kBatch; ++i) editing.commit();
        const double per_step =
            static_cast<double>(bench::alloc_stats().live_bytes - one) / static_cast<double>(kBatch - 1);
        const std::size_t copy = bench::peak_of([&] {
            model::Project deep = model::deep_clone_project(document::current_project(editing.session));
            benchmark::DoNotOptimize(deep);
        });
        state.counters["bytes_per_step"] = per_step;
        state.counters["step_over_copy"] = per_step / static_cast<double>(copy);
    }
}
BENCHMARK(BM_MemoryPerStep)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
