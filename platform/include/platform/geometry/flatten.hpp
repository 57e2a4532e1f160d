#pragma once
// Curves replaced by lines.

#include <cstddef>
#include <vector>

#include "platform/geometry/segment.hpp"

namespace platform::geometry {

// The most points the curves of one path are cut into (beyond one per curve): a path of
// curves so many, so large or so finely flattened that they would need more gets fewer
// points per curve, in proportion.
inline constexpr std::size_t kMaxFlattenedPoints = std::size_t(1) << 20;

// The equal parameter steps that keep the chords of `segment` within `tolerance` of it,
// from the square root of its second differences over the tolerance: between 1 and
// `most`, and 1 where they cannot be counted.
int flatten_steps(const Segment& segment, double tolerance, int most);

// The fraction of its steps each curve of `path` may take at `tolerance` so that the
// whole path stays within the limit above: 1 for all but huge paths.
double flatten_share(const Path& path, double tolerance);

// Appends the points that replace `segment` by lines within `tolerance` of it: the points
// at equal parameter steps after the start, the end point last: `flatten_steps` (at most
// 65536) scaled by `share`, at least one step.
void flatten_segment(const Segment& segment, double tolerance, std::vector<Point>& out, double share = 1);

// The path with every quadratic and cubic replaced by lines within `tolerance` (within
// the limit above); moves and closes stay as they are.
Path flatten(const Path& path, double tolerance);

}  // namespace platform::geometry
