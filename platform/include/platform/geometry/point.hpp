#pragma once
// Points of the plane (x to the right, y downward) with the vector arithmetic that curve
// code needs, and axis-aligned rectangles. Plain values.

#include <cmath>

namespace platform::geometry {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
constexpr Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }
constexpr Point operator*(double s, Point a) { return {a.x * s, a.y * s}; }
constexpr double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline double length(Point a) { return std::hypot(a.x, a.y); }
constexpr Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }
// The vector scaled to length 1; the zero vector stays zero.
inline Point unit(Point v) {
    const double n = length(v);
    return n > 0 ? v * (1 / n) : Point{};
}

// The axis-aligned rectangle with the corners (x0, y0) and (x1, y1).
struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const Rect&) const = default;

    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
};

// The smallest rectangle holding both.
constexpr Rect united(const Rect& a, const Rect& b) {
    return {a.x0 < b.x0 ? a.x0 : b.x0, a.y0 < b.y0 ? a.y0 : b.y0, a.x1 > b.x1 ? a.x1 : b.x1, a.y1 > b.y1 ? a.y1 : b.y1};
}

// `r` grown to hold `p`.
constexpr Rect united(const Rect& r, Point p) { return united(r, Rect{p.x, p.y, p.x, p.y}); }

}  // namespace platform::geometry
