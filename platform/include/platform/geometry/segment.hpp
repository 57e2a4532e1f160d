#pragma once
// The segments of a path: lines, quadratics and cubics with their start points, and the
// exact bounds of a path's curves.

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/geometry/path.hpp"

namespace platform::geometry {

struct Segment {
    enum class Kind : std::uint8_t { Line, Quad, Cubic };
    Kind kind = Kind::Line;
    std::array<Point, 4> p{};  // start, control points, end; unused ones are zero

    static Segment line(Point a, Point b) { return {Kind::Line, {a, b}}; }
    static Segment quad(Point a, Point b, Point c) { return {Kind::Quad, {a, b, c}}; }
    static Segment cubic(Point a, Point b, Point c, Point d) { return {Kind::Cubic, {a, b, c, d}}; }

    Point start() const { return p[0]; }
    Point end() const { return p[last()]; }
    std::size_t last() const { return static_cast<std::size_t>(kind) + 1; }

    // The point at parameter t (Bernstein form) and the first derivative there.
    Point eval(double t) const;
    Point derivative(double t) const;

    // The same curve as a cubic (a line or quadratic raised exactly).
    Segment as_cubic() const;

    // The piece between parameters t0 and t1, of the same kind.
    Segment part(double t0, double t1) const;

    bool operator==(const Segment&) const = default;
};

// Calls `visit` with each segment in order. The current point starts at (0, 0); a
// close-path adds a line back to the subpath start when the current point differs from it.
template <class Visit>
void for_each_segment(const Path& path, Visit&& visit) {
    Point start, current;
    for (const PathElement& element : path) {
        if (const auto* m = std::get_if<MoveTo>(&element)) {
            start = current = m->p;
        } else if (const auto* l = std::get_if<LineTo>(&element)) {
            visit(Segment::line(current, l->p));
            current = l->p;
        } else if (const auto* q = std::get_if<QuadTo>(&element)) {
            visit(Segment::quad(current, q->p1, q->p2));
            current = q->p2;
        } else if (const auto* c = std::get_if<CurveTo>(&element)) {
            visit(Segment::cubic(current, c->p1, c->p2, c->p3));
            current = c->p3;
        } else {
            if (current != start) visit(Segment::line(current, start));
            current = start;
        }
    }
}

// The segments in order, as for_each_segment visits them.
std::vector<Segment> path_segments(const Path& path);

// The exact box of a segment: its end points and the extrema of its curve.
Rect segment_bounds(const Segment& segment);

// The exact box of a path's segments; none for a path without segments.
std::optional<Rect> exact_bounds(const Path& path);

}  // namespace platform::geometry
