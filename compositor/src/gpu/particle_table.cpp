/*
 * Builds one flat float array in three parts: a start index per tile, the disc numbers of all the
 * runs, and the raw discs. Counting comes first and writing second, and both go through the same
 * reach test, so the counts and the written entries agree. The full size is known before the table
 * is allocated.
 */
#include "gpu/particle_table.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace compositor {

std::vector<float> particle_table(const std::vector<ParticleDisc>& discs, std::uint64_t width, std::uint64_t height,
                                  std::uint64_t most_bytes) {
    const std::uint64_t across = (width + kParticleTile - 1) / kParticleTile;
    const std::uint64_t down = (height + kParticleTile - 1) / kParticleTile;
    // The tiles a disc reaches: pixel centres within radius + 1 of its centre on both axes.
    const auto span = [](float centre, float reach, std::uint64_t tiles) {
        // The 0.5 puts positions in terms of pixel centres. Centre 20 with reach 4 gives
        // floor(15.5 / 16) = 0 and floor(23.5 / 16) = 1, so the half-open range is 0 to 2.
        const double lo = std::floor((double(centre) - reach - 0.5) / double(kParticleTile));
        const double hi = std::floor((double(centre) + reach - 0.5) / double(kParticleTile));
        const auto clip = [&](double v) { return std::uint64_t(std::clamp(v, 0.0, double(tiles))); };
        return std::pair{clip(lo), clip(hi + 1)};
    };
    struct Reach {
        std::uint64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    };
    const auto reach = [&](const ParticleDisc& d) {
        const bool faded = d.color.r == 0 && d.color.g == 0 && d.color.b == 0 && d.color.a == 0;
        // A disc without a number for its place or size draws nothing on the CPU either.
        if (faded || std::isnan(d.x) || std::isnan(d.y) || std::isnan(d.radius)) return Reach{};
        const auto [x0, x1] = span(d.x, d.radius + 1, across);
        const auto [y0, y1] = span(d.y, d.radius + 1, down);
        // A negative size reaches no tile.
        return Reach{x0, std::max(x0, x1), y0, std::max(y0, y1)};
    };
    const auto for_tiles = [&](const ParticleDisc& d, const auto& body) {
        const Reach r = reach(d);
        for (std::uint64_t ty = r.y0; ty < r.y1; ++ty)
            for (std::uint64_t tx = r.x0; tx < r.x1; ++tx) body(ty * across + tx);
    };
    std::uint64_t runs = 0;
    for (const ParticleDisc& d : discs) {
        const Reach r = reach(d);
        runs += (r.x1 - r.x0) * (r.y1 - r.y0);
    }
    const std::uint64_t count = across * down + 1 + runs + discs.size() * 8;
    // Bounds are stored as u32 indices into the table, so the count has to fit one as well as the
    // byte limit.
    if (count > most_bytes / sizeof(float) || count > UINT32_MAX) return {};
    // Counts go one slot late, so the running sum leaves in starts[t] the place where tile t's run
    // begins.
    std::vector<std::uint64_t> starts(across * down + 1, 0);
    for (const ParticleDisc& d : discs) for_tiles(d, [&](std::uint64_t t) { ++starts[t + 1]; });
    for (std::size_t t = 1; t < starts.size(); ++t) starts[t] += starts[t - 1];
    const auto bits = [](std::uint64_t v) { return std::bit_cast<float>(std::uint32_t(v)); };
    std::vector<float> table(count);
    const std::size_t head = starts.size();
    // Must come before the fill below, which moves starts[t] along. The extra last entry closes
    // the final tile's run.
    for (std::size_t t = 0; t < starts.size(); ++t) table[t] = bits(head + starts[t]);
    for (std::size_t k = 0; k < discs.size(); ++k)
        for_tiles(discs[k], [&](std::uint64_t t) { table[head + starts[t]++] = bits(k); });
    static_assert(sizeof(ParticleDisc) == 8 * sizeof(float));
    std::memcpy(table.data() + head + runs, discs.data(), discs.size() * sizeof(ParticleDisc));
    return table;
}

}  // namespace compositor
