#include "offset_band.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "platform/geometry/stroke.hpp"
#include "polygon_shapes.hpp"
#include "raster-core/path_boolean.hpp"

namespace raster_core {

namespace {

using namespace platform::geometry;
using ClipperLib::IntPoint;
using model::vector::FillRule;
using model::vector::StrokeAlign;

struct IntPointHash {
    std::size_t operator()(const IntPoint& p) const {
        return std::hash<ClipperLib::cInt>{}(p.X) ^ (std::hash<ClipperLib::cInt>{}(p.Y) * 0x9E3779B97F4A7C15u);
    }
};
using PointSet = std::unordered_set<IntPoint, IntPointHash>;

// The subpaths the stroker draws, as it flattens them, and the points where path elements
// meet: the stroker gives those corners the stroke's join and rounds the others.
struct Flattened {
    std::vector<Ring> closed, open;
    Ring element_ends;
    bool collapsed = false;  // some subpath with segments shrinks to one point
};

Flattened flattened(const Path& path, double tolerance) {
    Flattened out;
    for (const StrokePolyline& line : stroke_polylines(path, tolerance)) {
        if (!line.drawn) continue;
        Ring ring;
        ring.reserve(line.v.size());
        for (const StrokeVertex& v : line.v) {
            ring.push_back(v.p);
            if (!v.smooth) out.element_ends.push_back(v.p);
        }
        out.collapsed = out.collapsed || ring.size() < 2;
        (line.closed ? out.closed : out.open).push_back(std::move(ring));
    }
    return out;
}

// Repeated points dropped, as the library drops them: in a row, and at the end of a
// closed path.
Shapes without_repeats(Shapes paths, bool closed) {
    for (ClipperLib::Path& path : paths) {
        path.erase(std::unique(path.begin(), path.end()), path.end());
        if (closed && path.size() > 1 && path.back() == path.front()) path.pop_back();
    }
    return paths;
}

// Whether the area's contours are the rings themselves: no ring crosses another or
// itself, and none lies inside the area or outside it, so every ring bounds the area.
bool bounded_by(const Shapes& area, const Shapes& rings) {
    if (area.size() != rings.size()) return false;
    PointSet points;
    std::size_t count = 0;
    for (const ClipperLib::Path& ring : rings) {
        points.insert(ring.begin(), ring.end());
        count += ring.size();
    }
    for (const ClipperLib::Path& contour : area) {
        count -= std::min(count, contour.size());
        if (!std::all_of(contour.begin(), contour.end(), [&](const IntPoint& p) { return points.contains(p); }))
            return false;
    }
    return count == 0;
}

Point direction(const IntPoint& from, const IntPoint& to) {
    return unit(Point{double(to.X - from.X), double(to.Y - from.Y)});
}

// The corners of the offset paths and the joins the stroker gives them.
class Corners {
public:
    Corners(PointSet element_ends, const StrokeStyle& style, double distance, double tolerance)
        : element_ends_(std::move(element_ends)), style_(style), distance_(distance), tolerance_(tolerance) {}

    // Whether the library's `join` draws every corner of `part` where the offset turns
    // outward as the stroker does, within the tolerance. `side` is the sign of the
    // distance for polygons, whose offset runs on that side only; 0 for lines, offset to
    // both sides.
    bool drawn_by(ClipperLib::JoinType join, const OffsetPaths& part, double side) const {
        const bool closed = part.ends == ClipperLib::etClosedPolygon || part.ends == ClipperLib::etClosedLine;
        for (const ClipperLib::Path& path : part.paths) {
            const std::size_t n = path.size();
            if (n < 2) return false;  // the library draws a dot, whatever the caps
            for (std::size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
                const IntPoint& p = path[i];
                const Point d0 = direction(path[(i + n - 1) % n], p), d1 = direction(p, path[(i + 1) % n]);
                if (side * cross(d0, d1) < 0) continue;  // the inner side of the turn
                if (!joined_alike(join, d0, d1, element_ends_.contains(p))) return false;
            }
        }
        return true;
    }

private:
    bool joined_alike(ClipperLib::JoinType join, Point d0, Point d1, bool element_end) const {
        const double along = dot(d0, d1);
        if (along <= -1 + 1e-9) return false;  // turns back on itself
        // Where a miter reaches no further than the tolerance beyond the round join, every
        // join is alike.
        if (distance_ * (1 / std::sqrt((1 + along) / 2) - 1) <= tolerance_) return true;
        const Join stroked = element_end ? style_.join : Join::Round;
        if (join == ClipperLib::jtRound) return stroked == Join::Round;
        return stroked == Join::Miter && miter_within_limit(along, style_.miter_limit);
    }

