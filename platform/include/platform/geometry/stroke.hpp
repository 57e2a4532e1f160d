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

// The outline of the stroke as closed rings of lines, within `tolerance` of the exact
// outline; the area is what the rings cover under the non-zero rule. The dash pattern
// starts again on each subpath; a pattern beyond the dash limit strokes solid. A subpath of one point gets a dot for a
// round or square cap. An empty path, a width that is not positive or a tolerance that is not positive gives an empty
// outline.
Path stroke_outline(const Path& path, const StrokeStyle& style, double tolerance);

}  // namespace platform::geometry
