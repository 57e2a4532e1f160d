#pragma once
// Stroke outlines: the area a line of some width covers along a path, as closed rings.

#include <cstdint>
#include <vector>

#include "platform/geometry/path.hpp"

namespace platform::geometry {

enum class Join : std::uint8_t { Miter, Round, Bevel };
enum class Cap : std::uint8_t { Butt, Round, Square };

struct StrokeStyle {
    double width = 1;
    Join join = Join::Miter;
    Cap start_cap = Cap::Butt;
    Cap end_cap = Cap::Butt;
    double miter_limit = 4;  // longest miter, in widths
    std::vector<double> dashes;  // drawn and skipped lengths in turn, of even count; empty: solid
    double dash_offset = 0;  // where in the pattern each subpath starts
    bool operator==(const StrokeStyle&) const = default;
};

// The most dashes and gaps one stroke is cut into; a longer pattern run strokes solid.
inline constexpr double kMaxDashCuts = 100000;

// Whether `dashes` (a usable pattern) cut the path into at most kMaxDashCuts dashes and
// gaps, judged by the length of its control polygon.
bool dashes_within_limit(const Path& path, const std::vector<double>& dashes);

// A point of a flattened subpath; smooth points lie inside a curve, the others between
// two elements of the path, where the style's join applies.
struct StrokeVertex {
    Point p;
    bool smooth = false;
};

// One subpath flattened as the stroker draws it.
struct StrokePolyline {
    std::vector<StrokeVertex> v;
    bool closed = false;
    bool drawn = false;  // holds a segment, even one of zero length
    Point direction{1, 0};  // for the dot of a subpath without extent
};

// The subpaths flattened within `tolerance`, without repeated points; a closed one does not
// repeat its start at its end.
std::vector<StrokePolyline> stroke_polylines(const Path& path, double tolerance);

// Whether the stroker draws the miter of a corner between unit directions whose dot
// product is `along`: it reaches no further than `limit` widths from the corner.
bool miter_within_limit(double along, double limit);

// The outline of the stroke as closed rings of lines, within `tolerance` of the exact
// outline; the area is what the rings cover under the non-zero rule. The dash pattern
// starts again on each subpath; a pattern beyond the dash limit strokes solid. A subpath of one point gets a dot for a
// round or square cap. An empty path, a width that is not positive or a tolerance that is not positive gives an empty
// outline.
Path stroke_outline(const Path& path, const StrokeStyle& style, double tolerance);

}  // namespace platform::geometry
