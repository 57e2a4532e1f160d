/*
 * Holds the parameter values of three wipe and dissolve effects as records compared member by
 * member. Each record declares its field list and catalogue row with a deduced return type, so
 * neither can be called until reveal_and_hide_tables.hpp supplies the bodies. Code that only
 * stores or compares these effects can do without that header.
 */
#pragma once
// The kinds of the "Reveal and hide" group. See model/effect.hpp for how a kind is added.

#include <cstdint>

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"

namespace model {

namespace effects {

struct LinearWipe {
    AnimNumber completion;
    AnimAngle angle;
    AnimNumber feather;
    bool operator==(const LinearWipe&) const = default;

    static constexpr std::string_view id = "linear-wipe";
    static constexpr auto fields();
    static LinearWipe defaults(double, double);
    static constexpr auto row();
};

struct RadialWipe {
    AnimNumber completion;
    AnimAngle start;
    AnimVec2 center;
    bool operator==(const RadialWipe&) const = default;

    static constexpr std::string_view id = "radial-wipe";
    static constexpr auto fields();
    static RadialWipe defaults(double w, double h);
    static constexpr auto row();
};

struct BlockDissolve {
    AnimNumber completion, block;
    // A plain integer, unlike the animated members above it, so one seed holds for the whole
    // effect.
    std::uint32_t seed = 0;
    bool operator==(const BlockDissolve&) const = default;

    static constexpr std::string_view id = "block-dissolve";
    static constexpr auto fields();
    static BlockDissolve defaults(double, double);
    static constexpr auto row();
};

}  // namespace effects

}  // namespace model
