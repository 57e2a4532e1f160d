#pragma once
// Union, subtraction and intersection of filled vector paths, whose result keeps the
// curves of its inputs: where an edge of the result lies on a curve of an input, the
// outline holds that piece of the curve as a cubic.

#include <cstdint>
#include <vector>

#include "model/vector/values.hpp"
#include "platform/expected.hpp"
#include "raster-core/path_cleanup.hpp"
#include "raster-core/raster_error.hpp"

namespace raster_core {

// Only these four values occur.
enum class PathCombineMode : std::uint8_t {
    Union = 0,  // all entries
    SubtractFromFirst = 1,  // the first entry minus the union of the others
    SubtractFromLast = 2,  // the last entry minus the union of the others
    Intersect = 3,  // the area every entry covers
};

struct CombineEntry {
    Path path;
    model::vector::FillRule rule = model::vector::FillRule::NonZero;
};

// The most entries combined; later ones are ignored.
inline constexpr std::size_t kMaxCombinedPaths = 500;
// The most chords the entries of one call may be flattened into.
inline constexpr std::uint64_t kMaxCombinedChords = std::uint64_t(1) << 20;

// The outline of the combined area: one closed subpath per contour of the result, outer
// contours and their holes shape by shape, possibly empty. Entries whose paths
// `sanitize_path` refuses count as empty. Refused with `RasterError::CombineSize` when
// the entries need more than kMaxCombinedChords chords.
tl::expected<Path, RasterError> combine_paths(PathCombineMode mode, const std::vector<CombineEntry>& entries);

}  // namespace raster_core
