/*
 * Measures paths and flattens them into closed loops of straight edges. Flattening sends lines
 * straight to an EdgeCollector, while curves first become a list of points, cubics by way of
 * several quadratics, and the collector joins those points from its current position. It also
 * closes a subpath when the next one begins or the path ends. A coordinate that is not finite or
 * too many edges make the whole result empty rather than partial.
 */
#include "text-engine/path.hpp"

#include <algorithm>
#include <cmath>

#include "platform/geometry/segment.hpp"

namespace text_engine {

namespace {

namespace geo = platform::geometry;

// The bounds stay absent until the first point, so an empty path gives nothing instead of a box at
// the origin.
struct BoundsBuilder {
    std::optional<Bounds> bounds;
    void add(Point p) {
        if (!bounds) {
            bounds = Bounds{p.x, p.y, p.x, p.y};
            return;
        }
        bounds->x0 = std::min(bounds->x0, p.x);
        bounds->y0 = std::min(bounds->y0, p.y);
        bounds->x1 = std::max(bounds->x1, p.x);
        bounds->y1 = std::max(bounds->y1, p.y);
    }
    // Two opposite corners are enough to cover the rectangle.
    void add(const geo::Rect& r) {
        add(Point{r.x0, r.y0});
        add(Point{r.x1, r.y1});
    }
};

geo::Point geo_point(Point p) { return {p.x, p.y}; }

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Repeated interpolation between the control points; it returns p0 at t = 0 and cubic_at builds on
// it in the same way.
Point quad_at(Point p0, Point p1, Point p2, double t) { return lerp(lerp(p0, p1, t), lerp(p1, p2, t), t); }

Point cubic_at(Point p0, Point p1, Point p2, Point p3, double t) {
    return quad_at(lerp(p0, p1, t), lerp(p1, p2, t), lerp(p2, p3, t), t);
}

// Levien's parabola-integral approximations, used to place points along a quadratic.
double approx_parabola_integral(double x) {
    constexpr double d = 0.67;
    return x / (1.0 - d + std::sqrt(std::sqrt(d * d * d * d + 0.25 * x * x)));
}

double approx_parabola_inv_integral(double x) {
    constexpr double b = 0.39;
    return x * (1.0 - b + std::sqrt(b * b + 0.25 * x * x));
}

// Greatest distance aimed at between curve and edges, in the path's own units. A cubic spends
// 0.025 of it on becoming quadratics and leaves 0.225 for flattening them.
constexpr double kTolerance = 0.25;
constexpr double kCubicShare = 0.1;  // of the tolerance, spent approximating cubics by quadratics

// Appends the end points of straight segments along a quadratic (the start is the current
// point); false when the edge budget runs out.
bool flatten_quad(Point p0, Point p1, Point p2, double tolerance, std::vector<Point>& out, std::size_t budget) {
    const double sqrt_tol = std::sqrt(tolerance);
    const double d01x = p1.x - p0.x, d01y = p1.y - p0.y;
    const double d12x = p2.x - p1.x, d12y = p2.y - p1.y;
    const double ddx = d01x - d12x, ddy = d01y - d12y;
    // Zero when the three points lie on one line. The divisions below then give infinities or NaN,
    // scale is not finite, and the curve becomes a single segment.
    const double cross = (p2.x - p0.x) * ddy - (p2.y - p0.y) * ddx;
    // The curve is treated as a piece of the parabola y = x², running from x0 to x2, with scale as
    // the factor between the two.
    const double x0 = (d01x * ddx + d01y * ddy) / cross;
    const double x2 = (d12x * ddx + d12y * ddy) / cross;
    const double scale = std::abs(cross / (std::hypot(ddx, ddy) * (x2 - x0)));
    const double a0 = approx_parabola_integral(x0);
    const double a2 = approx_parabola_integral(x2);
    double val = 0;
    if (std::isfinite(scale)) {
        const double da = std::abs(a2 - a0);
        const double sqrt_scale = std::sqrt(scale);
        // With equal signs the piece lies on one side of the vertex. Otherwise it holds the
        // vertex, where the curvature peaks, and val is worked out from the smallest x that
        // matters at this tolerance.
        if (std::signbit(x0) == std::signbit(x2)) {
            val = da * sqrt_scale;
        } else {
            const double xmin = sqrt_tol / sqrt_scale;
            val = sqrt_tol * da / approx_parabola_integral(xmin);
        }
    }
    // Taken through the approximate inverse rather than from x0 and x2, so that t runs exactly
    // from 0 to 1 despite the approximation error.
    const double u0 = approx_parabola_inv_integral(a0);
    const double u2 = approx_parabola_inv_integral(a2);
    const double uscale = 1.0 / (u2 - u0);
    const double wanted = std::ceil(0.5 * val / sqrt_tol);
    // A val of 4 at tolerance 0.225 gives 2 / 0.474 = 4.2, hence 5 segments. The cap of 1e9 keeps
    // the cast in range.
    const std::size_t n = std::isfinite(wanted) && wanted > 1 ? static_cast<std::size_t>(std::min(wanted, 1e9)) : 1;
    // Checked before a point is added, so this quadratic leaves nothing behind when it fails.
    if (n > budget) return false;
    for (std::size_t i = 1; i < n; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        const double a = a0 + (a2 - a0) * u;
        const double t = (approx_parabola_inv_integral(a) - u0) * uscale;
        // Should the parabola mapping break down, points are spaced evenly in the curve's
        // parameter.
        out.push_back(std::isfinite(t) ? quad_at(p0, p1, p2, t) : quad_at(p0, p1, p2, u));
    }
    // The end point is copied, not computed, so neighbouring curves meet without a gap.
    out.push_back(p2);
    return true;
}

bool flatten_cubic(Point p0, Point p1, Point p2, Point p3, std::vector<Point>& out, std::size_t budget) {
    const double cubic_tol = kTolerance * kCubicShare;
    const double ex = 3 * (p2.x - p1.x) - (p3.x - p0.x);
    const double ey = 3 * (p2.y - p1.y) - (p3.y - p0.y);
    // Squared length of the cubic's departure from a quadratic; zero means one quadratic matches
    // it.
    const double err = ex * ex + ey * ey;
    // The error falls with the cube of the piece count and err is squared, hence the sixth root:
    // an err of 100 gives 100 / 0.27 = 370, whose root 2.7 rounds up to 3 pieces.
    const double wanted = std::ceil(std::pow(err / (432.0 * cubic_tol * cubic_tol), 1.0 / 6.0));
    const std::size_t n = std::isfinite(wanted) && wanted > 1 ? static_cast<std::size_t>(std::min(wanted, 1e9)) : 1;
    // A piece yields one point at least, so more pieces than budget cannot fit.
    if (n > budget) return false;
    Point start = p0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t0 = static_cast<double>(i) / static_cast<double>(n);
        const double t1 = static_cast<double>(i + 1) / static_cast<double>(n);
        const Point q0 = cubic_at(p0, p1, p2, p3, t0);
        const Point q3 = cubic_at(p0, p1, p2, p3, t1);
        // The sub-curve's control points, then the quadratic nearest it.
        const double dt = t1 - t0;
        const auto derivative = [&](double t) {
            const double mt = 1 - t;
            return Point{3 * (mt * mt * (p1.x - p0.x) + 2 * mt * t * (p2.x - p1.x) + t * t * (p3.x - p2.x)),
                         3 * (mt * mt * (p1.y - p0.y) + 2 * mt * t * (p2.y - p1.y) + t * t * (p3.y - p2.y))};
        };
        const Point d0 = derivative(t0), d1 = derivative(t1);
        // A cubic's inner control points lie a third of the end tangents away, scaled here to the
        // piece's share of t.
        const Point c1{q0.x + d0.x * dt / 3, q0.y + d0.y * dt / 3};
        const Point c2{q3.x - d1.x * dt / 3, q3.y - d1.y * dt / 3};
        // If the piece is really a quadratic, this gives back its control point exactly.
        const Point control{(3 * (c1.x + c2.x) - (q0.x + q3.x)) / 4, (3 * (c1.y + c2.y) - (q0.y + q3.y)) / 4};
        const std::size_t before = out.size();
        if (!flatten_quad(start, control, q3, kTolerance - cubic_tol, out, budget)) return false;
        // Pieces share one budget; the min keeps the unsigned subtraction from wrapping.
        budget -= std::min(budget, out.size() - before);
        start = q3;
    }
    return true;
}

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Collects edges from flattened subpaths, closing each one back to its start.
class EdgeCollector {
public:
    bool full() const { return edges_.size() > kMaxOutlineEdges; }
    // One more than the room left, so a curve can overrun the limit by a single edge, which full()
    // then reports.
    std::size_t budget() const { return full() ? 0 : kMaxOutlineEdges + 1 - edges_.size(); }
    void move_to(Point p) {
        close_subpath();
        start_ = current_ = p;
    }
    void line_to(Point p) {
        edges_.push_back({current_.x, current_.y, p.x, p.y});
        current_ = p;
    }
    void close() {
        close_subpath();
        // Drawing goes on from the start point, and a second close in a row adds no edge.
        current_ = start_;
    }
    std::vector<Edge> finish() {
        close_subpath();
        // Hands over the edge list, so this has to be the last call on the collector.
        return std::move(edges_);
    }
    Point current() const { return current_; }

private:
    void close_subpath() {
        // A subpath that already ends at its start gets no edge of zero length.
        if (!(current_ == start_)) edges_.push_back({current_.x, current_.y, start_.x, start_.y});
    }
    Point start_{};
    Point current_{};
    std::vector<Edge> edges_;
};

}  // namespace

