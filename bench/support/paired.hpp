#pragma once
// Times our code against a peer on the same input, one after the other in every
// iteration, so that both meet the same load of this shared machine. The benchmark's
// time is ours (register it with UseManualTime); the counter "x_<peer>" is our total
// time over the peer's.

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

template <class Ours, class Peer>
void run_paired(benchmark::State& state, const std::string& peer_name, Ours&& ours, Peer&& peer) {
    using Clock = std::chrono::steady_clock;
    double ours_total = 0, peer_total = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        ours();
        const auto b = Clock::now();
        peer();
        const auto c = Clock::now();
        const double ours_seconds = std::chrono::duration<double>(b - a).count();
        ours_total += ours_seconds;
        peer_total += std::chrono::duration<double>(c - b).count();
        state.SetIterationTime(ours_seconds);
    }
    if (peer_total > 0) state.counters["x_" + peer_name] = ours_total / peer_total;
}

}  // namespace bench
