#include <cmath>
#include <optional>
#include <vector>

#include "platform/geometry/arc.hpp"
#include "sampled.hpp"
#include "shapes/modifiers.hpp"

namespace render {
namespace {

using platform::geometry::ClosePath;
using platform::geometry::CurveTo;
using platform::geometry::LineTo;
using platform::geometry::MoveTo;

using platform::geometry::kQuarterArcHandle;

struct Corner {
    Point p1, p2;  // where the incoming line now ends and the outgoing one starts
    Point c1, c2;
};

// The rounding of the corner between the lines `in` and `out`; none next to a curve or a
// line of zero length.
std::optional<Corner> round_corner(const Segment& in, const Segment& out, double radius) {
    if (in.kind != Segment::Kind::Line || out.kind != Segment::Kind::Line) return std::nullopt;
    const Point a = in.start(), b = in.end(), c = out.end();
    const double la = platform::geometry::length(b - a), lc = platform::geometry::length(c - b);
    if (!(la > 0) || !(lc > 0)) return std::nullopt;
    const double r = std::min({radius, la / 2, lc / 2});
    const Point p1 = b + (a - b) * (r / la), p2 = b + (c - b) * (r / lc);
    return Corner{p1, p2, p1 + (b - p1) * kQuarterArcHandle, p2 + (b - p2) * kQuarterArcHandle};
}

// The segment as emitted: a line to its possibly moved end, a curve as it was.
void append_moved(const Segment& s, Point end, Path& out) {
    append_segment(s.kind == Segment::Kind::Line ? Segment::line(s.start(), end) : s, out);
}

void round_subpath(const Subpath& sub, double radius, Path& out) {
    const std::vector<Segment>& segs = sub.segments;
    const std::size_t n = segs.size();
    // corners[i] lies between segment i − 1 and segment i; corners[0] is the wrap-around.
    std::vector<std::optional<Corner>> corners(n);
    for (std::size_t i = 1; i < n; ++i) corners[i] = round_corner(segs[i - 1], segs[i], radius);
    if (sub.closed && n >= 2) corners[0] = round_corner(segs[n - 1], segs[0], radius);
    const auto end_of = [&](std::size_t i) {
        const std::optional<Corner>& next = corners[(i + 1) % n];
        const bool rounded = next && (i + 1 < n || sub.closed);
        return rounded ? next->p1 : segs[i].end();
    };
    const auto curve = [&](const Corner& c) { out.emplace_back(CurveTo{c.c1, c.c2, c.p2}); };
    out.emplace_back(MoveTo{corners[0] ? corners[0]->p2 : segs[0].start()});
    append_moved(segs[0], end_of(0), out);
    for (std::size_t i = 1; i < n; ++i) {
        if (corners[i]) curve(*corners[i]);
        append_moved(segs[i], end_of(i), out);
    }
    if (corners[0]) curve(*corners[0]);
    if (sub.closed) out.emplace_back(ClosePath{});
}

}  // namespace

void apply_round_corners(ShapeEval& eval, const ShapeGroupResult& level, const model::shape::RoundCorners& round) {
    const double radius = sample_clamped(round.radius, eval.time, 0, 0, 1000000);
    if (!(radius > 0)) return;
    std::vector<Subpath> scratch;
    Path out;
    for (const std::size_t i : level.paths) {
        const Path& path = eval.paths[i];
        if (path.empty() || !path_within_limits(path)) continue;
        out.clear();
        for (const Subpath& sub : subpaths_from_elements(path, scratch)) round_subpath(sub, radius, out);
        replace_path(eval, i, std::move(out));
    }
}

}  // namespace render
