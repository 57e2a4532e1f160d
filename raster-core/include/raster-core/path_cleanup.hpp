#pragma once
// Vector paths and strokes made ready for combining, stroking and filling: absurd
// coordinates refused, structure repaired, subpaths split, stroke entries turned into
// stroker settings and runaway dash patterns dropped.

#include <optional>
#include <vector>

#include "model/vector/paint.hpp"
#include "platform/geometry/path.hpp"
#include "platform/geometry/stroke.hpp"

namespace raster_core {

using platform::geometry::Path;
using platform::geometry::StrokeStyle;

// The largest coordinate a path may hold, in either direction.
inline constexpr double kMaxPathCoordinate = 1e9;

// The path with a move-to before every line or curve that has no open subpath, and
// without close-paths that close nothing. None (taken as an empty path) when any point,
// control points included, is not finite or lies beyond kMaxPathCoordinate.
std::optional<Path> sanitize_path(const Path& path);

// The path cut before every move-to that follows elements of the current subpath.
std::vector<Path> split_subpaths(const Path& path);

// The stroker settings of a stroke entry: width at least 0, the miter limit within
// 1..500, and the dash pattern only when it is usable (finite, not negative, long enough
// for the width), an odd one repeated once to make it even.
StrokeStyle stroke_settings(const model::vector::Stroke& stroke);

// `stroke_settings`, without dashes when the path (one that does not begin with a
// close-path) would be cut into more than kMaxDashCuts dashes and gaps.
StrokeStyle limit_dashes(const Path& path, const model::vector::Stroke& stroke);

}  // namespace raster_core
