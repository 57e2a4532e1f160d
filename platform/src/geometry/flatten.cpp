#include "platform/geometry/flatten.hpp"

#include <algorithm>
#include <cmath>

#include "platform/overloaded.hpp"

namespace platform::geometry {

namespace {

constexpr double kMaxSteps = 65536;

int step_count(const Segment& s, double tolerance) {
    double dd = 0;
    if (s.kind == Segment::Kind::Quad) {
        dd = 2 * length(s.p[0] - s.p[1] * 2 + s.p[2]);
    } else if (s.kind == Segment::Kind::Cubic) {
        dd = 6 * std::max(length(s.p[0] - s.p[1] * 2 + s.p[2]), length(s.p[1] - s.p[2] * 2 + s.p[3]));
    }
    const double n = std::ceil(std::sqrt(dd / (8 * tolerance)));
    return std::isfinite(n) ? static_cast<int>(std::clamp(n, 1.0, kMaxSteps)) : 1;
}

}  // namespace

void flatten_segment(const Segment& segment, double tolerance, std::vector<Point>& out) {
    if (segment.kind != Segment::Kind::Line) {
        const int n = step_count(segment, tolerance);
        for (int i = 1; i < n; ++i) out.push_back(segment.eval(double(i) / n));
    }
    out.push_back(segment.end());
}

Path flatten(const Path& path, double tolerance) {
    Path out;
    out.reserve(path.size());
    std::vector<Point> points;
    Point current;
    const auto curve = [&](const Segment& s) {
        points.clear();
        flatten_segment(s, tolerance, points);
        for (Point p : points) out.push_back(LineTo{p});
        current = s.end();
    };
    Point start;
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
