/*
 * Refits a path with few cubics that follow it within an accuracy. The path is flattened, gathered
 * into polylines without repeated points, and cut at sharp corners. Each run between corners goes
 * to the fitter, which writes one cubic if that is close enough and otherwise splits the run and
 * recurses. Output is appended in path order, so a MoveTo has to be written before the runs of its
 * subpath.
 */
#include "platform/geometry/simplify.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

#include "platform/geometry/flatten.hpp"
#include "platform/overloaded.hpp"

namespace platform::geometry {

namespace {

// cos(30°): a turn sharper than this between two lines is a corner.
constexpr double kCornerCos = 0.8660254037844387;
// Bounds the recursion; a run that is still too far off at this depth is written as plain lines
// through its points.
constexpr int kMaxDepth = 24;

struct Polyline {
    std::vector<Point> points;
    bool closed = false;
};

std::vector<Polyline> polylines(const Path& lines) {
    std::vector<Polyline> out;
    const auto add = [&](Point p) {
        // Covers a path that draws before its first MoveTo.
        if (out.empty()) out.push_back({{Point{}}});
        if (out.back().points.empty() || out.back().points.back() != p) out.back().points.push_back(p);
    };
    for (const PathElement& element : lines) {
        std::visit(platform::Overloaded{
                       [&](const MoveTo& m) { out.push_back({{m.p}}); },
                       [&](const LineTo& l) { add(l.p); },
                       [&](const ClosePath&) {
                           if (out.empty()) return;
                           Polyline& last = out.back();
                           last.closed = true;
                           // The closing edge is implied by `closed`, so a repeated start point
                           // would only add an edge of zero length.
                           if (last.points.size() > 1 && last.points.back() == last.points.front())
                               last.points.pop_back();
                           // Further lines start a new subpath at the same start.
                           out.push_back({{last.points.front()}});
                       },
                       [](const auto&) {},
                   },
                   element);
    }
    // Drops lone points, among them the subpath opened after a ClosePath when nothing follows it.
    std::erase_if(out, [](const Polyline& p) { return p.points.size() < 2; });
    return out;
}

// Fits cubics to `q` between the unit end tangents t1 (out of the first point) and t2
// (into the last point, pointing backwards), splitting where the error is too large.
class Fitter {
public:
    Fitter(Path& out, double accuracy) : out_(out), accuracy_(accuracy) {}

    void fit(std::span<const Point> q, Point t1, Point t2, int depth) {
        if (q.size() <= 2 || depth >= kMaxDepth) {
            for (std::size_t i = 1; i < q.size(); ++i) out_.push_back(LineTo{q[i]});
            return;
        }
        std::vector<double> u = chord_parameters(q);
        Segment best = solve(q, u, t1, t2);
        auto [error, worst] = max_error(q, u, best);
        // Better parameters can rescue a near miss, so up to four rounds are tried while the error
        // is below 16 times the accuracy; beyond that the run is split at once.
        for (int i = 0; i < 4 && error > accuracy_ && error < 16 * accuracy_; ++i) {
            reparameterise(q, u, best);
            best = solve(q, u, t1, t2);
            std::tie(error, worst) = max_error(q, u, best);
        }
        if (error <= accuracy_) {
            out_.push_back(CurveTo{best.p[1], best.p[2], best.p[3]});
            return;
        }
        // `worst` is an inner index, so both neighbours exist and both halves are shorter than the
        // run. The tangent points backwards, as the left half's end needs; negated it starts the
        // right half, which keeps the joint smooth.
        const Point centre = unit(q[worst - 1] - q[worst + 1]);
        fit(q.subspan(0, worst + 1), t1, centre, depth + 1);
        fit(q.subspan(worst), -centre, t2, depth + 1);
    }

private:
    // Guesses each point's parameter from its share of the polyline's length: edges of 5 and 15
    // give 0, 0.25 and 1.
    static std::vector<double> chord_parameters(std::span<const Point> q) {
        std::vector<double> u(q.size(), 0.0);
        for (std::size_t i = 1; i < q.size(); ++i) u[i] = u[i - 1] + length(q[i] - q[i - 1]);
        const double total = u.back();
        for (double& v : u) v = total > 0 ? v / total : 0;
        return u;
    }

    // The least-squares handle lengths along the fixed tangents.
    static Segment solve(std::span<const Point> q, const std::vector<double>& u, Point t1, Point t2) {
        const Point p0 = q.front(), p3 = q.back();
        double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
        for (std::size_t i = 0; i < q.size(); ++i) {
            const double t = u[i], s = 1 - t;
            const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
            const Point a1 = t1 * b1, a2 = t2 * b2;
            c00 += dot(a1, a1);
            c01 += dot(a1, a2);
            c11 += dot(a2, a2);
            const Point rest = q[i] - (p0 * (b0 + b1) + p3 * (b2 + b3));
            x0 += dot(a1, rest);
            x1 += dot(a2, rest);
        }
        const double det = c00 * c11 - c01 * c01;
        const double chord = length(p3 - p0);
        double alpha1 = 0, alpha2 = 0;
        // Relative to the diagonal product, so the test for a singular system doesn't depend on
        // the path's scale.
        if (std::abs(det) > 1e-12 * c00 * c11) {
            alpha1 = (x0 * c11 - x1 * c01) / det;
            alpha2 = (c00 * x1 - c01 * x0) / det;
        }
        // A negative or vanishing handle would fold the curve back, so both fall back to a third
        // of the chord. On a smooth ring the ends coincide and the chord is 0; the fallback then
        // collapses to a point and the error test normally forces a split.
        if (!(alpha1 > 1e-6 * chord) || !(alpha2 > 1e-6 * chord)) alpha1 = alpha2 = chord / 3;
        return Segment::cubic(p0, p0 + t1 * alpha1, p3 + t2 * alpha2, p3);
    }

