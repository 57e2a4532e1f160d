/*
 * Turns curves into chords that stay within a tolerance, under a budget of points for the whole
 * path. A first pass over the path finds the share of the wanted steps that fits the budget, and a
 * second pass samples each curve with its step count scaled by that share. Callers that flatten
 * segment by segment have to compute the share first and pass it along.
 */
#include "platform/geometry/flatten.hpp"

#include <algorithm>
#include <cmath>

#include "platform/overloaded.hpp"

namespace platform::geometry {

namespace {

constexpr int kMaxSteps = 65536;

// Calls visit(segment) for every curve and line of the path.
template <class Visit>
void for_each_segment(const Path& path, const Visit& visit) {
    // A ClosePath moves `current` back to the start without a visit, so closing edges are not
    // reported.
    Point start, current;
    for (const PathElement& element : path) {
        std::visit(platform::Overloaded{
                       [&](const MoveTo& m) { start = current = m.p; },
                       [&](const LineTo& l) { visit(Segment::line(current, l.p)), current = l.p; },
                       [&](const QuadTo& q) { visit(Segment::quad(current, q.p1, q.p2)), current = q.p2; },
                       [&](const CurveTo& c) { visit(Segment::cubic(current, c.p1, c.p2, c.p3)), current = c.p3; },
                       [&](const ClosePath&) { current = start; },
                   },
                   element);
    }
}

}  // namespace

// Uses the chord error bound |second derivative| / (8·n²), solved for n. The quadratic (0, 0),
// (50, 100), (100, 0) has dd = 400, so a tolerance of 0.25 gives √200 ≈ 14.1, hence 15 steps.
int flatten_steps(const Segment& s, double tolerance, int most) {
    double dd = 0;
    if (s.kind == Segment::Kind::Quad) {
        dd = 2 * length(s.p[0] - s.p[1] * 2 + s.p[2]);
    } else if (s.kind == Segment::Kind::Cubic) {
        dd = 6 * std::max(length(s.p[0] - s.p[1] * 2 + s.p[2]), length(s.p[1] - s.p[2] * 2 + s.p[3]));
    }
    const double n = std::ceil(std::sqrt(dd / (8 * tolerance)));
    // A zero tolerance or non-finite points make n infinite or NaN, which must not reach the
    // integer cast; such a segment gets one step.
    return std::isfinite(n) ? static_cast<int>(std::clamp(n, 1.0, double(most))) : 1;
}

double flatten_share(const Path& path, double tolerance) {
    double wanted = 0;
    for_each_segment(path, [&](const Segment& s) {
        if (s.kind != Segment::Kind::Line) wanted += flatten_steps(s, tolerance, kMaxSteps);
    });
    return std::min(1.0, double(kMaxFlattenedPoints) / std::max(wanted, 1.0));
}

// Appends the points after the segment's start, which the caller already holds, so that chained
// segments don't repeat their joints.
void flatten_segment(const Segment& segment, double tolerance, std::vector<Point>& out, double share) {
    if (segment.kind != Segment::Kind::Line) {
        // Rounds down to stay within the budget but keeps one step: 15 steps at a share of 0.5
        // become 7.
        const int n =
            std::max(1, static_cast<int>(flatten_steps(segment, tolerance, kMaxSteps) * std::clamp(share, 0.0, 1.0)));
        for (int i = 1; i < n; ++i) out.push_back(segment.eval(double(i) / n));
    }
    out.push_back(segment.end());
}

Path flatten(const Path& path, double tolerance) {
    const double share = flatten_share(path, tolerance);
    Path out;
    out.reserve(path.size());
    std::vector<Point> points;
    Point start, current;
    const auto curve = [&](const Segment& s) {
        points.clear();
        flatten_segment(s, tolerance, points, share);
        for (Point p : points) out.push_back(LineTo{p});
        current = s.end();
    };
    for (const PathElement& element : path) {
        std::visit(platform::Overloaded{
                       [&](const MoveTo& m) { out.push_back(m), start = current = m.p; },
                       [&](const LineTo& l) { out.push_back(l), current = l.p; },
                       [&](const QuadTo& q) { curve(Segment::quad(current, q.p1, q.p2)); },
                       [&](const CurveTo& c) { curve(Segment::cubic(current, c.p1, c.p2, c.p3)); },
                       [&](const ClosePath& c) { out.push_back(c), current = start; },
                   },
                   element);
    }
    return out;
}

}  // namespace platform::geometry
