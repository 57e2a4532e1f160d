/*
 * Declares records for shadow, glow, flare and bevel effects, each giving its stored id, field
 * list, starting record and catalogue row through static members, so generic code can treat the
 * kinds alike. Equality compares every member, flags included.
 */
#pragma once
// The kinds of the "Light and shadow" group. See model/effect.hpp for how a kind is added.

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"

namespace model {

namespace effects {

struct DropShadow {
    AnimColor color;
    AnimNumber opacity;
    AnimAngle direction;
    AnimNumber distance, softness;
    bool operator==(const DropShadow&) const = default;

    static constexpr std::string_view id = "drop-shadow";
    static constexpr auto fields();
    static DropShadow defaults(double, double);
    static constexpr auto row();
};

struct Glow {
    AnimNumber threshold, radius, intensity;
    AnimColor color;
    // Not animated, unlike the colour beside it; Glow::defaults() does not name it, so it starts
    // false.
    bool use_color = false;
    bool operator==(const Glow&) const = default;

    static constexpr std::string_view id = "glow";
    static constexpr auto fields();
    static Glow defaults(double, double);
    static constexpr auto row();
};

struct LensFlare {
    AnimVec2 center;
    AnimNumber brightness;
    AnimColor color;
    bool operator==(const LensFlare&) const = default;

    static constexpr std::string_view id = "lens-flare";
    static constexpr auto fields();
    // Takes the size because center is a position that scales with it; the other kinds here ignore
    // both arguments.
    static LensFlare defaults(double w, double h);
    static constexpr auto row();
};

struct BevelAlpha {
    AnimNumber thickness;
    AnimAngle angle;
    AnimNumber intensity;
    bool operator==(const BevelAlpha&) const = default;

    static constexpr std::string_view id = "bevel-alpha";
    static constexpr auto fields();
    static BevelAlpha defaults(double, double);
    static constexpr auto row();
};

}  // namespace effects

}  // namespace model
