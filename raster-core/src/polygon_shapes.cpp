/*
 * Wraps the Clipper library for areas given as rings of double points. PolygonGrid maps points to
 * integers around the box's centre and back, so shapes that are combined must come from the same
 * grid. shapes() resolves raw rings under their fill rule into outer contours and holes; unite,
 * subtract and intersect then work on those with the non-zero rule, and contours() returns to
 * doubles.
 */
#include "polygon_shapes.hpp"

#include <cmath>

namespace raster_core {

namespace {

using namespace ClipperLib;

// Ring coordinates stay within ±2^29, where the library computes in 64-bit integers.
constexpr double kGridSteps = 1073741824.0;  // 2^30 over the box's larger side

// Runs one operation into a tree and hands its contours back shape by shape.
template <class Fill>
Shapes execute(ClipType op, PolyFillType rule, Fill&& fill) {
    // Clipper reports trouble by throwing as well as by returning false. Both end as an empty
    // list, which callers cannot tell from an empty area.
    try {
        Clipper clipper;
        fill(clipper);
        PolyTree tree;
        if (!clipper.Execute(op, tree, rule, rule)) return {};
        Shapes out;
        PolyTreeToPaths(tree, out);
        return out;
    } catch (...) {
        return {};
    }
}

}  // namespace

// A box 1024 wide gives 2^20 steps per unit, and its left edge, 512 from the centre, lands on
// -2^29. The larger side is the divisor, so it must not be 0.
PolygonGrid::PolygonGrid(const platform::geometry::Rect& box)
    : centre_{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2}, scale_(kGridSteps / std::max(box.width(), box.height())) {}

Shapes PolygonGrid::points(const std::vector<Ring>& rings) const {
    Shapes paths;
    paths.reserve(rings.size());
    for (const Ring& ring : rings) {
        Path& path = paths.emplace_back();
        path.reserve(ring.size());
        for (const platform::geometry::Point& p : ring) {
            // Rounding to the nearest step moves a coordinate by at most half a step.
            path.emplace_back(static_cast<cInt>(std::llround((p.x - centre_.x) * scale_)),
                              static_cast<cInt>(std::llround((p.y - centre_.y) * scale_)));
        }
    }
    return paths;
}

Shapes PolygonGrid::shapes(const std::vector<Ring>& rings, model::vector::FillRule rule) const {
    const Shapes paths = points(rings);
    const PolyFillType fill = rule == model::vector::FillRule::EvenOdd ? pftEvenOdd : pftNonZero;
    // The union of a single input is taken for its side effect: crossings are resolved and
    // contours oriented, so the original fill rule no longer matters afterwards.
    return execute(ctUnion, fill, [&](Clipper& c) { c.AddPaths(paths, ptSubject, true); });
}

std::optional<Shapes> PolygonGrid::offset(const std::vector<OffsetPaths>& parts, double distance,
                                          const OffsetJoins& joins) const {
    try {
        // The arc tolerance and the distance are lengths and are scaled to the grid; the miter
        // limit is a ratio and is not.
        ClipperOffset offsetter(joins.miter_limit, joins.arc_tolerance * scale_);
        for (const OffsetPaths& part : parts) offsetter.AddPaths(part.paths, joins.join, part.ends);
        PolyTree tree;
        offsetter.Execute(tree, distance * scale_);
        Shapes out;
        PolyTreeToPaths(tree, out);
        return out;
    } catch (...) {
        // Kept apart from an empty result, which is a proper answer when a polygon shrinks away.
        return std::nullopt;
    }
}

std::vector<Ring> PolygonGrid::contours(const Shapes& shapes) const {
    std::vector<Ring> out;
    out.reserve(shapes.size());
    for (const Path& path : shapes) {
        Ring& ring = out.emplace_back();
        ring.reserve(path.size());
        for (const IntPoint& p : path) {
            // Undoes points() in reverse order: divide by the scale, then add the centre.
            ring.push_back({double(p.X) / scale_ + centre_.x, double(p.Y) / scale_ + centre_.y});
        }
    }
    return out;
}

// The ring must not be empty, as its first point is read unconditionally.
void append_ring(const Ring& ring, platform::geometry::Path& out) {
    out.push_back(platform::geometry::MoveTo{ring.front()});
    for (std::size_t i = 1; i < ring.size(); ++i) out.push_back(platform::geometry::LineTo{ring[i]});
    out.push_back(platform::geometry::ClosePath{});
}

Shapes unite(const std::vector<const Shapes*>& lists) {
    // Where two lists overlap the winding is 2, which non-zero still fills; even-odd would leave a
    // hole there.
    return execute(ctUnion, pftNonZero, [&](Clipper& c) {
        for (const Shapes* s : lists) c.AddPaths(*s, ptSubject, true);
    });
}

Shapes subtract(const Shapes& subject, const Shapes& clip) {
    // Holes wind against their outer contour and sum to 0, so they stay empty under non-zero on
    // both sides.
    return execute(ctDifference, pftNonZero, [&](Clipper& c) {
        c.AddPaths(subject, ptSubject, true);
        c.AddPaths(clip, ptClip, true);
    });
}

Shapes intersect(const Shapes& subject, const Shapes& clip) {
    return execute(ctIntersection, pftNonZero, [&](Clipper& c) {
        c.AddPaths(subject, ptSubject, true);
        c.AddPaths(clip, ptClip, true);
    });
}

}  // namespace raster_core
