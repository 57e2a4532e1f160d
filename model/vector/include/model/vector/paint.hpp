#pragma once
// What a vector node draws along its outline: an appearance of fills and strokes, each
// with its paint. Not the project's shape-item paints and strokes.

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "model/vector/geometry.hpp"
#include "model/vector/values.hpp"

namespace model::vector {

enum class GradientKind : std::uint8_t { Linear, Radial };

// What a gradient shows beyond offsets 0 and 1.
enum class Extend : std::uint8_t { Pad, Repeat, Reflect };

struct GradientStop {
    float offset = 0;
    Color color;
    float midpoint = 0.5f;  // of the transition to the next stop; 0.5 is even
    bool operator==(const GradientStop&) const = default;
};

struct Gradient {
    GradientKind kind = GradientKind::Linear;
    Point start;  // offset 0
    Point end;  // offset 1
    std::optional<std::pair<double, double>> focus;  // a radial gradient's focal point
    std::vector<GradientStop> stops;
    Extend extend = Extend::Pad;
    Affine transform;  // the gradient's coordinates into the node's
    bool operator==(const Gradient&) const = default;
};

struct FreeformPoint {
    Point position;
    Color color;
    double spread = 0;
    bool operator==(const FreeformPoint&) const = default;
};

struct FreeformGradient {
    std::vector<FreeformPoint> points;
    bool operator==(const FreeformGradient&) const = default;
};

struct PatternPaint {
    PatternId pattern = 0;  // a `PatternDef` of the document
    Affine transform;  // the pattern's coordinates into the node's
    bool operator==(const PatternPaint&) const = default;
};

struct Paint {
    struct Solid {
        Color color;
        bool operator==(const Solid&) const = default;
    };
    // Alternatives in order: Solid, Gradient, Freeform, Pattern.
    std::variant<Solid, Gradient, FreeformGradient, PatternPaint> v;
    bool operator==(const Paint&) const = default;
};

enum class LineCap : std::uint8_t { Butt, Round, Square };
enum class LineJoin : std::uint8_t { Miter, Round, Bevel };

// Inside and Outside take effect only on outlines whose sub-paths are all closed.
enum class StrokeAlign : std::uint8_t { Center, Inside, Outside };

// (position along the stroke, width factor) points.
struct WidthProfile {
    std::vector<std::pair<double, double>> points;
    bool operator==(const WidthProfile&) const = default;
};

enum class ArrowKind : std::uint8_t { Triangle, Open, Circle, Square, Bar, Diamond };

struct Arrowhead {
    ArrowKind kind = ArrowKind::Triangle;
    double scale = 1;
    bool operator==(const Arrowhead&) const = default;
};

struct Stroke {
    Paint paint;
    double width = 1;
    float opacity = 1;
    MixMode blend = MixMode::Normal;
    bool visible = true;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    double miter_limit = 4;
    std::vector<double> dashes;  // drawn and skipped lengths; empty: solid
    double dash_offset = 0;
    StrokeAlign align = StrokeAlign::Center;
    std::optional<WidthProfile> profile;
    std::optional<Arrowhead> start_arrow;
    std::optional<Arrowhead> end_arrow;
    bool operator==(const Stroke&) const = default;
};

struct Fill {
    Paint paint;
    float opacity = 1;
    MixMode blend = MixMode::Normal;
    bool visible = true;
    bool operator==(const Fill&) const = default;
};

using AppearanceItem = std::variant<Stroke, Fill>;

// Drawn in list order, each item over the ones before it.
struct Appearance {
    std::vector<AppearanceItem> items;
    bool operator==(const Appearance&) const = default;
};

}  // namespace model::vector
