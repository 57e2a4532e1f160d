/*
 * Keeps only the finite points of a profile, sorted once by position, then finds each factor by
 * binary search and linear interpolation, with 1 everywhere when no point is left.
 */
#include "width_profile.hpp"

#include <algorithm>
#include <cmath>

namespace raster_core {

namespace {

// The total order of floats on numbers: −0 before +0.
bool position_before(const std::pair<double, double>& a, const std::pair<double, double>& b) {
    if (a.first == b.first) return std::signbit(a.first) && !std::signbit(b.first);
    return a.first < b.first;
}

}  // namespace

WidthFactors::WidthFactors(const model::vector::WidthProfile& profile) {
    for (const auto& p : profile.points) {
        if (std::isfinite(p.first) && std::isfinite(p.second)) points_.push_back(p);
    }
    // Stable sorting keeps points at one nonzero position in profile order, which makes a step:
    // with factors 1 then 2 at 0.5, u = 0.5 gives 1, and anything just beyond starts from 2.
    std::stable_sort(points_.begin(), points_.end(), position_before);
}

double WidthFactors::at(double u) const {
    if (points_.empty()) return 1;
    if (u <= points_.front().first) return std::max(points_.front().second, 0.0);
    const auto next =
        std::lower_bound(points_.begin() + 1, points_.end(), u, [](const auto& p, double v) { return p.first < v; });
    if (next == points_.end()) return std::max(points_.back().second, 0.0);
    const auto [prev_pos, prev_f] = *(next - 1);
    const auto [pos, f] = *next;
    const double factor = pos == prev_pos ? f : prev_f + (u - prev_pos) / (pos - prev_pos) * (f - prev_f);
    return std::max(factor, 0.0);
}

bool uniform_profile(const model::vector::WidthProfile& profile) {
    return std::all_of(profile.points.begin(), profile.points.end(),
                       [](const auto& p) { return std::abs(p.second - 1) <= 1e-9; });
}

}  // namespace raster_core
