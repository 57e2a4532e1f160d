/*
 * These records form a tree of plain values: a `ShapeItem` holds exactly one of its alternatives,
 * and the group alternative holds a list of further items, so the nesting depth has no bound in
 * the types. Fills and strokes share one paint type, and joins are shared by strokes and offsets.
 * Animated members hold a value over time, to be sampled by whoever draws or walks the tree.
 * Nothing here checks ranges. Equality compares whole subtrees member by member.
 */
#pragma once
// The items of a shape layer: geometry, paints, path modifiers, groups and repeaters.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/animated_types.hpp"

namespace model {

// The numbers are written out because shape records are read with a style that accepts a variant's
// index in place of its word; renumbering would change what a stored index means.
enum class GradientKind : std::uint8_t { Linear = 0, Radial = 1 };
enum class FillRule : std::uint8_t { NonZero = 0, EvenOdd = 1 };
enum class LineCap : std::uint8_t { Butt = 0, Round = 1, Square = 2 };
enum class LineJoin : std::uint8_t { Miter = 0, Round = 1, Bevel = 2 };

struct Stop {
    double offset = 0;
    AnimColor color;
    bool operator==(const Stop&) const = default;
};

struct Gradient {
    GradientKind kind = GradientKind::Linear;
    AnimVec2 start;
    AnimVec2 end;
    std::vector<Stop> stops;
    bool operator==(const Gradient&) const = default;
};

struct SolidPaint {
    AnimColor color;
    bool operator==(const SolidPaint&) const = default;
};

// Alternatives in their fixed order: solid, gradient.
using Paint = std::variant<SolidPaint, Gradient>;

struct FillItem {
    // A default-built paint is solid, since a variant starts out holding its first alternative.
    Paint paint;
    AnimNumber opacity = 1.0;
    FillRule rule = FillRule::NonZero;
    bool operator==(const FillItem&) const = default;
};

struct StrokeItem {
    Paint paint;
    AnimNumber opacity = 1.0;
    AnimNumber width;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    double miter_limit = 4;
    // An empty list is left out of the saved document, so it stands for a stroke without dashes.
    std::vector<AnimNumber> dashes;
    AnimNumber dash_offset = 0.0;
    bool operator==(const StrokeItem&) const = default;
};

// The defaults make the identity: no shift, no turn, full opacity and a scale factor of 1 on both
// axes.
struct ShapeTransform {
    AnimVec2 anchor = Vec2{0, 0};
    AnimVec2 position = Vec2{0, 0};
    AnimVec2 scale = Vec2{1, 1};
    AnimAngle rotation = Angle{0};
    AnimNumber opacity = 1.0;
    bool operator==(const ShapeTransform&) const = default;
};

struct Repeater {
    AnimNumber copies;
    AnimNumber offset = 0.0;
    AnimVec2 anchor = Vec2{0, 0};
    AnimVec2 position = Vec2{0, 0};
    AnimVec2 scale = Vec2{1, 1};
    AnimAngle rotation = Angle{0};
    AnimNumber start_opacity = 1.0;
    AnimNumber end_opacity = 1.0;
    bool below = false;
    bool operator==(const Repeater&) const = default;
};

// `Group` and `ShapeItem` contain each other. A vector member may name an incomplete type, but the
// item must be complete before the vector is used, so the group's comparison is only declared
// inside it and defined after `ShapeItem`.
struct ShapeItem;

struct Group {
    std::string name;
    std::vector<ShapeItem> items;
    ShapeTransform transform;
    // When false, the walk collecting path placements skips the group and everything nested in it.
    bool visible = true;
    bool operator==(const Group&) const;
};

// The kinds of shape item that carry only their own keys.
namespace shape {

struct Rect {
    AnimVec2 position = Vec2{0, 0};
    AnimVec2 size;
    AnimNumber roundness = 0.0;
    bool operator==(const Rect&) const = default;
};

struct Ellipse {
    AnimVec2 position = Vec2{0, 0};
    AnimVec2 size;
    bool operator==(const Ellipse&) const = default;
};

struct Star {
    bool polygon = false;
    AnimVec2 position = Vec2{0, 0};
    AnimNumber points;
    AnimNumber outer_radius;
    AnimNumber inner_radius = 0.0;
    AnimNumber outer_roundness = 0.0;
    AnimNumber inner_roundness = 0.0;
    AnimAngle rotation = Angle{0};
    bool operator==(const Star&) const = default;
};

struct Path {
    AnimPath path;
    bool operator==(const Path&) const = default;
};

struct Trim {
    AnimNumber start = 0.0;
    AnimNumber end = 1.0;
    AnimAngle offset = Angle{0};
    bool together = false;
    bool operator==(const Trim&) const = default;
};

struct Offset {
    AnimNumber amount;
    LineJoin join = LineJoin::Miter;
    double miter_limit = 4;
    bool operator==(const Offset&) const = default;
};

struct Wiggle {
    AnimNumber size;
    AnimNumber detail = 0.0;
    AnimNumber speed = 1.0;
    std::uint32_t seed = 0;
    bool operator==(const Wiggle&) const = default;
};

struct RoundCorners {
    AnimNumber radius;
    bool operator==(const RoundCorners&) const = default;
};

}  // namespace shape

// A default-built item is an empty visible group, the first alternative. Two items of different
// kinds are never equal, even when their members match.
struct ShapeItem {
    // Alternatives in their fixed order: group, rect, ellipse, star, path, fill, stroke,
    // trim, repeater, offset, wiggle, round-corners.
    std::variant<Group, shape::Rect, shape::Ellipse, shape::Star, shape::Path, FillItem, StrokeItem, shape::Trim,
                 Repeater, shape::Offset, shape::Wiggle, shape::RoundCorners>
        v;
    bool operator==(const ShapeItem&) const = default;
};

// Written out: clang 14 overflows its stack on a defaulted comparison that reaches
// itself through the item list.
inline bool Group::operator==(const Group& o) const {
    // A member added to `Group` must be added here by hand. Comparing `items` comes back to this
    // function for each nested group, so the recursion goes as deep as the nesting.
    return name == o.name && items == o.items && transform == o.transform && visible == o.visible;
}

}  // namespace model
