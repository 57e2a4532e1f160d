#include "document/tone_curve.hpp"

#include <algorithm>
#include <cmath>

namespace document {

std::array<std::pair<double, double>, 5> tone_curve_points(const std::array<double, 5>& offsets) {
    std::array<std::pair<double, double>, 5> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double x = double(i) / 4.0;
        // NaN offsets count as 0: a curve point must stay inside the unit square.
        const double offset = std::isnan(offsets[i]) ? 0.0 : std::clamp(offsets[i], -0.5, 0.5);
        points[i] = {x, std::clamp(x + offset, 0.0, 1.0)};
    }
    return points;
}

}  // namespace document
