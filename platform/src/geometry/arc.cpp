/*
 * Approximates an elliptic arc by a chain of cubics, choosing the piece count from the tolerance
 * and then placing handles along the tangents at equal angle steps.
 */
#include "platform/geometry/arc.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::geometry {

namespace {

constexpr double kMaxPieces = 4096;

// The largest distance between a unit circle's arc of `angle` and its cubic with the
// usual handles 4/3·tan(angle/4).
double unit_arc_error(double angle) {
    const double s = std::sin(angle / 4), c = std::cos(angle / 4);
    return 2.0 / 27.0 * std::pow(s, 6) / (c * c);
}

double piece_count(double sweep, double radius, double tolerance) {
    const double turn = std::abs(sweep);
    // At least one piece per quarter turn, whatever the tolerance.
    double n = std::ceil(turn / (std::numbers::pi / 2));
    if (radius > 0 && tolerance > 0 && std::isfinite(radius / tolerance)) {
        // The error grows with the sixth power of the angle.
        n = std::max(n, std::ceil(turn / (4 * std::pow(13.5 * tolerance / radius, 1.0 / 6))));
        // The estimate treats sin(x) as x, so the loop below checks it against the full error
        // formula. A full circle of radius 100 at tolerance 0.001 estimates 6.94, so 7 pieces,
        // whose error of about 0.00095 passes.
        n = std::min(n, kMaxPieces);
        while (n < kMaxPieces && radius * unit_arc_error(turn / n) > tolerance) ++n;
    }
    return std::clamp(n, 1.0, kMaxPieces);
}

}  // namespace

std::vector<Segment> arc_cubics(Point center, Point radii, double start, double sweep, double tolerance) {
    std::vector<Segment> out;
    if (sweep == 0 || !std::isfinite(start) || !std::isfinite(sweep)) return out;
    // The larger radius bounds how far the unit circle's error is stretched on an ellipse.
    const auto n = static_cast<int>(piece_count(sweep, std::max(std::abs(radii.x), std::abs(radii.y)), tolerance));
    const double step = sweep / n;
    // Takes the sign of the sweep, so the handles also point the right way for a negative one.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    const auto at = [&](double a) { return center + Point{radii.x * std::cos(a), radii.y * std::sin(a)}; };
    const auto tangent = [&](double a) { return Point{-radii.x * std::sin(a), radii.y * std::cos(a)}; };
    out.reserve(static_cast<std::size_t>(n));
    Point from = at(start);
    for (int i = 0; i < n; ++i) {
        // The last piece ends at start + sweep itself, free of the rounding in step · n.
        const double a0 = start + step * i, a1 = i + 1 == n ? start + sweep : start + step * (i + 1);
        const Point to = at(a1);
        out.push_back(Segment::cubic(from, from + tangent(a0) * k, to - tangent(a1) * k, to));
        from = to;
    }
    return out;
}

}  // namespace platform::geometry
