#include "width_profile.hpp"

#include <algorithm>
#include <cmath>

namespace raster {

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
    std::stable_sort(points_.begin(), points_.end(), position_before);
}

double WidthFactors::at(double u) const {
    if (points_.empty()) return 1;
    double factor = points_.back().second;
    if (u <= points_.front().first) {
        factor = points_.front().second;
    } else {
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const auto [pos, f] = points_[i];
            if (pos < u) continue;
            const auto [prev_pos, prev_f] = points_[i - 1];
            factor = pos == prev_pos ? f : prev_f + (u - prev_pos) / (pos - prev_pos) * (f - prev_f);
            break;
        }
    }
    return std::max(factor, 0.0);
}

bool uniform_profile(const model::vector::WidthProfile& profile) {
    return std::all_of(profile.points.begin(), profile.points.end(),
                       [](const auto& p) { return std::abs(p.second - 1) <= 1e-9; });
}

}  // namespace raster
