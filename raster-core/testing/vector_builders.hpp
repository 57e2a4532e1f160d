#pragma once
// Paths and coverage probes shared by the vector tests.

#include <algorithm>
#include <cmath>

#include "platform/geometry/path.hpp"
#include "platform/geometry/segment.hpp"
#include "winding.hpp"

namespace raster_core::testing {

using namespace platform::geometry;
using platform::testing::covered;
using platform::testing::winding;

inline constexpr double kQuarter = 0.5522847498307935;

inline Path rect_path(double x0, double y0, double x1, double y1) { return rect_outline({x0, y0, x1, y1}); }

// Four cubics, starting at the rightmost point and running towards increasing angles.
inline Path circle_path(Point c, double r) {
    const double k = kQuarter * r;
    return {MoveTo{{c.x + r, c.y}},
            CurveTo{{c.x + r, c.y + k}, {c.x + k, c.y + r}, {c.x, c.y + r}},
            CurveTo{{c.x - k, c.y + r}, {c.x - r, c.y + k}, {c.x - r, c.y}},
            CurveTo{{c.x - r, c.y - k}, {c.x - k, c.y - r}, {c.x, c.y - r}},
            CurveTo{{c.x + k, c.y - r}, {c.x + r, c.y - k}, {c.x + r, c.y}},
            ClosePath{}};
}

inline Path joined(Path a, const Path& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The distance from q to the nearest point of the path's segments.
inline double distance_to(const Path& path, Point q) {
    double best = INFINITY;
    for (const Segment& s : path_segments(path)) {
        for (int i = 0; i <= 2000; ++i) {
            double t = i / 2000.0;
            // A few Newton steps on the foot of the perpendicular.
            for (int k = 0; k < 4; ++k) {
                const Point d = s.derivative(t), e = s.eval(t) - q;
                const double h = 1e-6, second = dot(s.derivative(std::min(t + h, 1.0)) - d, e) / h + dot(d, d);
                if (second != 0) t = std::clamp(t - dot(e, d) / second, 0.0, 1.0);
            }
            best = std::min(best, length(s.eval(t) - q));
        }
    }
    return best;
}

template <class T>
std::size_t count_of(const Path& path) {
    std::size_t n = 0;
    for (const PathElement& e : path) n += std::holds_alternative<T>(e);
    return n;
}

}  // namespace raster_core::testing
