/*
 * Works out a weight per glyph from a selector's range, shape and amount. The glyphs' characters,
 * words or lines are first reduced to consecutive ranks, optionally shuffled, and the range is
 * scaled to the number of ranks. Each glyph then takes the shape's value at its unit's rank, so
 * glyphs sharing a unit share a weight.
 */
#include "text/range_selection.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sampled.hpp"

namespace render {
namespace {

using model::SelectorBasis;
using model::SelectorShape;

std::uint64_t unit_of(const GlyphUnits& g, SelectorBasis basis) {
    switch (basis) {
        case SelectorBasis::Words: return g.word;
        case SelectorBasis::Lines: return g.line;
        default: return g.character;
    }
}

bool counts(const GlyphUnits& g, SelectorBasis basis) {
    return basis != SelectorBasis::CharactersWithoutSpaces || !g.whitespace;
}

// The unit positions 0..k−1 in a seeded Fisher-Yates order.
std::vector<std::size_t> shuffled(std::size_t k, std::uint32_t seed) {
    std::vector<std::size_t> order(k);
    std::iota(order.begin(), order.end(), 0);
    // The state must not be zero, since the shifts and xors would keep it there; setting the
    // lowest bit ensures that for seed 0 too.
    std::uint64_t x = (static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ULL) | 1;
    // Runs i from k − 1 down to 1 and does nothing for k of 0 or 1. The order depends on k and the
    // seed alone, so it holds still over time while the number of units does.
    for (std::size_t i = k; i-- > 1;) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::swap(order[i], order[x % (i + 1)]);
    }
    return order;
}

double shape_value(SelectorShape shape, double u, double lo, double hi) {
    // The share of the unit's cell u..u+1 that the range covers: unit 2 against 0..2.25 gives
    // 0.25.
    if (shape == SelectorShape::Square) return clamp_to(std::min(hi, u + 1) - std::max(lo, u), 0, 1);
    const double c = u + 0.5;
    // An empty range would divide by zero below. The ramps turn into a step at that position, and
    // the other shapes select nothing.
    if (hi - lo <= 1e-9) {
        if (shape == SelectorShape::RampUp) return c >= hi ? 1 : 0;
        if (shape == SelectorShape::RampDown) return c < lo ? 1 : 0;
        return 0;
    }
    // The unit's centre as a fraction of the range. For unit 0 in 0..4, f = 0.125: RampUp gives
    // 0.125, RampDown 0.875 and Triangle 0.25. Beyond the range the ramps hold 0 or 1, while the
    // remaining shapes drop to 0.
    const double f = (c - lo) / (hi - lo);
    if (shape == SelectorShape::RampUp) return clamp_to(f, 0, 1);
    if (shape == SelectorShape::RampDown) return clamp_to(1 - f, 0, 1);
    if (f < 0 || f > 1) return 0;
    switch (shape) {
        case SelectorShape::Triangle: return 1 - std::abs(2 * f - 1);
        case SelectorShape::Round: return std::sqrt(std::max(0.0, 1 - (2 * f - 1) * (2 * f - 1)));
        default: return 0.5 - 0.5 * std::cos(2 * M_PI * f);
    }
}

}  // namespace

std::vector<double> range_selection(const model::RangeSelector& selector, const std::vector<GlyphUnits>& glyphs,
                                    double t) {
    const SelectorBasis basis = selector.based_on;
    std::vector<std::uint64_t> units;
    for (const GlyphUnits& g : glyphs) {
        if (counts(g, basis)) units.push_back(unit_of(g, basis));
    }
    std::sort(units.begin(), units.end());
    // Sorted and without repeats, a unit's position is its rank. Leaving out the space in "a b"
    // keeps characters 0 and 2, which rank 0 and 1.
    units.erase(std::unique(units.begin(), units.end()), units.end());
    const std::size_t k = units.size();
    std::vector<std::size_t> order(k);
    if (selector.randomize) {
        order = shuffled(k, selector.seed);
    } else {
        std::iota(order.begin(), order.end(), 0);
    }
    const double start = sample_clamped(selector.start, t, 0, -1000000, 1000000);
    const double end = sample_clamped(selector.end, t, 1, -1000000, 1000000);
    const double offset = sample_clamped(selector.offset, t, 0, -1000000, 1000000);
    const double amount = sample_clamped(selector.amount, t, 1, -1, 1);
    const double count = static_cast<double>(k);
    // Fractions become unit positions: 10 units with start 0.2, end 0.5 and offset 0.1 give 3..6.
    const double a = (start + offset) * count, b = (end + offset) * count;
    const double lo = std::min(a, b), hi = std::max(a, b);

    std::vector<double> weights(glyphs.size(), 0.0);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!counts(glyphs[i], basis)) continue;
        // Found for sure, since the list was gathered with the same two tests.
        const auto at = std::lower_bound(units.begin(), units.end(), unit_of(glyphs[i], basis)) - units.begin();
        const double u = static_cast<double>(order[static_cast<std::size_t>(at)]);
        weights[i] = shape_value(selector.shape, u, lo, hi) * amount;
    }
    return weights;
}

}  // namespace render
