// Samples of keyed tracks, each timed against a bare sampler of the same keys in the same
// run: every iteration sweeps one list of times through the library and then through the
// bare sampler, so both meet the same load of this shared machine. Counters per sample:
// `lib_ns`, `bare_ns`, their ratio `x_bare` and the library's `allocations`. Run with
// --benchmark_repetitions=5 --benchmark_report_aggregates_only=true for medians.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "animation/kind_functions.hpp"
#include "platform/saturate.hpp"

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

// ---- The bare sampler: one hand-written loop per track shape, the math written out. ----

// The speed-and-influence ease of a segment, solved by Newton steps in a shrinking bracket.
double bare_ease(double x1, double y1, double x2, double y2, double dt, double length, double u) {
    const double tol = std::max(dt, 1.0) * 1e-10;
    double lo = 0, hi = 1, s = std::clamp(u / dt, 0.0, 1.0);
    for (int round = 0; round < 48; ++round) {
        const double w = 1 - s;
        const double e = 3 * (w * w) * s * x1 + 3 * w * (s * s) * x2 + s * s * s * dt - u;
        if (std::fabs(e) < tol) break;
        if (e > 0) hi = s;
        else lo = s;
        const double d = 3 * (w * w) * x1 + 6 * w * s * (x2 - x1) + 3 * (s * s) * (dt - x2);
        const double candidate = s - e / d;
        s = std::fabs(d) > 1e-12 && lo < candidate && candidate < hi ? candidate : (lo + hi) * 0.5;
    }
    const double w = 1 - s;
    return 3 * (w * w) * s * y1 + 3 * w * (s * s) * y2 + s * s * s * length;
}

// One-dimensional gradient noise over octaves, as the wiggle of number k.
double bare_noise(const Wiggle& w, double t, std::size_t k) {
    const std::uint32_t octaves = w.octaves == 0 ? 1 : w.octaves;
    const std::uint32_t seed = w.seed + 7919u * static_cast<std::uint32_t>(k);
    const auto gradient = [](std::uint64_t p, std::uint64_t s) {
        std::uint64_t z = p ^ s;
        z ^= z >> 31;
        z *= 0xbf58476d1ce4e5b9ull;
        return static_cast<double>((z ^ (z >> 29)) >> 11) * 0x1p-53 * 2 - 1;
    };
    double sum = 0, weight = 0, frequency = w.frequency, amplitude = 1;
    for (std::uint32_t o = 0; o < octaves; ++o) {
        const double x = t * frequency;
        const double cell = std::floor(x);
        const double u = x - cell;
        const std::uint64_t a = static_cast<std::uint64_t>(platform::saturate_i64(cell)) * 0x9e3779b97f4a7c15ull;
        const std::uint64_t s = std::uint64_t{seed + 1013u * o} * 0xc2b2ae3d27d4eb4full;
        const double g0 = gradient(a, s), g1 = gradient(a + 0x9e3779b97f4a7c15ull, s);
        const double fade = u * u * u * ((6 * u - 15) * u + 10);
        sum += (((u - 1) * g1 - g0 * u) * fade + g0 * u) * 2 * amplitude;
        weight += amplitude;
        frequency += frequency;
        amplitude *= w.falloff;
    }
    return weight > 0 ? (sum * w.amount) / weight : 0;
}

// The keys of a track of N numbers, laid out flat. A spatial track keeps, per segment, its
// two inner control points and the cumulative arc lengths at the curve parameters j/32,
// taken from the track's resolution (computed once per track, like the library's).
template <std::size_t N>
struct BareKeys {
    using Point = std::array<double, N>;
    struct Side {
        bool linear;
        double speed, influence;
    };
    std::vector<double> times;
    std::vector<Point> values;
    std::vector<Side> in, out;
    std::vector<double> lengths;  // per segment
    std::vector<Point> c1, c2;  // spatial only
    std::vector<std::array<double, kArcEntries>> arcs;
};

