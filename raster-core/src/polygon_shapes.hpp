#pragma once
// The polygon library behind the path booleans, on rings of double points. Points are
// carried to integers on a grid fitted to a box (about 2^-30 of its larger side), and
// back. Every operation answers an empty list when the library fails.

#include <vector>

#include <polyclipping/clipper.hpp>

#include "model/vector/values.hpp"
#include "platform/geometry/point.hpp"

namespace raster_core {

using Ring = std::vector<platform::geometry::Point>;

// Shapes as the library keeps them: outer contours and holes, oriented by kind.
using Shapes = ClipperLib::Paths;

class PolygonGrid {
public:
    // A grid for points inside `box`, whose larger side must be positive and finite.
    explicit PolygonGrid(const platform::geometry::Rect& box);

    // The area the rings cover under the fill rule.
    Shapes shapes(const std::vector<Ring>& rings, model::vector::FillRule rule) const;

    // The contours of the result in the library's order: each outer contour followed by
    // its holes, each as double points.
    std::vector<Ring> contours(const Shapes& shapes) const;

private:
    platform::geometry::Point centre_;
    double scale_;
};

Shapes unite(const std::vector<const Shapes*>& lists);
Shapes subtract(const Shapes& subject, const Shapes& clip);
Shapes intersect(const Shapes& subject, const Shapes& clip);

}  // namespace raster_core
