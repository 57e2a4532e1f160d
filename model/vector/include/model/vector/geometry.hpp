#pragma once
// Plane geometry of vector drawings and scene placements: points, rectangles, affine
// transforms and Bezier outlines, the shared plane geometry's types. Plain values,
// copied freely.

#include <vector>

#include "platform/geometry/affine.hpp"
#include "platform/geometry/path.hpp"
#include "platform/geometry/point.hpp"

namespace model::vector {

using platform::geometry::Affine;
using platform::geometry::ClosePath;
using platform::geometry::CurveTo;
using platform::geometry::LineTo;
using platform::geometry::MoveTo;
using platform::geometry::PathElement;
using platform::geometry::Point;
using platform::geometry::QuadTo;
using platform::geometry::Rect;

using platform::geometry::apply;
using platform::geometry::compose;
using platform::geometry::placement_matrix;

struct BezierPath {
    std::vector<PathElement> elements;
    bool operator==(const BezierPath&) const = default;
};

BezierPath apply(const Affine& t, const BezierPath& path);

}  // namespace model::vector
