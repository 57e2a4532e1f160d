// The cost of one keyframe edit or graph as the editor asks for it: a value graph at the
// callers' cap of 2000 points, a wiggle bake at its cap of 2000 intervals, and a key move
// on a long track (the whole key list is copied and checked again on every edit).
#include <vector>

#include <benchmark/benchmark.h>

#include "animation/key_ops.hpp"
#include "animation/validation.hpp"
#include "animation/value_graph.hpp"

using namespace animation;

namespace {

template <class T>
Param track_param(std::size_t count, bool spatial, T (*value)(std::size_t)) {
    std::vector<Key<T>> keys(count);
    for (std::size_t k = 0; k < count; ++k) {
        keys[k].time = static_cast<double>(k);
        keys[k].value = value(k);
        keys[k].interp_in = keys[k].interp_out = Interp::Bezier;
    }
    auto track = track_from_keys(std::move(keys));
    track->set_spatial(spatial);
    return Param(std::in_place_type<Animated<T>>, std::move(*track));
}

Vec2 zigzag(std::size_t k) { return {static_cast<double>(k % 7) * 10, static_cast<double>(k % 3) * 20}; }
double ramp(std::size_t k) { return static_cast<double>(k); }

void GraphOfASpatialVec2(benchmark::State& state) {
    const Param p = track_param<Vec2>(20, true, zigzag);
    for (auto _ : state) benchmark::DoNotOptimize(param_graph(p, 2000, 0, 19));
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(GraphOfASpatialVec2);

void BakeWiggleOnANumber(benchmark::State& state) {
    const Param source = track_param<double>(10, false, ramp);
    for (auto _ : state) {
        Param p = source;
        benchmark::DoNotOptimize(param_key_ops(p)->bake_wiggle(7, 0, 9, 1e6, 2));
    }
    state.SetItemsProcessed(state.iterations() * 2001);
}
BENCHMARK(BakeWiggleOnANumber);

void ShiftOneKeyOfALongTrack(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const Param source = track_param<double>(count, false, ramp);
    const std::vector<double> times{static_cast<double>(count / 2)};
    for (auto _ : state) {
        Param p = source;
        benchmark::DoNotOptimize(param_key_ops(p)->shift_keys(times, 0.5));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ShiftOneKeyOfALongTrack)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
