#pragma once
// The polygon library behind the path booleans, on rings of double points. Points are
// carried to integers on a grid fitted to a box (about 2^-30 of its larger side), and
// back. The booleans answer an empty list when the library fails; offsetting answers
// nothing.

#include <optional>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "model/vector/values.hpp"
#include "platform/geometry/path.hpp"
#include "platform/geometry/point.hpp"

namespace raster_core {

using Ring = std::vector<platform::geometry::Point>;

// Shapes as the library keeps them: outer contours and holes, oriented by kind.
using Shapes = ClipperLib::Paths;

// Paths to offset, with what their ends become: closed polygons, closed lines, or open
// lines with a cap.
struct OffsetPaths {
    Shapes paths;
    ClipperLib::EndType ends = ClipperLib::etClosedPolygon;
};

// What offsetting does at corners: the join, the longest miter in offset distances, and
// how far the chords of round joins and caps may stray, in the rings' units.
struct OffsetJoins {
    ClipperLib::JoinType join = ClipperLib::jtRound;
    double miter_limit = 2;
    double arc_tolerance = 0.25;
};

class PolygonGrid {
public:
    // A grid for points inside `box`, whose larger side must be positive and finite.
    explicit PolygonGrid(const platform::geometry::Rect& box);

    // The rings' points on the grid, as they are.
    Shapes points(const std::vector<Ring>& rings) const;

    // The area the rings cover under the fill rule.
    Shapes shapes(const std::vector<Ring>& rings, model::vector::FillRule rule) const;

    // The area within `distance` of the paths: closed polygons grown (shrunk for a
    // negative distance), lines widened to both sides by it. Nothing when the library
    // fails.
    std::optional<Shapes> offset(const std::vector<OffsetPaths>& parts, double distance,
                                 const OffsetJoins& joins) const;

    // The contours of the result in the library's order: each outer contour followed by
    // its holes, each as double points.
    std::vector<Ring> contours(const Shapes& shapes) const;

private:
    platform::geometry::Point centre_;
    double scale_;
};

// The ring as a closed subpath of lines.
void append_ring(const Ring& ring, platform::geometry::Path& out);

Shapes unite(const std::vector<const Shapes*>& lists);
Shapes subtract(const Shapes& subject, const Shapes& clip);
Shapes intersect(const Shapes& subject, const Shapes& clip);

}  // namespace raster_core
