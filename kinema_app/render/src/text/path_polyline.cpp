/*
 * Flattens a text path into one polyline with running lengths, then answers where a distance along
 * it falls. path_polyline rejects paths that are too short, too large or not finite. place_along
 * relies on that: it needs at least two points, one length per point and a total above zero.
 */
#include "text/path_polyline.hpp"

#include <algorithm>
#include <cmath>

#include "platform/geometry/flatten.hpp"

namespace render {
namespace {

using namespace platform::geometry;

constexpr double kTolerance = 0.1;
constexpr std::size_t kMaxPoints = 1000000;

}  // namespace

std::optional<PathPolyline> path_polyline(const TextPath& path) {
    PathPolyline line;
    line.closed = path.closed;
    std::vector<Point>& pts = line.points;
    std::vector<Point> curve;
    Point current;
    const auto add = [&](Point p) {
        // A point equal to the one before is dropped, as it would make a segment without a
        // direction.
        if (pts.empty() || !(pts.back() == p)) pts.push_back(p);
    };
    for (const PathElement& e : path.elements) {
        if (pts.size() > kMaxPoints) return std::nullopt;
        if (const auto* m = std::get_if<MoveTo>(&e)) {
            // A new subpath is not separated: the gap to it becomes a straight segment of the
            // line.
            add(m->p);
            current = m->p;
        } else if (const auto* l = std::get_if<LineTo>(&e)) {
            add(l->p);
            current = l->p;
        } else if (const auto* q = std::get_if<QuadTo>(&e)) {
            curve.clear();
            flatten_segment(Segment::quad(current, q->p1, q->p2), kTolerance, curve);
            for (const Point p : curve) add(p);
            current = q->p2;
        } else if (const auto* c = std::get_if<CurveTo>(&e)) {
            curve.clear();
            flatten_segment(Segment::cubic(current, c->p1, c->p2, c->p3), kTolerance, curve);
            for (const Point p : curve) add(p);
            current = c->p3;
        } else if (!pts.empty()) {
            // Closing leads back to the first point of the whole line, not to the start of the
            // latest subpath.
            add(pts.front());
        }
    }
    // Checked again because the last element may have added many points after the test in the
    // loop.
    if (pts.size() < 2 || pts.size() > kMaxPoints) return std::nullopt;
    line.lengths.reserve(pts.size());
    // Points (0,0), (3,4), (3,10) give the lengths 0, 5, 11.
    line.lengths.push_back(0);
    for (std::size_t i = 1; i < pts.size(); ++i)
        line.lengths.push_back(line.lengths.back() + length(pts[i] - pts[i - 1]));
    const double total = line.lengths.back();
    if (!std::isfinite(total) || !(total > 1e-6)) return std::nullopt;
    return line;
}

PathPlace place_along(const PathPolyline& line, double distance) {
    const double total = line.lengths.back();
    if (line.closed) {
        // fmod keeps the sign, so on a total of 11 a distance of −3 stays −3 and becomes 8 below.
        distance = std::fmod(distance, total);
        if (distance < 0) distance += total;
    }
    // The segment whose start is the last one at or before the distance.
    const auto after = std::upper_bound(line.lengths.begin(), line.lengths.end(), distance);
    const std::ptrdiff_t last_segment = static_cast<std::ptrdiff_t>(line.points.size()) - 2;
    // Clamping picks an end segment for distances off the line. With lengths 0, 5, 11 on an open
    // line, distance 12 uses the second segment with u = 7/6, one unit past its end; −2 uses the
    // first with u = −0.4.
    const std::size_t i =
        static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(after - line.lengths.begin() - 1, 0, last_segment));
    const Point a = line.points[i], b = line.points[i + 1];
    const double span = line.lengths[i + 1] - line.lengths[i];
    const double u = (distance - line.lengths[i]) / std::max(span, 1e-12);
    return PathPlace{a + (b - a) * u, std::atan2(b.y - a.y, b.x - a.x)};
}

}  // namespace render
