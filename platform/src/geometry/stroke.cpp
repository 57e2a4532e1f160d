/*
 * Converts a stroked path into closed rings to be filled under the non-zero rule. Curves are
 * flattened into polylines that remember which vertices lie inside a curve, dashes optionally cut
 * these into open pieces, and a ring writer walks along the left side of each piece. The right
 * side is the left side of the reversed polyline. An open piece becomes one ring with two caps, a
 * closed one two rings in opposite directions, and a single point just its caps.
 */
#include "platform/geometry/stroke.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/geometry/flatten.hpp"
#include "platform/geometry/segment.hpp"
#include "platform/overloaded.hpp"

namespace platform::geometry {

namespace {

constexpr double kPi = std::numbers::pi;

Point left_normal(Point d) { return {-d.y, d.x}; }

// Skips a repeated point, since an edge of zero length has no direction to offset along.
void extend(StrokePolyline& line, StrokeVertex v) {
    if (line.v.back().p != v.p) line.v.push_back(v);
}

// Splits every polyline into its dashes, all open.
std::vector<StrokePolyline> dash(const std::vector<StrokePolyline>& lines, const std::vector<double>& pattern,
                                 double offset) {
    // Has to be positive for the fmod below, which `usable_dashes` ensures before this is called.
    double total = 0;
    for (double d : pattern) total += d;
    std::vector<StrokePolyline> out;
    for (const StrokePolyline& line : lines) {
        // Where in the pattern the subpath starts.
        std::size_t index = 0;
        double phase = std::fmod(offset, total);
        if (phase < 0) phase += total;
        // Walks to the entry that holds the phase. For the pattern 4, 2 and offset 5, the phase
        // becomes 1 in entry 1, so the line starts in a gap with 1 left. The count of steps is
        // bounded in case rounding leaves the phase at the total.
        for (std::size_t k = 0; k < pattern.size() && pattern[index] <= phase; ++k) {
            phase -= pattern[index];
            index = (index + 1) % pattern.size();
        }
        double left = std::max(pattern[index] - phase, 0.0);
        // Even entries are dashes and odd ones gaps; this survives the wrap to 0 because the
        // pattern's length is even.
        const auto on = [&] { return index % 2 == 0; };
        const auto begin = [&](Point p, Point d) {
            // Keeps the direction with the dash, so that one of zero length, which stays a single
            // vertex, can still have its caps oriented.
            if (on()) out.push_back({{{p, false}}, false, true, d});
        };
        const std::size_t n = line.v.size();
        if (n < 2) {
            if (line.drawn && on()) out.push_back(line);
            continue;
        }
        const std::size_t edges = line.closed ? n : n - 1;
        begin(line.v[0].p, unit(line.v[1].p - line.v[0].p));
        for (std::size_t e = 0; e < edges; ++e) {
            const StrokeVertex& a = line.v[e];
            const StrokeVertex& b = line.v[(e + 1) % n];
            const double len = length(b.p - a.p);
            // `stroke_polylines` leaves no equal neighbours, so the length isn't zero.
            const Point d = (b.p - a.p) * (1 / len);
            double at = 0;
            // Strictly greater, so a dash that ends exactly at the vertex isn't cut there. A line
            // of length 10 with pattern 4, 2 gives 0 to 4 and 6 to 10, with no extra piece at 10.
            while (len - at > left) {
                at += left;
                const Point p = a.p + d * at;
                if (on()) extend(out.back(), {p, false});
                index = (index + 1) % pattern.size();
                left = pattern[index];
                begin(p, d);
            }
            // What is left of the entry carries over to the next edge, so dashes bend round
            // vertices.
            left -= len - at;
            // The line's final vertex ends the dash and is never joined, so its smooth flag is
            // cleared.
            if (on()) extend(out.back(), {b.p, e + 1 < edges && b.smooth});
        }
    }
    return out;
}

// Appends rings to `out_`, with the methods relying on the current point: `side` expects it on the
// left offset of the first vertex, and `cap` on the left offset of the line's end. Each leaves it
// where the next call needs it.
class RingWriter {
public:
    RingWriter(Path& out, const StrokeStyle& style, double tolerance)
        : out_(out), style_(style), h_(style.width / 2), tolerance_(tolerance) {}

    void begin(Point p) { out_.push_back(MoveTo{p}); }
    void to(Point p) { out_.push_back(LineTo{p}); }
    void end() { out_.push_back(ClosePath{}); }