template <std::size_t N>
BareKeys<N> bare_keys(const Resolved& r, bool spatial) {
    BareKeys<N> b;
    const std::size_t n = r.times.size();
    b.times = r.times;
    for (std::size_t k = 0; k < n; ++k) {
        typename BareKeys<N>::Point p;
        std::copy_n(r.parts[k].begin(), N, p.begin());
        b.values.push_back(p);
        b.in.push_back({r.interp_in[k] == Interp::Linear, r.speed_in[k], r.influence_in[k]});
        b.out.push_back({r.interp_out[k] == Interp::Linear, r.speed_out[k], r.influence_out[k]});
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        b.lengths.push_back(r.segs[i].length);
        if (!spatial) continue;
        typename BareKeys<N>::Point p1, p2;
        for (std::size_t k = 0; k < N; ++k) {
            p1[k] = r.parts[i][k] + r.tan_out[i][k];
            p2[k] = r.parts[i + 1][k] + r.tan_in[i + 1][k];
        }
        b.c1.push_back(p1);
        b.c2.push_back(p2);
        std::array<double, kArcEntries> arc;
        std::copy_n(r.arc(i)->begin(), kArcEntries, arc.begin());
        b.arcs.push_back(arc);
    }
    return b;
}

// The keys at t (inside or outside them), without loops or wiggle. One number: the first
// key's value plus the progress; spatial: along the curve at the eased share of its length;
// otherwise on the straight line between the two keys.
template <std::size_t N, bool kSpatial>
std::array<double, N> bare_sample(const BareKeys<N>& b, double t) {
    const std::size_t n = b.times.size();
    if (t <= b.times[0]) return b.values[0];
    if (t >= b.times[n - 1]) return b.values[n - 1];
    const std::size_t i =
        static_cast<std::size_t>(std::upper_bound(b.times.begin(), b.times.end(), t) - b.times.begin()) - 1;
    const double dt = b.times[i + 1] - b.times[i], u = std::clamp(t - b.times[i], 0.0, dt), length = b.lengths[i];
    const auto& out = b.out[i];
    const auto& in = b.in[i + 1];
    double p;
    if (out.linear && in.linear) {
        p = (u * length) / dt;
    } else {
        const double x1 = out.linear ? dt / 3 : out.influence * dt;
        const double y1 = out.linear ? length / 3 : (out.speed * out.influence) * dt;
        const double x2 = dt - (in.linear ? dt / 3 : in.influence * dt);
        const double y2 = length - (in.linear ? length / 3 : (in.speed * in.influence) * dt);
        p = bare_ease(x1, y1, x2, y2, dt, length, u);
    }
    const auto& a = b.values[i];
    const auto& z = b.values[i + 1];
    std::array<double, N> v;
    if constexpr (N == 1) {
        v[0] = a[0] + p;
        return v;
    }
    if (std::fabs(length) < 1e-12) return a;
    const double f = p / length;
    if constexpr (kSpatial) {
        const auto& arc = b.arcs[i];
        double s = f;
        if (f >= 0 && f <= 1 && arc[kArcEntries - 1] > 0) {
            const double target = f * arc[kArcEntries - 1];
            const std::size_t idx =
                static_cast<std::size_t>(std::lower_bound(arc.begin(), arc.end(), target) - arc.begin());
            const std::size_t j = std::clamp<std::size_t>(idx, 1, kArcEntries - 1);
            const double share = arc[j] > arc[j - 1] ? (target - arc[j - 1]) / (arc[j] - arc[j - 1]) : 0;
            s = (static_cast<double>(j - 1) + share) / static_cast<double>(kArcEntries - 1);
        }
        const double w = 1 - s;
        const double b0 = w * w * w, b1 = (w * (3 * w)) * s, b2 = ((3 * w) * s) * s, b3 = s * s * s;
        for (std::size_t k = 0; k < N; ++k) v[k] = a[k] * b0 + b.c1[i][k] * b1 + b.c2[i][k] * b2 + z[k] * b3;
    } else {
        for (std::size_t k = 0; k < N; ++k) v[k] = (z[k] - a[k]) * f + a[k];
    }
    return v;
}

// ---- Timing ----

template <class T>
Key<T> key(double time, T value, Interp interp) {
    Key<T> k;
    k.time = time;
    k.value = value;
    k.interp_in = k.interp_out = interp;
    return k;
}

