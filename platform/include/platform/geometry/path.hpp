#pragma once
// Bezier paths: move, line, quadratic, cubic and close elements with 64-bit points.

#include <optional>
#include <variant>
#include <vector>

#include "platform/geometry/affine.hpp"
#include "platform/geometry/point.hpp"

namespace platform::geometry {

struct MoveTo {
    Point p;
    bool operator==(const MoveTo&) const = default;
};
struct LineTo {
    Point p;
    bool operator==(const LineTo&) const = default;
};
// A quadratic segment with the control point p1, ending at p2.
struct QuadTo {
    Point p1, p2;
    bool operator==(const QuadTo&) const = default;
};
// A cubic segment with the control points p1 and p2, ending at p3.
struct CurveTo {
    Point p1, p2, p3;
    bool operator==(const CurveTo&) const = default;
};
// Closes the current subpath back to its start.
struct ClosePath {
    bool operator==(const ClosePath&) const = default;
};

using PathElement = std::variant<MoveTo, LineTo, QuadTo, CurveTo, ClosePath>;
using Path = std::vector<PathElement>;

PathElement apply(const Affine& t, const PathElement& element);
Path apply(const Affine& t, const Path& path);

// Calls f(point) for every end point and control point of the element.
template <class F>
void for_each_point(const PathElement& element, F&& f) {
    if (const auto* m = std::get_if<MoveTo>(&element)) {
        f(m->p);
    } else if (const auto* l = std::get_if<LineTo>(&element)) {
        f(l->p);
    } else if (const auto* q = std::get_if<QuadTo>(&element)) {
        f(q->p1);
        f(q->p2);
    } else if (const auto* c = std::get_if<CurveTo>(&element)) {
        f(c->p1);
        f(c->p2);
        f(c->p3);
    }
}

// The rectangle as one closed subpath: (x0, y0), (x1, y0), (x1, y1), (x0, y1).
Path rect_outline(const Rect& r);

// The box of every end point and control point; none for a path without points.
std::optional<Rect> point_bounds(const Path& path);

}  // namespace platform::geometry
