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
std::size_t steps(double curvature, double tolerance) {
    const double n = std::ceil(std::sqrt(curvature / (8 * tolerance)));
    return std::isnan(n) ? 1 : static_cast<std::size_t>(std::clamp(n, 1.0, kMaxSteps));
}

// The steps of a quadratic (from p0) or a cubic piece.
std::size_t quad_steps(Point p0, const model::vector::QuadTo& q, double tolerance) {
    return steps(2 * second_difference(p0, q.p1, q.p2), tolerance);
}

std::size_t cubic_steps(Point p0, const model::vector::CurveTo& c, double tolerance) {
    return steps(6 * std::max(second_difference(p0, c.p1, c.p2), second_difference(c.p1, c.p2, c.p3)), tolerance);
}

// The point a path element ends at, if it moves the pen.
std::optional<Point> end_point(const model::vector::PathElement& element) {
    return std::visit(platform::Overloaded{
                          [](const model::vector::MoveTo& e) -> std::optional<Point> { return e.p; },
                          [](const model::vector::LineTo& e) -> std::optional<Point> { return e.p; },
                          [](const model::vector::QuadTo& e) -> std::optional<Point> { return e.p2; },
                          [](const model::vector::CurveTo& e) -> std::optional<Point> { return e.p3; },
                          [](const model::vector::ClosePath&) -> std::optional<Point> { return std::nullopt; },
                      },
                      element);
}

// Calls visit(element, pen before it) for every element; the pen is none until the
// first element that moves it.
template <class Visit>
void walk(const std::vector<model::vector::PathElement>& path, const Visit& visit) {
    std::optional<Point> pen;
    for (const auto& element : path) {
        visit(element, pen);
        if (const std::optional<Point> end = end_point(element)) pen = end;
    }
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
    // Steps the curves would take, so that a path of many huge or finely flattened curves
    // can be given fewer steps each, in proportion.
    double wanted = 0;
    walk(path, [&](const model::vector::PathElement& element, const std::optional<Point>& pen) {
        if (!pen) return;
        if (const auto* q = std::get_if<model::vector::QuadTo>(&element)) wanted += double(quad_steps(*pen, *q, tolerance));
        if (const auto* c = std::get_if<model::vector::CurveTo>(&element)) wanted += double(cubic_steps(*pen, *c, tolerance));
    });
    const double share = std::min(1.0, double(kMaxFlattenedPoints) / std::max(wanted, 1.0));
    const auto limited = [&](std::size_t n) { return std::max<std::size_t>(1, std::size_t(double(n) * share)); };

    std::vector<Polyline> out;
    const auto line_to = [&](Point p) { push_path_element(out, model::vector::LineTo{p}); };
    walk(path, [&](const model::vector::PathElement& element, const std::optional<Point>& pen) {
        std::visit(platform::Overloaded{
                       [&](const model::vector::QuadTo& q) {
                           if (!pen) return line_to(q.p2);
                           const Point p0 = *pen;
                           const std::size_t n = limited(quad_steps(p0, q, tolerance));
                           for (std::size_t i = 1; i <= n; ++i) {
                               const double t = double(i) / double(n), u = 1 - t;
                               line_to({u * u * p0.x + 2 * u * t * q.p1.x + t * t * q.p2.x,
                                        u * u * p0.y + 2 * u * t * q.p1.y + t * t * q.p2.y});
                           }
                       },
                       [&](const model::vector::CurveTo& c) {
                           if (!pen) return line_to(c.p3);
                           const Point p0 = *pen;
                           const std::size_t n = limited(cubic_steps(p0, c, tolerance));
                           for (std::size_t i = 1; i <= n; ++i) {
                               const double t = double(i) / double(n), u = 1 - t;
                               const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
                               line_to({a * p0.x + b * c.p1.x + d * c.p2.x + e * c.p3.x,
                                        a * p0.y + b * c.p1.y + d * c.p2.y + e * c.p3.y});
                           }
                       },
                       [&](const auto& other) { push_path_element(out, other); },
                   },
                   element);
    });
    return out;
}

}  // namespace raster
