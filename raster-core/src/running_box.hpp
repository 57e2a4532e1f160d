#pragma once
// Running means along lines of samples, each sample a group of lanes (floats) that are
// averaged independently. Edges repeat. Every lane type does the same float operations in
// the same order, so a lane's result does not depend on how lanes are grouped.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "float_units.hpp"

namespace raster_core {

// N units of lanes side by side, each lane with its running sum. A sum also keeps what
// rounding took from it, so that it does not drift along a long line of smooth samples
// (the amount kept is exact while the sum outweighs what is added to it).
template <class Unit, std::size_t N>
struct Lanes {
    using T = typename Unit::T;
    static constexpr std::size_t kWidth = N * Unit::kFloats;
    struct Sum {
        T total[N], lost[N];
    };

    [[gnu::always_inline]] static void start(Sum& s, const float* p, float times) {
#pragma GCC unroll 8
        for (std::size_t n = 0; n < N; ++n) {
            s.total[n] = load(p, n) * Unit::splat(times);
            s.lost[n] = Unit::splat(0.0f);
        }
    }
    [[gnu::always_inline]] static void add(Sum& s, const float* p, float times = 1.0f) {
#pragma GCC unroll 8
        for (std::size_t n = 0; n < N; ++n) accumulate(s, n, load(p, n) * Unit::splat(times));
    }
    [[gnu::always_inline]] static void slide(Sum& s, const float* enter, const float* leave) {
#pragma GCC unroll 8
        for (std::size_t n = 0; n < N; ++n) accumulate(s, n, load(enter, n) - load(leave, n));
    }
    [[gnu::always_inline]] static void put(float* out, const Sum& s, float f) {
#pragma GCC unroll 8
        for (std::size_t n = 0; n < N; ++n)
            Unit::store(out + n * Unit::kFloats, (s.total[n] + s.lost[n]) * Unit::splat(f));
    }
    [[gnu::always_inline]] static void copy(float* out, const float* p) {
#pragma GCC unroll 8
        for (std::size_t n = 0; n < N; ++n) Unit::store(out + n * Unit::kFloats, load(p, n));
    }

private:
    [[gnu::always_inline]] static T load(const float* p, std::size_t n) { return Unit::load(p + n * Unit::kFloats); }
    [[gnu::always_inline]] static void accumulate(Sum& s, std::size_t n, T v) {
        const T total = s.total[n] + v;
        s.lost[n] = s.lost[n] + ((s.total[n] - total) + v);
        s.total[n] = total;
    }
};

// Samples of a line: sample i starts at data + i * step.
struct Line {
    float* data;
    std::size_t step;

    float* at(std::size_t i) const { return data + i * step; }
};

// `to` becomes the running mean of `from` over 2r + 1 samples, for n > 0 samples. The
// sample entering the window and the one leaving it each either move along or stay on an
// edge; the three stretches of the line where that does not change run without clamping.
template <class Lanes>
void running_box(Line from, Line to, std::size_t n, std::uint32_t radius) {
    const auto r = std::int64_t(radius);
    const auto count = std::int64_t(n), last = count - 1;
    const float f = 1.0f / static_cast<float>(2 * r + 1);
    typename Lanes::Sum sum;
    Lanes::start(sum, from.at(0), static_cast<float>(r + 1));
    for (std::int64_t i = 1; i <= std::min(r, last); ++i) Lanes::add(sum, from.at(std::size_t(i)));
    // A window wider than the line counts the repeated last sample.
    if (r > last) Lanes::add(sum, from.at(std::size_t(last)), static_cast<float>(r - last));
    // Below `leaves` the leaving sample is the first; from `enters` on the entering one is the last.
    const std::int64_t leaves = std::min(r, count), enters = std::max<std::int64_t>(0, count - 1 - r);
    const struct {
        std::int64_t begin, end;
        bool enter_moves, leave_moves;
    } stretches[] = {{0, std::min(leaves, enters), true, false},
                     {std::min(leaves, enters), std::max(leaves, enters), leaves < enters, leaves < enters},
                     {std::max(leaves, enters), count, false, true}};
    for (const auto& s : stretches) {
        std::int64_t enter = s.enter_moves ? s.begin + r + 1 : last, leave = s.leave_moves ? s.begin - r : 0;
        const std::int64_t enter_step = s.enter_moves ? 1 : 0, leave_step = s.leave_moves ? 1 : 0;
        for (std::int64_t x = s.begin; x < s.end; ++x) {
            Lanes::put(to.at(std::size_t(x)), sum, f);
            Lanes::slide(sum, from.at(std::size_t(enter)), from.at(std::size_t(leave)));
            enter += enter_step;
            leave += leave_step;
        }
    }
}

// The boxes of `radii` one after another from `from` into `line` (n > 0 samples each),
// through two buffers of n samples with the layout of `buffers[0]` and `buffers[1]`.
// `from` is `line` itself or `buffers[1]`.
template <class Lanes>
void boxes_along(Line from, Line line, std::size_t n, std::span<const std::uint32_t> radii,
                 std::array<Line, 2> buffers) {
    for (std::size_t i = 0; i < radii.size(); ++i) {
        const Line to = i + 1 == radii.size() && from.data != line.data ? line : buffers[i % 2];
        running_box<Lanes>(from, to, n, radii[i]);
        from = to;
    }
    if (from.data != line.data) {
        for (std::size_t i = 0; i < n; ++i) Lanes::copy(line.at(i), from.at(i));
    }
}

}  // namespace raster_core
