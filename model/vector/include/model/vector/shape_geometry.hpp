#pragma once
// The parametric shapes of shape nodes. Angles are radians, lengths are in the node's
// coordinates; the renderer turns each into an outline.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "model/vector/geometry.hpp"

namespace model::vector {

enum class CornerKind : std::uint8_t { Round, InvertedRound, Chamfer };

struct Corner {
    double radius = 0;  // 0 or less: a sharp corner
    CornerKind kind = CornerKind::Round;
    bool operator==(const Corner&) const = default;
};

struct ShapeGeometry {
    struct Rect {
        vector::Rect rect;
        std::array<Corner, 4> corners;
        bool operator==(const Rect&) const = default;
    };
    // The ellipse inscribed in `rect`, or the pie slice from a start to an end angle.
    struct Ellipse {
        vector::Rect rect;
        std::optional<std::pair<double, double>> pie;
        bool operator==(const Ellipse&) const = default;
    };
    // With `rotation` 0 the first vertex lies straight above the centre.
    struct Polygon {
        Point center;
        double radius = 0;
        std::uint32_t sides = 0;
        double rotation = 0;
        double corner_radius = 0;
        bool operator==(const Polygon&) const = default;
    };
    // `points` tips at `outer` alternating with as many vertices at `inner`.
    struct Star {
        Point center;
        double outer = 0;
        double inner = 0;
        std::uint32_t points = 0;
        double rotation = 0;
        bool operator==(const Star&) const = default;
    };
    struct Line {
        Point from;
        Point to;
        bool operator==(const Line&) const = default;
    };
    // A quarter-ellipse bending towards (to.x, from.y) when concave, else (from.x, to.y).
    struct Arc {
        Point from;
        Point to;
        bool concave = false;
        bool closed = false;
        bool operator==(const Arc&) const = default;
    };
    // `segments` quarter turns, the distance multiplied by `decay` after each.
    struct Spiral {
        Point center;
        double radius = 0;
        double decay = 0;
        std::uint32_t segments = 0;
        bool clockwise = false;
        bool operator==(const Spiral&) const = default;
    };

    std::variant<Rect, Ellipse, Polygon, Star, Line, Arc, Spiral> v;
    bool operator==(const ShapeGeometry&) const = default;
};

}  // namespace model::vector
