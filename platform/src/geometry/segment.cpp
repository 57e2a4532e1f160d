/*
 * Evaluates, differentiates, splits and bounds lines, quadratics and cubics in Bézier form.
 * Splitting goes through the polar form, while bounds come from the end points plus the points
 * where one coordinate's derivative is zero. The switches leave the cubic case to the code after
 * them.
 */
#include "platform/geometry/segment.hpp"

#include <cmath>

namespace platform::geometry {

namespace {

// The polar form (blossom) of the segment at the given parameters; with all equal it is
// the point of the curve there.
Point blossom(const Segment& s, double u, double v, double w) {
    switch (s.kind) {
        case Segment::Kind::Line: return lerp(s.p[0], s.p[1], u);
        // Lower degrees ignore the surplus parameters, which is why `part` can pass 0 for them.
        case Segment::Kind::Quad: return lerp(lerp(s.p[0], s.p[1], u), lerp(s.p[1], s.p[2], u), v);
        case Segment::Kind::Cubic: break;
    }
    const Point a = lerp(s.p[0], s.p[1], u), b = lerp(s.p[1], s.p[2], u), c = lerp(s.p[2], s.p[3], u);
    return lerp(lerp(a, b, v), lerp(b, c, v), w);
}

// Calls f(t) for each root t in (0, 1) of a·t² + b·t + c.
template <class F>
void unit_roots(double a, double b, double c, F&& f) {
    const auto keep = [&](double t) {
        if (t > 0 && t < 1) f(t);
    };
    // With `a` negligible the quadratic formula would divide by almost zero, so the equation is
    // solved as linear.
    if (std::abs(a) < 1e-12 * (std::abs(b) + std::abs(c))) {
        if (b != 0) keep(-c / b);
        return;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    // Giving the root the sign of `b` avoids subtracting nearly equal numbers; the second root
    // then follows from the product of the roots, c / a.
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    if (q != 0) {
        keep(q / a);
        keep(c / q);
    } else {
        // Here b and c are zero, so the double root is 0, which `keep` rejects.
        keep(0.0);
    }
}

}  // namespace

Point Segment::eval(double t) const {
    const double u = 1 - t;
    switch (kind) {
        case Kind::Line: return p[0] * u + p[1] * t;
        case Kind::Quad: return p[0] * (u * u) + p[1] * (2 * u * t) + p[2] * (t * t);
        case Kind::Cubic: break;
    }
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

Point Segment::derivative(double t) const {
    const double u = 1 - t;
    switch (kind) {
        case Kind::Line: return p[1] - p[0];
        case Kind::Quad: return (p[1] - p[0]) * (2 * u) + (p[2] - p[1]) * (2 * t);
        case Kind::Cubic: break;
    }
    return (p[1] - p[0]) * (3 * u * u) + (p[2] - p[1]) * (6 * u * t) + (p[3] - p[2]) * (3 * t * t);
}

// Raises the degree without changing the curve or its parameter: a line gets handles at its
// thirds, a quadratic gets handles two thirds of the way to its control point.
Segment Segment::as_cubic() const {
    switch (kind) {
        case Kind::Line: return cubic(p[0], lerp(p[0], p[1], 1.0 / 3), lerp(p[0], p[1], 2.0 / 3), p[1]);
        case Kind::Quad: return cubic(p[0], p[0] + (p[1] - p[0]) * (2.0 / 3), p[2] + (p[1] - p[2]) * (2.0 / 3), p[2]);
        case Kind::Cubic: break;
    }
    return *this;
}

// The control points of a piece are the polar form at mixes of t0 and t1, so no repeated splitting
// is needed. With t0 > t1 the piece runs backwards.
Segment Segment::part(double t0, double t1) const {
    switch (kind) {
        case Kind::Line: return line(eval(t0), eval(t1));
        case Kind::Quad: return quad(blossom(*this, t0, t0, 0), blossom(*this, t0, t1, 0), blossom(*this, t1, t1, 0));
        case Kind::Cubic: break;
    }
    return cubic(blossom(*this, t0, t0, t0), blossom(*this, t0, t0, t1), blossom(*this, t0, t1, t1),
                 blossom(*this, t1, t1, t1));
}

std::vector<Segment> path_segments(const Path& path) {
    std::vector<Segment> out;
    for_each_segment(path, [&](const Segment& s) { out.push_back(s); });
    return out;
}

Rect segment_bounds(const Segment& s) {
    Rect box{s.start().x, s.start().y, s.start().x, s.start().y};
    box = united(box, s.end());
    const auto extend_at = [&](double t) { box = united(box, s.eval(t)); };
    if (s.kind == Segment::Kind::Quad) {
        for (int axis = 0; axis < 2; ++axis) {
            const auto c = [&](int i) { return axis == 0 ? s.p[i].x : s.p[i].y; };
            const double den = c(0) - 2 * c(1) + c(2);
            // A zero denominator means a constant derivative, so this axis has no inner extreme
            // and the end points suffice.
            if (den != 0) {
                const double t = (c(0) - c(1)) / den;
                if (t > 0 && t < 1) extend_at(t);
            }
        }
    } else if (s.kind == Segment::Kind::Cubic) {
        for (int axis = 0; axis < 2; ++axis) {
            const auto c = [&](int i) { return axis == 0 ? s.p[i].x : s.p[i].y; };
            // The coefficients are those of the derivative divided by 3. For y values 0, 90, 90, 0
            // they are 0, −180 and 90, so t = 0.5 and the box reaches 67.5 rather than 90.
            unit_roots(-c(0) + 3 * c(1) - 3 * c(2) + c(3), 2 * (c(0) - 2 * c(1) + c(2)), c(1) - c(0), extend_at);
        }
    }
    return box;
}

std::optional<Rect> exact_bounds(const Path& path) {
    std::optional<Rect> box;
    for_each_segment(path, [&](const Segment& s) {
        const Rect r = segment_bounds(s);
        box = box ? united(*box, r) : r;
    });
    return box;
}

}  // namespace platform::geometry
