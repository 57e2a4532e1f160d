/*
 * Plain aggregates hold the settings of ten effects, plus a record for one puppet pin. An effect
 * struct carries its string id and declares its field list, default settings and catalogue row,
 * whose definitions live in bend_and_twist_tables.hpp. Since fields() and row() have deduced
 * return types, code that calls them must include that header first. This one is enough to store
 * settings and compare them.
 */
#pragma once
// The kinds of the "Bend and twist" group. See model/effect.hpp for how a kind is added.

#include <cstdint>
#include <vector>

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"

namespace model {

// A pin of the puppet effect: the picture's point `from` is dragged to `to`.
struct PuppetPin {
    // Not animated: the grabbed point stays put over time, and only `to` can move.
    Vec2 from;
    AnimVec2 to;
    // Puppet's comparison needs this for its vector of pins. A member added later joins the
    // comparison by itself.
    bool operator==(const PuppetPin&) const = default;

    static constexpr auto fields();
};

namespace effects {

// Must stay an aggregate, because defaults() uses designated initializers: a constructor, or the
// members in another order, would stop it from compiling.
struct Twirl {
    AnimAngle angle;
    AnimNumber radius;
    AnimVec2 center;
    bool operator==(const Twirl&) const = default;

    static constexpr std::string_view id = "twirl";
    static constexpr auto fields();
    static Twirl defaults(double w, double h);
    static constexpr auto row();
};

struct Puppet {
    // A list, not an animated value, so param_row() cannot take it. The movement is in each pin's
    // `to`.
    std::vector<PuppetPin> pins;
    bool operator==(const Puppet&) const = default;

    static constexpr std::string_view id = "puppet";
    static constexpr auto fields();
    static Puppet defaults(double, double);
    static constexpr auto row();
};

struct Bulge {
    AnimNumber amount, radius;
    AnimVec2 center;
    bool operator==(const Bulge&) const = default;

    static constexpr std::string_view id = "bulge";
    static constexpr auto fields();
    static Bulge defaults(double w, double h);
    static constexpr auto row();
};

struct Mirror {
    AnimVec2 center;
    AnimAngle angle;
    bool operator==(const Mirror&) const = default;

    static constexpr std::string_view id = "mirror";
    static constexpr auto fields();
    static Mirror defaults(double w, double h);
    static constexpr auto row();
};

struct DizoreTile {
    AnimNumber width, height;
    // A plain bool, as switch_row() requires, so it cannot change over time.
    bool mirror = false;
    bool operator==(const DizoreTile&) const = default;

    static constexpr std::string_view id = "dizore-tile";
    static constexpr auto fields();
    static DizoreTile defaults(double, double);
    static constexpr auto row();
};

struct WaveWarp {
    // These measure the wave, not the picture: the inspector calls them wave height and wave
    // length.
    AnimNumber height, width;
    AnimAngle direction;
    AnimNumber speed;
    bool operator==(const WaveWarp&) const = default;

    static constexpr std::string_view id = "wave-warp";
    static constexpr auto fields();
    static WaveWarp defaults(double, double);
    static constexpr auto row();
};

struct Turbulence {
    AnimNumber amount, size, evolution;
    // Has no inspector row, since param_row() takes animated members and switch_row() takes bools.
    // defaults() leaves the seed out, so this initializer sets it.
    std::uint32_t seed = 0;
    bool operator==(const Turbulence&) const = default;

    static constexpr std::string_view id = "turbulence";
    static constexpr auto fields();
    static Turbulence defaults(double, double);
    static constexpr auto row();
};

struct Offset {
    AnimVec2 shift;
    bool operator==(const Offset&) const = default;

    static constexpr std::string_view id = "offset";
    static constexpr auto fields();
    static Offset defaults(double w, double h);
    static constexpr auto row();
};

struct CornerPin {
    AnimVec2 top_left, top_right, bottom_left, bottom_right;
    bool operator==(const CornerPin&) const = default;

    static constexpr std::string_view id = "corner-pin";
    static constexpr auto fields();
    static CornerPin defaults(double w, double h);
    static constexpr auto row();
};

struct Transform {
    AnimVec2 anchor, position;
    AnimNumber scale;
    AnimAngle rotation;
    AnimNumber opacity;
    bool operator==(const Transform&) const = default;

    static constexpr std::string_view id = "transform";
    static constexpr auto fields();
    static Transform defaults(double w, double h);
    static constexpr auto row();
};

}  // namespace effects

}  // namespace model
