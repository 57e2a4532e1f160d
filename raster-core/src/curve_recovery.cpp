/*
 * Polygon edges are looked up in an R-tree of chord boxes that the constructor builds once.
 * append_outline drives the rest: it calls match for each edge, gathers the edges into runs, lets
 * refine_corner adjust neighbouring runs, and only then writes path commands. Runs carry
 * parameters of their source segment, so curves are rebuilt from its derivatives and not fitted to
 * the polygon's points.
 */
#include "curve_recovery.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace raster_core {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using platform::geometry::CurveTo;
using platform::geometry::LineTo;
using platform::geometry::MoveTo;
using platform::geometry::Point;
using platform::geometry::Segment;

namespace {

using BoxPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<BoxPoint>;
using Entry = std::pair<Box, std::uint32_t>;

// The largest parameter gap at a shared point at which two edges still count as continuous.
constexpr double kSameParameter = 1e-7;
constexpr int kNewtonSteps = 12;

// The parameter along the piece (0 at a, 1 at b) nearest to x, and the distance there.
std::pair<double, double> project(const Piece& piece, Point x) {
    const Point v = piece.b - piece.a;
    const double len2 = dot(v, v);
    // Clamping measures to the chord, not to its infinite line: for a chord from (0,0) to (10,0)
    // and x = (12,3), s is 1 and not 1.2. A zero-length chord takes s = 0 to avoid dividing by
    // zero.
    const double s = len2 > 0 ? std::clamp(dot(x - piece.a, v) / len2, 0.0, 1.0) : 0.0;
    return {s, length(piece.a + v * s - x)};
}

}  // namespace

struct CurveRecovery::Index {
    bgi::rtree<Entry, bgi::rstar<16>> tree;
};

// tp and tq are the segment's parameters at p and q, and mean something only when matched is true.
// tp is greater than tq when the edge runs against the segment.
struct CurveRecovery::Edge {
    Point p, q;
    bool matched = false;
    std::uint32_t segment = 0;
    double tp = 0, tq = 0;
};

struct CurveRecovery::Run {
    Point start, end;
    bool matched = false;
    std::uint32_t segment = 0;
    double t_start = 0, t_end = 0;
};

CurveRecovery::CurveRecovery(std::vector<Segment> segments, const std::vector<Piece>& pieces, double eps, double tol)
    : segments_(std::move(segments)), pieces_(pieces), eps_(eps), tol_(tol) {
    std::vector<Entry> boxes;
    boxes.reserve(pieces_.size());
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        boxes.emplace_back(
            Box{{std::min(p.a.x, p.b.x), std::min(p.a.y, p.b.y)}, {std::max(p.a.x, p.b.x), std::max(p.a.y, p.b.y)}},
            static_cast<std::uint32_t>(i));
    }
    index_ = std::make_unique<Index>(Index{{boxes.begin(), boxes.end()}});  // packed in one go
}

// Defined here because the unique_ptr can only delete Index where that type is complete.
CurveRecovery::~CurveRecovery() = default;

// A piece within eps_ of the edge's midpoint has a box that meets the query square, so the search
// misses no valid piece. Both ends are then measured too, which rejects pieces that merely cross
// the edge near its middle.
CurveRecovery::Edge CurveRecovery::match(Point p, Point q) const {
    Edge edge{p, q};
    const Point m = lerp(p, q, 0.5);
    thread_local std::vector<Entry> candidates;
    // The buffer outlives the call and the query appends to it, so old candidates must go first.
    candidates.clear();
    index_->tree.query(bgi::intersects(Box{{m.x - eps_, m.y - eps_}, {m.x + eps_, m.y + eps_}}),
                       std::back_inserter(candidates));
    double best = std::numeric_limits<double>::infinity();
    std::uint32_t winner = 0;
    for (const Entry& c : candidates) {
        const Piece& piece = pieces_[c.second];
        const double d = std::max({project(piece, p).second, project(piece, m).second, project(piece, q).second});
        // Ties go to the earliest piece, whatever order the index answers in.
        if (d <= eps_ && (d < best || (d == best && c.second < winner))) best = d, winner = c.second;
    }
    if (best <= eps_) {
        const Piece& piece = pieces_[winner];
        edge.matched = true;
        edge.segment = piece.segment;
        const bool flat = piece.a == piece.b;
        // The fraction along the chord is mapped linearly to the segment's parameter: 0.4 of a
        // piece from 0.25 to 0.5 gives 0.35.
        edge.tp = flat ? piece.t0 : piece.t0 + project(piece, p).first * (piece.t1 - piece.t0);
        edge.tq = flat ? piece.t0 : piece.t0 + project(piece, q).first * (piece.t1 - piece.t0);
    }
    return edge;
}

