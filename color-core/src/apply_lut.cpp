/*
 * Runs a colour through an optional per-channel curve and an optional cube. The shape of the
 * tables is tested once, when a CheckedLut is made, and the lookups then index without bounds
 * checks. Both kinds of table share cell_of, which turns a 0..1 position into a lower entry and a
 * fraction.
 */
#include "color-core/apply_lut.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/clamp.hpp"

namespace color_core {

namespace {

using platform::clamp01;

// The cell of x = u × (n − 1) and the fraction within it.
struct Cell {
    std::size_t index;
    float fraction;
};

// With n = 5, u = 0.6 gives x = 2.4, so cell 2 and fraction 0.4. At u = 1 the index is held at n -
// 2 = 3 with fraction 1, which keeps index + 1 inside the table. Needs n of at least 2, or n - 2
// wraps round.
Cell cell_of(float u, std::size_t n) {
    const float x = u * static_cast<float>(n - 1);
    const float floored = std::floor(x);
    const std::size_t i = std::min(floored > 0 ? static_cast<std::size_t>(floored) : 0, n - 2);
    return {i, x - static_cast<float>(i)};
}

// Tables need two entries a side to interpolate, and exactly the entries their size names.
bool shaped(const Table1d& t) { return t.size >= 2 && t.data.size() == t.size; }

bool shaped(const Table3d& t) {
    const std::size_t n = t.size;
    // Dividing first bounds n before n * n * n is formed, so the product cannot overflow. The
    // product then catches remainders: 9 entries with n = 2 pass the division but not 8 == 9.
    return n >= 2 && t.data.size() / n / n == n && n * n * n == t.data.size();
}

Rgb interpolate_cube(const Table3d& cube, const Rgb& point) {
    const std::size_t n = cube.size;
    const Cell cr = cell_of(point[0], n), cg = cell_of(point[1], n), cb = cell_of(point[2], n);
    const float fr = cr.fraction, fg = cg.fraction, fb = cb.fraction;
    const auto at = [&](std::size_t dr, std::size_t dg, std::size_t db) -> const Rgb& {
        // Red varies fastest: for n = 3, entry (1, 0, 2) is 1 + 3 * (0 + 3 * 2) = 19.
        return cube.data[(cr.index + dr) + n * ((cg.index + dg) + n * (cb.index + db))];
    };
    const Rgb& c000 = at(0, 0, 0);
    const Rgb& c111 = at(1, 1, 1);
    const Rgb* p1 = nullptr;
    const Rgb* p2 = nullptr;
    float w0 = 0, w1 = 0, w2 = 0, w3 = 0;
    // The path from c000 to c111 steps along the axis with the largest fraction first. Fractions
    // 0.7, 0.5, 0.2 visit 100 then 110 with weights 0.3, 0.2, 0.3, 0.2, which sum to 1. On a tie
    // the corner that depends on the order has weight 0, so either branch gives the same colour.
    if (fr > fg) {
        if (fg > fb) {
            p1 = &at(1, 0, 0), p2 = &at(1, 1, 0), w0 = 1 - fr, w1 = fr - fg, w2 = fg - fb, w3 = fb;
        } else if (fr > fb) {
            p1 = &at(1, 0, 0), p2 = &at(1, 0, 1), w0 = 1 - fr, w1 = fr - fb, w2 = fb - fg, w3 = fg;
        } else {
            p1 = &at(0, 0, 1), p2 = &at(1, 0, 1), w0 = 1 - fb, w1 = fb - fr, w2 = fr - fg, w3 = fg;
        }
    } else if (fb > fg) {
        p1 = &at(0, 0, 1), p2 = &at(0, 1, 1), w0 = 1 - fb, w1 = fb - fg, w2 = fg - fr, w3 = fr;
    } else if (fb > fr) {
        p1 = &at(0, 1, 0), p2 = &at(0, 1, 1), w0 = 1 - fg, w1 = fg - fb, w2 = fb - fr, w3 = fr;
    } else {
        p1 = &at(0, 1, 0), p2 = &at(1, 1, 0), w0 = 1 - fg, w1 = fg - fr, w2 = fr - fb, w3 = fb;
    }
    Rgb out{};
    for (std::size_t k = 0; k < 3; ++k) out[k] = c000[k] * w0 + (*p1)[k] * w1 + (*p2)[k] * w2 + c111[k] * w3;
    return out;
}

}  // namespace

bool well_shaped(const Lut& lut) { return (!lut.shaper || shaped(*lut.shaper)) && (!lut.cube || shaped(*lut.cube)); }

Rgb sample_cube(const Table3d& cube, const Rgb& point) { return shaped(cube) ? interpolate_cube(cube, point) : point; }

std::optional<CheckedLut> CheckedLut::check(const Lut& lut) {
    if (!well_shaped(lut)) return std::nullopt;
    return CheckedLut(lut);
}

Rgb apply_lut(const Lut& lut, const Rgb& colour) {
    const auto checked = CheckedLut::check(lut);
    return checked ? checked->apply(colour) : colour;
}

Rgb CheckedLut::apply(const Rgb& colour) const {
    const Lut& lut = *lut_;
    Rgb t{};
    for (std::size_t c = 0; c < 3; ++c) {
        // NaN is replaced before the domain is applied, so in a domain of -1..1 it lands at 0.5.
        const float v = std::isnan(colour[c]) ? 0.0f : colour[c];
        t[c] = clamp01((v - lut.domain_min[c]) / (lut.domain_max[c] - lut.domain_min[c]));
    }
    if (lut.shaper) {
        const Table1d& shaper = *lut.shaper;
        for (std::size_t c = 0; c < 3; ++c) {
            const Cell cell = cell_of(t[c], shaper.size);
            const float lo = shaper.data[cell.index][c], hi = shaper.data[cell.index + 1][c];
            t[c] = lo + (hi - lo) * cell.fraction;
        }
        if (!lut.cube) return t;
        const float low = lut.cube_range[0], high = lut.cube_range[1];
        // Shaper output may leave the cube range, and without the clamp the cube would extrapolate
        // with fractions outside 0..1.
        for (float& v : t) v = clamp01((v - low) / (high - low));
    }
    return lut.cube ? interpolate_cube(*lut.cube, t) : t;
}

}  // namespace color_core