    // Compares each point with the curve at its paired parameter, so the result is never below the
    // true distance to the curve.
    static std::pair<double, std::size_t> max_error(std::span<const Point> q, const std::vector<double>& u,
                                                    const Segment& c) {
        double worst = 0;
        // A valid split point even if no error exceeds 0: for three or more points, half the size
        // is an inner index.
        std::size_t at = q.size() / 2;
        for (std::size_t i = 1; i + 1 < q.size(); ++i) {
            const double d = length(c.eval(u[i]) - q[i]);
            if (d > worst) worst = d, at = i;
        }
        return {worst, at};
    }

    // One Newton step per point towards the curve's nearest parameter.
    static void reparameterise(std::span<const Point> q, std::vector<double>& u, const Segment& c) {
        // The derivative as a quadratic, so that its value and its own derivative give the first
        // and second derivatives of the cubic.
        const Segment d1 = Segment::quad((c.p[1] - c.p[0]) * 3, (c.p[2] - c.p[1]) * 3, (c.p[3] - c.p[2]) * 3);
        // The end points keep parameters 0 and 1, where the cubic meets them exactly.
        for (std::size_t i = 1; i + 1 < q.size(); ++i) {
            const Point diff = c.eval(u[i]) - q[i];
            const Point first = d1.eval(u[i]), second = d1.derivative(u[i]);
            // Half the second derivative of the squared distance; the numerator below is half the
            // first.
            const double den = dot(first, first) + dot(diff, second);
            if (den != 0) u[i] = std::clamp(u[i] - dot(diff, first) / den, 0.0, 1.0);
        }
    }

    Path& out_;
    double accuracy_;
};

// A turn of 45° has a cosine of 0.71 and counts as a corner; one of 20° has 0.94 and doesn't.
bool is_corner(Point before, Point at, Point after) { return dot(unit(at - before), unit(after - at)) < kCornerCos; }

void simplify_polyline(const Polyline& line, double accuracy, Path& out) {
    const std::vector<Point>& p = line.points;
    const std::size_t n = p.size();
    Fitter fitter(out, accuracy);
    if (!line.closed) {
        out.push_back(MoveTo{p[0]});
        std::size_t from = 0;
        for (std::size_t i = 1; i < n; ++i) {
            // The last point ends a run like a corner does. Neighbouring runs share their corner
            // point but take their own tangents there, which keeps the corner sharp.
            if (i + 1 < n && !is_corner(p[i - 1], p[i], p[i + 1])) continue;
            const std::span<const Point> run(p.data() + from, i - from + 1);
            fitter.fit(run, unit(run[1] - run[0]), unit(run[run.size() - 2] - run.back()), 0);
            from = i;
        }
        return;
    }
    std::vector<std::size_t> corners;
    // A ring of two points is a line there and back, so it is not searched for corners.
    for (std::size_t i = 0; i < n && n > 2; ++i) {
        if (is_corner(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) corners.push_back(i);
    }
    // The ring from its first corner (or its first point) round to the same point again.
    const std::size_t first = corners.empty() ? 0 : corners.front();
    std::vector<Point> ring;
    ring.reserve(n + 1);
    for (std::size_t i = 0; i <= n; ++i) ring.push_back(p[(first + i) % n]);
    out.push_back(MoveTo{ring[0]});
    if (corners.empty()) {
        // The tangent spans the seam from the last point to the second one, and its negative ends
        // the fit, so the ring closes without a kink.
        const Point t = n > 2 ? unit(p[1] - p[n - 1]) : unit(ring[1] - ring[0]);
        fitter.fit(ring, t, -t, 0);
    } else {
        std::size_t from = 0;
        for (std::size_t k = 1; k <= corners.size(); ++k) {
            // Converts a corner's index into its place in the rotated ring. With n = 8 and corners
            // 2 and 5, the runs are 0 to 3 and 3 to 8.
            const std::size_t to = k < corners.size() ? (corners[k] + n - first) % n : n;
            const std::span<const Point> run(ring.data() + from, to - from + 1);
            fitter.fit(run, unit(run[1] - run[0]), unit(run[run.size() - 2] - run.back()), 0);
            from = to;
        }
    }
    out.push_back(ClosePath{});
}

}  // namespace

Path simplify(const Path& path, double accuracy) {
    Path out;
    // Flattening gets a quarter of the accuracy, so its error stays small beside the one the fit
    // is allowed.
    for (const Polyline& line : polylines(flatten(path, accuracy / 4))) simplify_polyline(line, accuracy, out);
    return out;
}

}  // namespace platform::geometry
