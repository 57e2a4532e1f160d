#pragma once
// Vector outlines as the text engine takes them in (frames, exclusions) and hands them out
// (glyph outlines): move, line, quadratic, cubic and close elements in 64-bit floats,
// x to the right and y downward. Kept small and local to the text engine: bounds (through
// platform's curve bounds) and flattening are all it needs of 2D geometry.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace text_engine {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

enum class PathKind : std::uint8_t { MoveTo = 0, LineTo = 1, QuadTo = 2, CubicTo = 3, Close = 4 };

// A path element: its kind and up to three points (control points first, end point last).
struct PathElement {
    PathKind kind = PathKind::MoveTo;
    std::array<Point, 3> points{};
    bool operator==(const PathElement&) const = default;
};

using Path = std::vector<PathElement>;

// The affine map (x, y) -> (a·x + c·y + e, b·x + d·y + f).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This map after `first`: p -> this(first(p)).
    Affine after(const Affine& first) const;
};

struct Bounds {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The tight bounding box of a path's curves (curve extrema included, control points
// that lie off the curve excluded); nothing for a path without points.
std::optional<Bounds> path_bounds(const Path& path);

// A straight segment of a flattened outline.
struct Edge {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const Edge&) const = default;
};

// The most edges one outline may flatten into; a larger outline cannot be flattened.
inline constexpr std::size_t kMaxOutlineEdges = 65536;

// The outline as closed straight edges within 0.25 units of its curves: every subpath is
// closed back to its start. Nothing when a coordinate is not finite or the outline needs
// more than kMaxOutlineEdges edges.
std::optional<std::vector<Edge>> flatten_outline(const Path& path);

}  // namespace text_engine
