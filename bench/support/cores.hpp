#pragma once
// Times an operation on every core and on one core, and a bare reference loop, one after
// the other in every iteration. The benchmark's time is the all-core run (register it
// with UseManualTime); "Mpx/s" counts `pixels` per all-core run, "speedup" is the one-core
// time over the all-core time and "x_<reference>" the all-core time over the reference's.

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <tbb/task_arena.h>

namespace bench {

template <class Prepare, class Run, class Reference>
void run_on_cores(benchmark::State& state, double pixels, const std::string& reference_name, Prepare&& prepare,
                  Run&& run, Reference&& reference) {
    using Clock = std::chrono::steady_clock;
    const auto timed = [](auto&& f) {
        const auto start = Clock::now();
        f();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    tbb::task_arena one(1);
    double all_total = 0, one_total = 0, reference_total = 0;
    for (auto _ : state) {
        prepare();
        const double all = timed(run);
        prepare();
        one_total += timed([&] { one.execute(run); });
        reference_total += timed(reference);
        all_total += all;
        state.SetIterationTime(all);
    }
    state.counters["Mpx/s"] =
        benchmark::Counter(pixels * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
    if (all_total > 0) state.counters["speedup"] = one_total / all_total;
    if (reference_total > 0) state.counters["x_" + reference_name] = all_total / reference_total;
}

}  // namespace bench
