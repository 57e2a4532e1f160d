#pragma once
// Vector paths flattened into polylines.

#include <vector>

#include "model/vector/geometry.hpp"
#include "platform/geometry/flatten.hpp"

namespace raster_core {

using Polyline = std::vector<model::vector::Point>;

// A move starts a new polyline holding its point; a line appends its point to the last
// polyline, or starts one when there is none; every other element is ignored.
void push_path_element(std::vector<Polyline>& polylines, const model::vector::PathElement& element);

using platform::geometry::kMaxFlattenedPoints;

// Curves become lines that stay within `tolerance` of them (within kMaxFlattenedPoints);
// closes add nothing (a polyline's closing edge is its reader's business).
std::vector<Polyline> flatten_path(const std::vector<model::vector::PathElement>& path, double tolerance);

}  // namespace raster_core
