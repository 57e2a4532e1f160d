#include "raster-core/path_flatten.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/overloaded.hpp"

namespace raster {

namespace {

using model::vector::Point;

constexpr double kMaxSteps = 65536;

double second_difference(Point a, Point b, Point c) { return std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y); }

// Steps of equal parameter whose chords stay within `tolerance` of a curve whose second
// derivative is at most `curvature`.
int steps(double curvature, double tolerance) {
    const double n = std::ceil(std::sqrt(curvature / (8 * tolerance)));
    return std::isnan(n) ? 1 : static_cast<int>(std::clamp(n, 1.0, kMaxSteps));
}

}  // namespace

void push_path_element(std::vector<Polyline>& polylines, const model::vector::PathElement& element) {
    if (const auto* move = std::get_if<model::vector::MoveTo>(&element)) {
        polylines.push_back({move->p});
    } else if (const auto* line = std::get_if<model::vector::LineTo>(&element)) {
        if (polylines.empty()) polylines.emplace_back();
        polylines.back().push_back(line->p);
    }
}

std::vector<Polyline> flatten_path(const std::vector<model::vector::PathElement>& path, double tolerance) {
    std::vector<Polyline> out;
    const auto line_to = [&](Point p) { push_path_element(out, model::vector::LineTo{p}); };
    const auto current = [&]() -> std::optional<Point> {
        if (out.empty() || out.back().empty()) return std::nullopt;
        return out.back().back();
    };
    for (const auto& element : path) {
        std::visit(platform::Overloaded{
                       [&](const model::vector::QuadTo& q) {
                           const std::optional<Point> p0 = current();
                           if (!p0) return line_to(q.p2);
                           const int n = steps(2 * second_difference(*p0, q.p1, q.p2), tolerance);
                           for (int i = 1; i <= n; ++i) {
                               const double t = double(i) / n, u = 1 - t;
                               line_to({u * u * p0->x + 2 * u * t * q.p1.x + t * t * q.p2.x,
                                        u * u * p0->y + 2 * u * t * q.p1.y + t * t * q.p2.y});
                           }
                       },
                       [&](const model::vector::CurveTo& c) {
                           const std::optional<Point> p0 = current();
                           if (!p0) return line_to(c.p3);
                           const double m = std::max(second_difference(*p0, c.p1, c.p2), second_difference(c.p1, c.p2, c.p3));
                           const int n = steps(6 * m, tolerance);
                           for (int i = 1; i <= n; ++i) {
                               const double t = double(i) / n, u = 1 - t;
                               const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
                               line_to({a * p0->x + b * c.p1.x + d * c.p2.x + e * c.p3.x,
                                        a * p0->y + b * c.p1.y + d * c.p2.y + e * c.p3.y});
                           }
                       },
                       [&](const auto& other) { push_path_element(out, other); },
                   },
                   element);
    }
    return out;
}

}  // namespace raster