    PointSet element_ends_;
    const StrokeStyle& style_;
    double distance_;
    double tolerance_;
};

ClipperLib::EndType open_ends(Cap cap) {
    switch (cap) {
        case Cap::Butt: return ClipperLib::etOpenButt;
        case Cap::Round: return ClipperLib::etOpenRound;
        case Cap::Square: break;
    }
    return ClipperLib::etOpenSquare;
}

}  // namespace

std::optional<Path> offset_band(const Path& path, const StrokeStyle& style, StrokeAlign align, FillRule rule,
                                const Rect& bounds, double tolerance) {
    if (!style.dashes.empty() || style.start_cap != style.end_cap) return std::nullopt;
    const Flattened flat = flattened(path, tolerance);
    if (flat.collapsed) return std::nullopt;
    const bool one_sided = align != StrokeAlign::Center;
    const double distance = one_sided ? style.width : style.width / 2;
    // Room for the longest miter, so that the offset stays on the grid.
    const double margin = distance * std::max(style.miter_limit, 1.0) + tolerance;
    const PolygonGrid grid({bounds.x0 - margin, bounds.y0 - margin, bounds.x1 + margin, bounds.y1 + margin});

    std::vector<OffsetPaths> parts;
    double side = 0;
    if (one_sided) {
        Shapes area = grid.shapes(flat.closed, rule);
        if (!bounded_by(area, without_repeats(grid.points(flat.closed), true))) return std::nullopt;
        parts.push_back({std::move(area), ClipperLib::etClosedPolygon});
        side = align == StrokeAlign::Outside ? 1 : -1;
    } else {
        parts.push_back({without_repeats(grid.points(flat.closed), true), ClipperLib::etClosedLine});
        parts.push_back({without_repeats(grid.points(flat.open), false), open_ends(style.start_cap)});
    }
    const Shapes ends = grid.points({flat.element_ends});
    const Corners corners(PointSet(ends.front().begin(), ends.front().end()), style, distance, tolerance);
    const auto drawn_by = [&](ClipperLib::JoinType join) {
        return std::all_of(parts.begin(), parts.end(),
                           [&](const OffsetPaths& part) { return corners.drawn_by(join, part, side); });
    };
    ClipperLib::JoinType join = ClipperLib::jtRound;
    if (!drawn_by(join)) join = ClipperLib::jtMiter;
    if (!drawn_by(join)) return std::nullopt;

    const std::optional<Shapes> offset =
        grid.offset(parts, side == 0 ? distance : side * distance, {join, style.miter_limit, tolerance});
    if (!offset) return std::nullopt;
    Path band;
    for (const Ring& ring : grid.contours(*offset)) append_ring(ring, band);
    if (align == StrokeAlign::Outside) {
        return combine_paths(PathCombineMode::SubtractFromFirst, {{std::move(band)}, {path, rule}}).value_or(Path{});
    }
    if (align == StrokeAlign::Inside) {
        return combine_paths(PathCombineMode::SubtractFromFirst, {{path, rule}, {std::move(band)}}).value_or(Path{});
    }
    return band;
}

}  // namespace raster_core