namespace {

// Unmatched edges never join, so each becomes its own run. The product of the two spans is
// negative when the direction turns back, as in 0.2 to 0.3 followed by 0.3 to 0.25, and that also
// starts a new run.
template <class E>
bool continues(const E& before, const E& after) {
    return before.matched && after.matched && before.segment == after.segment &&
           std::abs(before.tq - after.tp) < kSameParameter && (before.tq - before.tp) * (after.tq - after.tp) >= 0;
}

}  // namespace

// Moves the corner between two runs on different segments onto the crossing of their
// curves, found by Newton steps from the polygon's corner.
void CurveRecovery::refine_corner(Run& run, Run& next) const {
    const Segment& a = segments_[run.segment];
    const Segment& b = segments_[next.segment];
    double ta = run.t_end, tb = next.t_start;
    for (int i = 0; i < kNewtonSteps; ++i) {
        const Point diff = a.eval(ta) - b.eval(tb);
        if (length(diff) < 1e-12) break;
        const Point da = a.derivative(ta), db = b.derivative(tb);
        const double c = cross(da, db);
        // Nearly parallel tangents give no usable step, so the polygon's corner stays. The limit
        // scales with the tangent lengths, as the cross product does.
        if (std::abs(c) < std::max(length(da), 1e-12) * std::max(length(db), 1e-12) * 1e-12) return;
        ta = std::clamp(ta - cross(diff, db) / c, 0.0, 1.0);
        tb = std::clamp(tb + cross(da, diff) / c, 0.0, 1.0);
    }
    const Point at = a.eval(ta);
    // The curves must really meet here, and close to the old corner; otherwise the steps may have
    // stalled or reached another crossing of the same curves.
    if (length(at - b.eval(tb)) < 0.001 * tol_ && length(at - run.end) < 4 * tol_) {
        run.t_end = ta;
        run.end = at;
        next.t_start = tb;
        // Both runs get the identical point, so the outline has no gap at the corner.
        next.start = at;
    }
}

void CurveRecovery::append_outline(const Ring& contour, Path& out) const {
    const std::size_t n = contour.size();
    std::vector<Edge> edges;
    edges.reserve(n);
    for (std::size_t i = 0; i < n; ++i) edges.push_back(match(contour[i], contour[(i + 1) % n]));

    // Starting at a break keeps a run that passes through contour point 0 in one piece. If no
    // break exists, the walk starts at edge 0.
    std::size_t first = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!continues(edges[(i + n - 1) % n], edges[i])) {
            first = i;
            break;
        }
    }
    std::vector<Run> runs;
    for (std::size_t k = 0; k < n; ++k) {
        const Edge& e = edges[(first + k) % n];
        if (k > 0 && continues(edges[(first + k - 1) % n], e)) {
            runs.back().t_end = e.tq;
            runs.back().end = e.q;
        } else {
            runs.push_back({e.p, e.q, e.matched, e.segment, e.tp, e.tq});
        }
    }
    // All corners are settled before writing, because the last one changes the start of the first
    // run, which MoveTo uses.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& run = runs[i];
        Run& next = runs[(i + 1) % runs.size()];
        if (run.matched && next.matched && run.segment != next.segment) refine_corner(run, next);
    }

    out.push_back(MoveTo{runs.front().start});
    for (const Run& run : runs) {
        const Segment& s = segments_[run.segment];
        if (run.matched && s.kind != Segment::Kind::Line && std::abs(run.t_end - run.t_start) > 1e-9) {
            const Segment cubic = s.as_cubic();
            // A cubic's control points lie a third of the parameter range along the end tangents.
            // For a run from 0.75 to 0.25, h is about -0.167, and its sign turns the tangents to
            // the direction of travel.
            const double h = (run.t_end - run.t_start) / 3;
            out.push_back(CurveTo{run.start + cubic.derivative(run.t_start) * h,
                                  run.end - cubic.derivative(run.t_end) * h, run.end});
        } else {
            out.push_back(LineTo{run.end});
        }
    }
    out.push_back(platform::geometry::ClosePath{});
}

}  // namespace raster_core