// The result applies `first`, then this transform: a scale by 2 after a shift of 3 along x has e =
// 6.
Affine Affine::after(const Affine& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b,     a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.e + c * first.f + e, b * first.e + d * first.f + f};
}

std::optional<Bounds> path_bounds(const Path& path) {
    BoundsBuilder builder;
    Point current{};
    for (const PathElement& el : path) {
        const auto point = [&](std::size_t i) { return geo_point(el.points[i]); };
        switch (el.kind) {
            case PathKind::MoveTo:
            case PathKind::LineTo:
                current = el.points[0];
                builder.add(current);
                break;
            case PathKind::QuadTo:
                // The curve's own bounds are added, not its control points, which may lie well
                // outside it.
                builder.add(geo::segment_bounds(geo::Segment::quad(geo_point(current), point(0), point(1))));
                current = el.points[1];
                break;
            case PathKind::CubicTo:
                builder.add(geo::segment_bounds(geo::Segment::cubic(geo_point(current), point(0), point(1), point(2))));
                current = el.points[2];
                break;
            case PathKind::Close: break;
        }
    }
    return builder.bounds;
}

std::optional<std::vector<Edge>> flatten_outline(const Path& path) {
    EdgeCollector edges;
    std::vector<Point> points;
    for (const PathElement& el : path) {
        const std::size_t used = el.kind == PathKind::QuadTo    ? 2
                                 : el.kind == PathKind::CubicTo ? 3
                                 : el.kind == PathKind::Close   ? 0
                                                                : 1;
        // Only the points this kind uses are tested, before they enter arithmetic where NaN would
        // spread to the edges.
        for (std::size_t i = 0; i < used; ++i) {
            if (!finite(el.points[i])) return std::nullopt;
        }
        points.clear();
        switch (el.kind) {
            case PathKind::MoveTo: edges.move_to(el.points[0]); break;
            case PathKind::LineTo: edges.line_to(el.points[0]); break;
            case PathKind::QuadTo:
                if (!flatten_quad(edges.current(), el.points[0], el.points[1], kTolerance, points, edges.budget())) {
                    return std::nullopt;
                }
                break;
            case PathKind::CubicTo:
                if (!flatten_cubic(edges.current(), el.points[0], el.points[1], el.points[2], points, edges.budget())) {
                    return std::nullopt;
                }
                break;
            case PathKind::Close: edges.close(); break;
        }
        // Empty for moves, lines and closes, which have already gone to the collector.
        for (Point p : points) edges.line_to(p);
        if (edges.full()) return std::nullopt;
    }
    std::vector<Edge> out = edges.finish();
    // Closing the last subpath may have added an edge since the check in the loop.
    if (out.size() > kMaxOutlineEdges) return std::nullopt;
    return out;
}

}  // namespace text_engine