    // The left side of a polyline: its offset lines and the joins between them, the
    // inner side of a turn drawn through the vertex itself so that the rings cover every
    // piece of the band under the non-zero rule.
    void side(const std::vector<StrokeVertex>& v, bool closed) {
        const std::size_t n = v.size();
        const auto dir = [&](std::size_t i) { return unit(v[(i + 1) % n].p - v[i].p); };
        // A ring starts on its first line, so a closed one ends with the join at its start.
        for (std::size_t k = 1; k < (closed ? n + 1 : n - 1); ++k) {
            const std::size_t i = k % n;
            // Vertices inside a flattened curve get round joins whatever the style, so a miter or
            // bevel doesn't show up along the curve.
            join(v[i].p, dir((i + n - 1) % n), dir(i), v[i].smooth ? Join::Round : style_.join);
        }
        if (!closed) to(v[n - 1].p + left_normal(dir(n - 2)) * h_);
    }

    // From p + h·normal(d) round the end of the line to p − h·normal(d).
    void cap(Point p, Point d, Cap kind) {
        const Point n = left_normal(d) * h_;
        if (kind == Cap::Square) {
            to(p + n + d * h_);
            to(p - n + d * h_);
        } else if (kind == Cap::Round) {
            // Half a turn clockwise from the left normal passes through `d`, so the cap bulges
            // forwards.
            arc(p, n, -kPi);
        }
        to(p - n);
    }

    // Two caps back to back: the first ends at p − n, which is where the second, facing the other
    // way, begins.
    void point_cap(Point p, Point d, Cap kind) {
        if (kind == Cap::Butt) return;
        const Point n = left_normal(d) * h_;
        begin(p + n);
        cap(p, d, kind);
        cap(p, -d, kind);
        end();
    }

private:
    void join(Point p, Point d0, Point d1, Join kind) {
        const Point n0 = left_normal(d0), n1 = left_normal(d1);
        const Point b = p + n0 * h_, a = p + n1 * h_;
        const double turn = cross(d0, d1), along = dot(d0, d1);
        // A left turn puts the left side on the inside. An exact reversal has a turn of 0 too, but
        // a negative `along`, and takes the outer branch.
        if (turn > 0 || (turn == 0 && along > 0)) {
            // Inner side, or straight on.
            to(b);
            if (a != b) to(p), to(a);
            return;
        }
        to(b);
        if (kind == Join::Miter) {
            // The tip lies where the two offset lines meet. For a right angle `along` is 0 and the
            // tip is p + (n0 + n1)·h, at a distance of √2·h. Past the limit the points b and a
            // alone make a bevel.
            if (miter_within_limit(along, style_.miter_limit)) to(p + (n0 + n1) * (h_ / (1 + along)));
        } else if (kind == Join::Round) {
            // On an exact reversal the sign of the cross product no longer tells the side, so the
            // half turn is fixed to go round the outside.
            arc(p, n0 * h_, turn == 0 ? -kPi : std::atan2(cross(n0, n1), dot(n0, n1)));
        }
        to(a);
    }

    // The points strictly inside the arc around `centre` from centre + r by `sweep`.
    void arc(Point centre, Point r, double sweep) {
        // A chord over this angle strays from the circle by the tolerance. With h = 10 and
        // tolerance 0.1 the step is 0.283, so a half turn takes 12 pieces and 11 inner points.
        const double step = tolerance_ < h_ ? 2 * std::acos(1 - tolerance_ / h_) : kPi;
        // The cap also covers a step that rounds to 0, where the quotient is infinite.
        const int count = static_cast<int>(std::min(std::ceil(std::abs(sweep) / step), 4096.0));
        const double a0 = std::atan2(r.y, r.x);
        for (int k = 1; k < count; ++k) {
            const double a = a0 + sweep * k / count;
            to(centre + Point{std::cos(a), std::sin(a)} * h_);
        }
    }

