#pragma once
// Plane geometry of vector drawings and scene placements: points, rectangles, affine
// transforms and Bezier outlines. Plain values, copied freely.

#include <variant>
#include <vector>

namespace model::vector {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// The axis-aligned rectangle with the corners (x0, y0) and (x1, y1).
struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a·x + c·y + e, b·x + d·y + f); the default is the identity.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    bool operator==(const Affine&) const = default;
};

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
// Closes the current sub-path back to its start.
struct ClosePath {
    bool operator==(const ClosePath&) const = default;
};

using PathElement = std::variant<MoveTo, LineTo, QuadTo, CurveTo, ClosePath>;

struct BezierPath {
    std::vector<PathElement> elements;
    bool operator==(const BezierPath&) const = default;
};

// The transform that applies `node` first and `parent` after it.
Affine compose(const Affine& parent, const Affine& node);

Point apply(const Affine& t, Point p);
BezierPath apply(const Affine& t, const BezierPath& path);

}  // namespace model::vector