// `bare(t)` gives the bare sampler's numbers at t; both samplers sweep [from, to) in a fixed
// number of steps. The set-up checks that they agree bit for bit.
template <class T, class Bare>
void run(benchmark::State& state, const Track<T>& track, const Bare& bare, double from, double to) {
    constexpr int kSteps = 997;
    std::vector<double> times;
    for (int step = 0; step < kSteps; ++step) times.push_back(from + (to - from) * step / kSteps);
    std::vector<double> out;
    for (const double t : times) {
        track_sample(track, t, out);  // also resolves the track and sizes the list
        const auto expected = bare(t);
        if (!std::equal(out.begin(), out.end(), expected.begin(), expected.end())) {
            state.SkipWithError("the bare sampler disagrees with the library");
            return;
        }
    }
    using Clock = std::chrono::steady_clock;
    double lib_seconds = 0, bare_seconds = 0;
    long lib_allocations = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        const auto start = Clock::now();
        for (const double t : times) {
            track_sample(track, t, out);
            benchmark::DoNotOptimize(out.data());
        }
        const auto middle = Clock::now();
        lib_allocations += allocations.load(std::memory_order_relaxed) - before;
        for (const double t : times) {
            auto v = bare(t);
            benchmark::DoNotOptimize(v);
        }
        const auto end = Clock::now();
        const double lib = std::chrono::duration<double>(middle - start).count();
        lib_seconds += lib;
        bare_seconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(lib);
    }
    const double samples = static_cast<double>(state.iterations()) * kSteps;
    state.SetItemsProcessed(static_cast<std::int64_t>(samples));
    state.counters["lib_ns"] = lib_seconds * 1e9 / samples;
    state.counters["bare_ns"] = bare_seconds * 1e9 / samples;
    state.counters["x_bare"] = bare_seconds > 0 ? lib_seconds / bare_seconds : 0;
    state.counters["allocations"] = static_cast<double>(lib_allocations) / samples;
}

void BezierNumber(benchmark::State& state) {
    Key<double> a = key(0.0, 0.0, Interp::Bezier), b = key(2.0, 10.0, Interp::Bezier);
    a.ease_out = {30, 0.7};
    b.ease_in = {-5, 0.2};
    const auto track = track_from_keys_number({a, b});
    const auto bare = bare_keys<1>(track->resolved(), false);
    run(
        state, *track, [&](double t) { return bare_sample<1, false>(bare, t); }, 0, 2);
}

void SpatialVec2(benchmark::State& state) {
    std::vector<Key<Vec2>> keys;
    for (int k = 0; k < 100; ++k) {
        const double t = k * 0.5;
        keys.push_back(key(t, Vec2{100 * std::cos(t), 60 * std::sin(1.3 * t)}, Interp::Bezier));
    }
    auto track = track_from_keys_vec2(std::move(keys));
    track->set_spatial(true);
    const auto bare = bare_keys<2>(track->resolved(), true);
    run(
        state, *track, [&](double t) { return bare_sample<2, true>(bare, t); }, 0, 49.5);
}

// Ping-pong over all three keys after the last one, with wiggle at the real time.
void LoopedWiggledColor(benchmark::State& state) {
    auto track =
        track_from_keys_color({key(0.0, Color{1, 0, 0, 1}, Interp::Bezier), key(1.0, Color{0, 1, 0, 1}, Interp::Linear),
                               key(2.5, Color{0, 0, 1, 0.5}, Interp::Bezier)});
    track->loop_out = Loop{LoopMode::PingPong, 0};
    track->wiggle = Wiggle{2, 0.1, 3, 0.5, 7};
    const auto bare = bare_keys<4>(track->resolved(), false);
    const Wiggle wiggle = *track->wiggle;
    run(
        state, *track,
        [&](double t) {
            const double first = bare.times.front(), span = bare.times.back() - first;
            double at = t;
            if (t > bare.times.back()) {
                const double spans = std::floor((t - first) / span), phase = (t - first) - span * spans;
                at = std::fabs(std::fmod(spans, 2.0)) == 1.0 ? bare.times.back() - phase : first + phase;
            }
            auto v = bare_sample<4, false>(bare, at);
            for (std::size_t k = 0; k < v.size(); ++k) v[k] += bare_noise(wiggle, t, k);
            return v;
        },
        2.5, 12.5);
}

}  // namespace

BENCHMARK(BezierNumber)->UseManualTime();
BENCHMARK(SpatialVec2)->UseManualTime();
BENCHMARK(LoopedWiggledColor)->UseManualTime();
BENCHMARK_MAIN();
