#pragma once
// Affine maps of the plane.

#include <optional>

#include "platform/geometry/point.hpp"

namespace platform::geometry {

// Maps (x, y) to (a·x + c·y + e, b·x + d·y + f); the default is the identity.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    bool operator==(const Affine&) const = default;

    static constexpr Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotate(double radians);
};

// translate(position) · rotate(radians) · scale(sx, sy) · translate(−anchor): where a
// layer or a shape group with these settings puts its own points.
Affine placement_matrix(Point anchor, Point position, double sx, double sy, double radians);

// The transform that applies `node` first and `parent` after it.
Affine compose(const Affine& parent, const Affine& node);

Point apply(const Affine& t, Point p);

// The determinant of the linear part.
constexpr double determinant(const Affine& t) { return t.a * t.d - t.b * t.c; }

// The inverse map; none when the map is singular or not finite.
std::optional<Affine> invert(const Affine& t);

bool is_finite(const Affine& t);

}  // namespace platform::geometry
