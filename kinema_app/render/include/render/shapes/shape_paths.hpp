#pragma once
// Paths as shape evaluation keeps them: admitting a path into a layer's path table under
// its limits, cutting paths into subpaths of segments, and cutting a subpath between two
// lengths along it.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/geometry/path.hpp"
#include "platform/geometry/segment.hpp"

namespace render {

using platform::geometry::Affine;
using platform::geometry::Path;
using platform::geometry::PathElement;
using platform::geometry::Point;
using platform::geometry::Rect;
using platform::geometry::Segment;

// The most paths one shape layer holds.
inline constexpr std::size_t kMaxShapePaths = 50000;
// Paths reaching this far from the origin, in either direction, are left out.
inline constexpr double kMaxShapeCoordinate = 10000000;

// The accuracy of cubic arc lengths and of their inverse.
inline constexpr double kArcAccuracy = 0.001;

struct Subpath {
    std::vector<Segment> segments;
    bool closed = false;
};

// Appends the segment after its start: a line-to, quad-to or cubic-to its end.
void append_segment(const Segment& segment, Path& out);

// The exact box of the path's segments (its lone points when it has none); none when a
// point is not finite or the path has no points.
std::optional<Rect> shape_path_bounds(const Path& path);

// Whether a non-empty path lies within kMaxShapeCoordinate with finite points.
bool path_within_limits(const Path& path);

// The runs between move-tos; a close adds the line back to the run's start when the two
// are more than 1e-9 apart. Runs without segments are left out.
std::vector<Subpath> subpaths_from_elements(const Path& path);
// The same runs built in `scratch`, whose buffers are reused from call to call.
std::span<const Subpath> subpaths_from_elements(const Path& path, std::vector<Subpath>& scratch);

// The length of a segment: exact for lines and quadratics, within kArcAccuracy for cubics.
double segment_length(const Segment& segment);
double subpath_length(const Subpath& subpath);

// Appends the part of `subpath` between the lengths `start` and `end` along it as one open
// run (a move-to, then lines and curves); nothing when the range or the subpath is empty.
void trim_segments(const Subpath& subpath, double total, Path& out, double start, double end);

}  // namespace render
