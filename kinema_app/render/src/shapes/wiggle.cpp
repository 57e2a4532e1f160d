/*
 * Roughens a group's paths by replacing them with polylines whose points are pushed about by
 * seeded noise. apply_wiggle samples the settings once, then walks each path's segments, adding
 * points in between and shifting them in x and y. The noise depends on the seed, the path's
 * position in the level, the running point number and the time, so equal inputs give equal shapes.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/saturate.hpp"
#include "sampled.hpp"
#include "shapes/modifiers.hpp"

namespace render {
namespace {

using platform::geometry::ClosePath;
using platform::geometry::LineTo;
using platform::geometry::MoveTo;

constexpr double kGoldenStep = 1.618033988749895;

// The sum wraps at 32 bits before it is widened. Path 1 under seed 5 has the same key as path 0
// under seed 6.
std::uint64_t noise_key(std::uint32_t seed, std::uint32_t k, std::uint32_t shift) {
    return static_cast<std::uint64_t>(seed + k + shift) * 0xc2b2ae3d27d4eb4fULL;
}

double cell_gradient(std::uint64_t key, std::uint64_t cell) {
    std::uint64_t z = key ^ (cell * 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 31)) * 0xbf58476d1ce4e5b9ULL;
    // Both shifted values fit in 53 bits, so u lies in 0..1 without reaching 1.
    const double u = static_cast<double>((z >> 40) ^ (z >> 11)) * 0x1p-53;
    return 2 * u - 1;
}

// Smoothly interpolated value noise in −1..1 along x.
double noise(std::uint64_t key, double x) {
    const double floored = std::floor(x);
    const auto i = static_cast<std::uint64_t>(platform::saturate_i64(floored));  // cells wrap
    const double f = x - floored;
    const double g0 = cell_gradient(key, i), g1 = cell_gradient(key, i + 1);
    const double fade = f * f * f * (f * (6 * f - 15) + 10);
    // Zero at whole x, and (g0 − g1) / 4 halfway between, so the magnitude stays within 0.5. The
    // caller's factor of 2 makes size the largest shift per axis: g0 = 0.8, g1 = −0.4 and size 10
    // give 6 at the middle.
    return g0 * f + (g1 * (f - 1) - g0 * f) * fade;
}

}  // namespace

void apply_wiggle(ShapeEval& eval, const ShapeGroupResult& level, const model::shape::Wiggle& wiggle) {
    const double size = sample_clamped(wiggle.size, eval.time, 0, -10000, 10000);
    const int detail = static_cast<int>(sample_clamped(wiggle.detail, eval.time, 0, 0, 64));
    const double phase = sample_clamped(wiggle.speed, eval.time, 0, -1000, 1000) * eval.time;
    if (size == 0 || !std::isfinite(phase)) return;
    std::vector<Subpath> scratch;
    Path out;
    for (std::size_t k = 0; k < level.paths.size(); ++k) {
        const std::size_t at = level.paths[k];
        const Path& path = eval.paths[at];
        if (path.empty() || !path_within_limits(path)) continue;
        const std::span<const Subpath> subpaths = subpaths_from_elements(path, scratch);
        std::size_t points = 0;
        // An upper bound: a closed subpath of 4 segments with detail 1 counts 10 but emits 9
        // elements.
        for (const Subpath& sub : subpaths) points += 2 + sub.segments.size() * static_cast<std::size_t>(detail + 1);
        if (!fits_in_place(eval, at, points)) continue;  // growth stops at the element limits
        const auto index = static_cast<std::uint32_t>(k);
        const std::uint64_t kx = noise_key(wiggle.seed, index, 0), ky = noise_key(wiggle.seed, index, 7919);
        std::uint64_t n = 0;
        const auto moved = [&](Point p) {
            // n runs on through the path's subpaths, so the order of calls decides which shift a
            // point gets.
            const double x = static_cast<double>(n++) * kGoldenStep + phase;
            return p + Point{2 * size * noise(kx, x), 2 * size * noise(ky, x + 31.7)};
        };
        out.clear();
        out.reserve(points);
        for (const Subpath& sub : subpaths) {
            out.emplace_back(MoveTo{moved(sub.segments.front().start())});
            for (std::size_t s = 0; s < sub.segments.size(); ++s) {
                // The closing point is left to ClosePath. Moving it again would use a new n and
                // land away from the shifted start.
                const bool wraps = sub.closed && s + 1 == sub.segments.size();
                const int last = wraps ? detail : detail + 1;
                for (int j = 1; j <= last; ++j) {
                    out.emplace_back(LineTo{moved(sub.segments[s].eval(static_cast<double>(j) / (detail + 1)))});
                }
            }
            if (sub.closed) out.emplace_back(ClosePath{});
        }
        replace_path(eval, at, std::move(out));
    }
}

}  // namespace render
