/*
 * Turns the parameters of a vector shape into a path of moves, lines and cubics. shape_to_path
 * picks the builder by the geometry's variant, and each builder starts with a MoveTo, since later
 * elements continue from the point before them. Counts, radii and decay are limited before use, so
 * odd parameters still give a path of bounded length. The builders share no state.
 */
#include "raster-core/shape_path.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/geometry/arc.hpp"
#include "platform/overloaded.hpp"

namespace raster_core {

namespace {

using namespace platform::geometry;
using G = model::vector::ShapeGeometry;
using model::vector::CornerKind;

constexpr double kPi = std::numbers::pi;
// 2π less 1e-9, so a pie whose sweep falls short of a full turn only by rounding is drawn as a
// whole ellipse.
constexpr double kFullTurn = 6.283185306179586;

// NaN fails the comparison and gives 0 as well.
double positive_or_zero(double v) { return v > 0 ? v : 0; }

// A rectangle given by any two opposite corners gets x0 <= x1 and y0 <= y1, so the widths and
// radii derived from it are not negative.
Rect sorted(const Rect& r) {
    return {std::min(r.x0, r.x1), std::min(r.y0, r.y1), std::max(r.x0, r.x1), std::max(r.y0, r.y1)};
}

void append_cubics(const std::vector<Segment>& pieces, Path& out) {
    // p[0] is left out: the path must already end at the first piece's start.
    for (const Segment& s : pieces) out.push_back(CurveTo{s.p[1], s.p[2], s.p[3]});
}

Path rect_path(const G::Rect& shape) {
    const Rect r = sorted(shape.rect);
    const bool rounded =
        std::any_of(shape.corners.begin(), shape.corners.end(), [](const auto& c) { return c.radius > 0; });
    if (!rounded) return rect_outline(r);
    const std::array<Point, 4> corner{Point{r.x0, r.y0}, Point{r.x1, r.y0}, Point{r.x1, r.y1}, Point{r.x0, r.y1}};
    // Half the shorter side, so the cuts of two neighbouring corners can meet but not overlap: a
    // 100 by 40 rectangle limits each radius to 20.
    const double most = std::min(r.width(), r.height()) / 2;
    Path out;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point p = corner[i], before = corner[(i + 3) % 4], after = corner[(i + 1) % 4];
        const double radius = std::min(positive_or_zero(shape.corners[i].radius), most);
        // The cut starts at `a` on the incoming edge and ends at `b` on the outgoing one, each
        // `radius` away from the corner. A square corner has a == p and needs no more than its
        // line.
        const Point a = radius > 0 ? p + unit(before - p) * radius : p;
        if (i == 0) {
            out.push_back(MoveTo{a});
        } else {
            out.push_back(LineTo{a});
        }
        if (!(radius > 0)) continue;
        const Point u = unit(p - a), v = unit(after - p), b = p + v * radius;
        switch (shape.corners[i].kind) {
            case CornerKind::Round:
                // The handles run along the edges, so the curve leaves and joins them without a
                // kink.
                out.push_back(CurveTo{a + u * (radius * kQuarterArcHandle), b - v * (radius * kQuarterArcHandle), b});
                break;
            case CornerKind::InvertedRound:
                // With the directions swapped the handles stand at right angles to the edges,
                // which gives a quarter circle centred on the corner itself and bites into the
                // rectangle.
                out.push_back(CurveTo{a + v * (radius * kQuarterArcHandle), b - u * (radius * kQuarterArcHandle), b});
                break;
            case CornerKind::Chamfer: out.push_back(LineTo{b}); break;
        }
    }
    out.push_back(ClosePath{});
    return out;
}

Path ellipse_path(const G::Ellipse& shape) {
    const Rect r = sorted(shape.rect);
    const Point centre{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}, radii{r.width() / 2, r.height() / 2};
    const double larger = std::max(r.width(), r.height());
    // A millionth of the larger side, but at least 0.01: a side of 50000 gives 0.05, one of 500
    // gives 0.01. An infinite side gets the largest finite tolerance.
    const double tol = std::isinf(larger) ? std::numeric_limits<double>::max() : std::max(1e-6 * larger, 0.01);
    Path out;
    if (shape.pie) {
        const auto [start, end] = *shape.pie;
        double sweep = end - start;
        // An empty sweep, or one of a full turn or more, falls through to the whole ellipse.
        if (std::abs(sweep) > 1e-9 && std::abs(sweep) < kFullTurn) {
            sweep = std::fmod(sweep, 2 * kPi);
            // fmod keeps the sign, so a negative sweep is brought into the positive turn: start
            // π/2 and end 0 give -π/2, which becomes 3π/2.
            if (sweep < 0) sweep += 2 * kPi;
            out.push_back(MoveTo{centre});
            out.push_back(LineTo{centre + Point{radii.x * std::cos(start), radii.y * std::sin(start)}});
            append_cubics(arc_cubics(centre, radii, start, sweep, tol), out);
            out.push_back(ClosePath{});
            return out;
        }
    }
    const Point first = centre + Point{radii.x, 0};
    out.push_back(MoveTo{first});
    append_cubics(arc_cubics(centre, radii, 0, 2 * kPi, tol), out);
    // The computed end of a full turn can miss the start by rounding, so the start point is
    // written over it. The last element must be a curve for std::get.
    std::get<CurveTo>(out.back()).p3 = first;
    return out;
}

Path polygon_path(const G::Polygon& shape) {
    const std::uint32_t n = std::clamp<std::uint32_t>(shape.sides, 3, 1000);
    std::vector<Point> v(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        // The quarter turn taken off puts the first vertex straight above the centre (smaller y)
        // at rotation 0. Four sides of radius 10 start at (0, -10) and go on to (10, 0).
        const double angle = i * 2 * kPi / n + shape.rotation - kPi / 2;
        v[i] = shape.center + Point{std::cos(angle), std::sin(angle)} * shape.radius;
    }
    const double cr = positive_or_zero(shape.corner_radius);
    Path out;
    const auto to = [&](std::uint32_t i, Point p) {
        if (i == 0) {
            out.push_back(MoveTo{p});
        } else {
            out.push_back(LineTo{p});
        }
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        const Point p = v[i], prev = v[(i + n - 1) % n], next = v[(i + 1) % n];
        const double d_prev = length(prev - p), d_next = length(next - p);
        // Coinciding vertices, as with a radius of 0, have no edge direction to divide out, so the
        // plain point is kept.
        if (cr == 0 || d_prev < 1e-12 || d_next < 1e-12) {
            to(i, p);
            continue;
        }
        const Point u_prev = (prev - p) * (1 / d_prev), u_next = (next - p) * (1 / d_next);
        // The angle between the two edges. Rounding can push the dot product just past ±1, where
        // acos gives NaN.
        const double theta = std::acos(std::clamp(dot(u_prev, u_next), -1.0, 1.0));
        const double tau = std::tan(theta / 2);
        // A circle of radius cr touches both edges at cr / tan(theta / 2) from the vertex. Half an
        // edge is the limit, so neighbouring curves do not cross. In a square tau is 1 and a
        // radius of 3 starts 3 from the corner.
        const double o = std::abs(tau) < 1e-9 ? 0 : std::min({cr / tau, d_prev / 2, d_next / 2});
        const Point a = p + u_prev * o, b = p + u_next * o;
        // o * tau is the radius left after that limit, and the arc turns by π - theta. For a
        // square the factor is 4/3 * tan(π/8), about 0.552 of the radius.
        const double h = o * tau * (4.0 / 3.0) * std::tan((kPi - theta) / 4);
        to(i, a);
        out.push_back(CurveTo{a - u_prev * h, b - u_next * h, b});
    }
    out.push_back(ClosePath{});
    return out;
}

Path star_path(const G::Star& shape) {
    const std::uint32_t n = std::clamp<std::uint32_t>(shape.points, 3, 1000);
    Path out;
    // Even steps are outer points and odd ones inner, so five points make ten vertices 36 degrees
    // apart.
    for (std::uint32_t j = 0; j < 2 * n; ++j) {
        const double angle = j * kPi / n + shape.rotation - kPi / 2;
        const Point p =
            shape.center + Point{std::cos(angle), std::sin(angle)} * (j % 2 == 0 ? shape.outer : shape.inner);
        if (j == 0) {
            out.push_back(MoveTo{p});
        } else {
            out.push_back(LineTo{p});
        }
    }
    out.push_back(ClosePath{});
    return out;
}

Path arc_path(const G::Arc& shape) {
    const Point from = shape.from, to = shape.to;
    // The corner of the box around both ends that the quarter ellipse bends towards. From (0, 0)
    // to (10, 10) it is (0, 10), or (10, 0) when concave.
    const Point bend = shape.concave ? Point{to.x, from.y} : Point{from.x, to.y};
    const double k = kQuarterArcHandle;
    Path out{MoveTo{from}, CurveTo{from + (bend - from) * k, to + (bend - to) * k, to}};
    if (shape.closed) {
        // The corner opposite the bend is the ellipse's centre, so closing through it makes a
        // quarter pie.
        out.push_back(LineTo{shape.concave ? Point{from.x, to.y} : Point{to.x, from.y}});
        out.push_back(ClosePath{});
    }
    return out;
}

// Quarter turns whose radius shrinks by `decay` each; every turn is one cubic whose
// handles are those of the turn's circular arc, scaled to the radii at its ends.
Path spiral_path(const G::Spiral& shape) {
    const std::uint32_t turns = shape.segments == 0 ? 1 : std::min<std::uint32_t>(shape.segments, 1000);
    // A decay below 1 makes the radius shrink at every step; an infinite or NaN one becomes 0.8.
    const double decay = std::isfinite(shape.decay) ? std::clamp(shape.decay, 0.05, 0.999) : 0.8;
    const double step = shape.clockwise ? kPi / 2 : -kPi / 2;
    const Point c = shape.center;
    Path out{MoveTo{c + Point{shape.radius, 0}}};
    double angle = 0, r = shape.radius;
    // A radius of 100 with decay 0.8 ends its quarter turns at 80, 64 and 51.2.
    for (std::uint32_t i = 0; i < turns; ++i) {
        const double next = decay * r;
        const std::vector<Segment> arc = arc_cubics(c, {r, r}, angle, step, 1.0);
        const Point p0 = c + Point{std::cos(angle), std::sin(angle)} * r;
        const Point p1 = c + Point{std::cos(angle + step), std::sin(angle + step)} * next;
        // (r + r')/(2r) and r'/r, written without dividing by a radius that may be 0.
        out.push_back(CurveTo{p0 + (arc.front().p[1] - p0) * std::min((1 + decay) / 2, 1.0),
                              p1 + (arc.back().p[2] - arc.back().p[3]) * decay, p1});
        angle += step;
        r = next;
    }
    return out;
}

}  // namespace

Path shape_to_path(const model::vector::ShapeGeometry& shape) {
    return std::visit(platform::Overloaded{
                          [](const G::Rect& s) { return rect_path(s); },
                          [](const G::Ellipse& s) { return ellipse_path(s); },
                          [](const G::Polygon& s) { return polygon_path(s); },
                          [](const G::Star& s) { return star_path(s); },
                          [](const G::Line& s) {
                              return Path{MoveTo{s.from}, LineTo{s.to}};
                          },
                          [](const G::Arc& s) { return arc_path(s); },
                          [](const G::Spiral& s) { return spiral_path(s); },
                      },
                      shape.v);
}

}  // namespace raster_core