    Path& out_;
    const StrokeStyle& style_;
    double h_;
    double tolerance_;
};

bool usable_dashes(const std::vector<double>& dashes) {
    double total = 0;
    for (double d : dashes) {
        // Written as a negation so that NaN is rejected as well.
        if (!(d >= 0) || !std::isfinite(d)) return false;
        total += d;
    }
    return !dashes.empty() && dashes.size() % 2 == 0 && total > 0 && std::isfinite(total);
}

// The length of the path's control polygon, at least its length.
double length_bound(const Path& path) {
    double total = 0;
    Point start, current;
    for (const PathElement& element : path) {
        std::visit(platform::Overloaded{
                       [&](const MoveTo& m) { start = current = m.p; },
                       [&](const LineTo& l) { total += length(l.p - current), current = l.p; },
                       [&](const QuadTo& q) {
                           total += length(q.p1 - current) + length(q.p2 - q.p1);
                           current = q.p2;
                       },
                       [&](const CurveTo& c) {
                           total += length(c.p1 - current) + length(c.p2 - c.p1) + length(c.p3 - c.p2);
                           current = c.p3;
                       },
                       [&](const ClosePath&) {
                           if (current != start) total += length(start - current);
                           current = start;
                       },
                   },
                   element);
    }
    return total;
}

}  // namespace

std::vector<StrokePolyline> stroke_polylines(const Path& path, double tolerance) {
    const double share = flatten_share(path, tolerance);
    std::vector<StrokePolyline> out;
    std::vector<Point> points;
    Point start, current;
    const auto open = [&](Point p) {
        out.push_back({{{p, false}}});
        start = current = p;
    };
    const auto add = [&](const Segment& s) {
        if (out.empty()) open(current);
        StrokePolyline& line = out.back();
        // Set even when no new vertex follows, so a segment of zero length can still leave a dot
        // through its caps.
        line.drawn = true;
        points.clear();
        flatten_segment(s, tolerance, points, share);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const bool smooth = i + 1 < points.size();
            if (points[i] == line.v.back().p) continue;
            // Fixed by the first point that differs from the start, and later used to orient the
            // caps of a single point.
            if (line.v.size() == 1) line.direction = unit(points[i] - line.v.back().p);
            line.v.push_back({points[i], smooth});
        }
        current = s.end();
    };
    for (const PathElement& element : path) {
        std::visit(platform::Overloaded{
                       [&](const MoveTo& m) { open(m.p); },
                       [&](const LineTo& l) { add(Segment::line(current, l.p)); },
                       [&](const QuadTo& q) { add(Segment::quad(current, q.p1, q.p2)); },
                       [&](const CurveTo& c) { add(Segment::cubic(current, c.p1, c.p2, c.p3)); },
                       [&](const ClosePath&) {
                           if (out.empty()) return;
                           StrokePolyline& line = out.back();
                           line.closed = true;
                           if (line.v.size() > 1 && line.v.back().p == line.v.front().p) line.v.pop_back();
                           line.v.front().smooth = false;
                           // Has to come last: opening a subpath grows `out` and can invalidate
                           // `line`.
                           open(start);
                       },
                   },
                   element);
    }
    return out;
}

// The squared ratio of miter length to width is 2 / (1 + along), compared here without a division.
// A limit of 4 admits turns down to along = −0.875. The second test keeps near reversals from
// producing a huge tip under a large limit.
bool miter_within_limit(double along, double limit) {
    return (1 + along) / 2 * limit * limit >= 1 && 1 + along > 1e-12;
}

// Estimates the cuts as pattern repeats times entries: a bound of 1200 with pattern 4, 2 gives 200
// · 2 = 400.
bool dashes_within_limit(const Path& path, const std::vector<double>& dashes) {
    double total = 0;
    for (double d : dashes) total += d;
    const double ratio = length_bound(path) / total;
    return std::isfinite(ratio) && ratio * double(dashes.size()) <= kMaxDashCuts;
}

Path stroke_outline(const Path& path, const StrokeStyle& style, double tolerance) {
    Path out;
    if (!(style.width > 0) || !std::isfinite(style.width) || !(tolerance > 0) || path.empty()) return out;
    std::vector<StrokePolyline> lines = stroke_polylines(path, tolerance);
    // The order matters, since the limit check divides by the pattern's total. If either test
    // fails the stroke is drawn solid.
    if (usable_dashes(style.dashes) && dashes_within_limit(path, style.dashes))
        lines = dash(lines, style.dashes, std::isfinite(style.dash_offset) ? style.dash_offset : 0);
    RingWriter ring(out, style, tolerance);
    for (StrokePolyline& line : lines) {
        const std::size_t n = line.v.size();
        if (n == 1) {
            if (line.drawn) ring.point_cap(line.v[0].p, line.direction, style.start_cap);
            continue;
        }
        // Reversing keeps each vertex's smooth flag with its point, so both sides join alike.
        std::vector<StrokeVertex> back(line.v.rbegin(), line.v.rend());
        if (line.closed) {
            ring.begin(line.v[0].p + left_normal(unit(line.v[1].p - line.v[0].p)) * (style.width / 2));
            ring.side(line.v, true);
            ring.end();
            // Runs opposite to the first ring, so the windings cancel in the middle and leave the
            // hole.
            ring.begin(back[0].p + left_normal(unit(back[1].p - back[0].p)) * (style.width / 2));
            ring.side(back, true);
            ring.end();
            continue;
        }
        const Point d_end = unit(line.v[n - 1].p - line.v[n - 2].p), d_start = unit(line.v[1].p - line.v[0].p);
        ring.begin(line.v[0].p + left_normal(d_start) * (style.width / 2));
        ring.side(line.v, false);
        ring.cap(line.v[n - 1].p, d_end, style.end_cap);
        // The end cap stopped at the right offset of the last vertex, which is the left offset
        // where the reversed line starts.
        ring.side(back, false);
        ring.cap(line.v[0].p, -d_start, style.start_cap);
        ring.end();
    }
    return out;
}

}  // namespace platform::geometry
