#pragma once
// Vector paths flattened into polylines.

#include <cstddef>
#include <vector>

#include "model/vector/geometry.hpp"

namespace raster {

using Polyline = std::vector<model::vector::Point>;

// A move starts a new polyline holding its point; a line appends its point to the last
// polyline, or starts one when there is none; every other element is ignored.
void push_path_element(std::vector<Polyline>& polylines, const model::vector::PathElement& element);

// The most points that the curves of one path are cut into (beyond one per curve): a
// path of curves so many, so large or so finely flattened that they would need more
// gets fewer points per curve, in proportion.
inline constexpr std::size_t kMaxFlattenedPoints = std::size_t(1) << 20;

// Curves become lines that stay within `tolerance` of them (within the limit above);
// closes add nothing (a polyline's closing edge is its reader's business).
std::vector<Polyline> flatten_path(const std::vector<model::vector::PathElement>& path, double tolerance);

}  // namespace raster
