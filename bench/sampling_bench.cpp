// Samples per second of keyed tracks; every benchmark reuses one output list, so sampling
// allocates nothing once the list has grown.
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "animation/kind_functions.hpp"

using namespace animation;

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation of the program, so each benchmark can report its own. (GCC takes
// the replaced pair for the built-in one and would warn about malloc paired with delete.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

template <class T>
Key<T> key(double time, T value, Interp interp) {
    Key<T> k;
    k.time = time;
    k.value = value;
    k.interp_in = k.interp_out = interp;
    return k;
}

// Sweeps the sampling time over [from, to) in a fixed number of steps.
template <class T>
void run(benchmark::State& state, const Track<T>& track, double from, double to) {
    std::vector<double> out;
    constexpr int kSteps = 997;
    int step = 0;
    track_sample(track, from, out);  // resolves the track and sizes the list
    const long before = allocations.load();
    for (auto _ : state) {
        track_sample(track, from + (to - from) * step / kSteps, out);
        benchmark::DoNotOptimize(out.data());
        step = step + 1 == kSteps ? 0 : step + 1;
    }
    state.SetItemsProcessed(state.iterations());
    // Per sample; the few the benchmark loop itself makes round to nothing.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BezierNumber(benchmark::State& state) {
    Key<double> a = key(0.0, 0.0, Interp::Bezier), b = key(2.0, 10.0, Interp::Bezier);
    a.ease_out = {30, 0.7};
    b.ease_in = {-5, 0.2};
    run(state, *track_from_keys_number({a, b}), 0, 2);
}

void SpatialVec2(benchmark::State& state) {
    std::vector<Key<Vec2>> keys;
    for (int k = 0; k < 100; ++k) {
        const double t = k * 0.5;
        keys.push_back(key(t, Vec2{100 * std::cos(t), 60 * std::sin(1.3 * t)}, Interp::Bezier));
    }
    auto track = track_from_keys_vec2(std::move(keys));
    track->set_spatial(true);
    run(state, *track, 0, 49.5);
}

void LoopedWiggledColor(benchmark::State& state) {
    auto track = track_from_keys_color({key(0.0, Color{1, 0, 0, 1}, Interp::Bezier),
                                        key(1.0, Color{0, 1, 0, 1}, Interp::Linear),
                                        key(2.5, Color{0, 0, 1, 0.5}, Interp::Bezier)});
    track->loop_out = Loop{LoopMode::PingPong, 0};
    track->wiggle = Wiggle{2, 0.1, 3, 0.5, 7};
    run(state, *track, 2.5, 12.5);
}

}  // namespace

BENCHMARK(BezierNumber);
BENCHMARK(SpatialVec2);
BENCHMARK(LoopedWiggledColor);
BENCHMARK_MAIN();
