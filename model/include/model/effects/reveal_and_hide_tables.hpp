/*
 * Ties the members of the wipe and dissolve records to their field words, starting values and
 * editing ranges. In each kind, fields() pairs member pointers with words, defaults() builds a
 * filled record, and row() gives bounds, label and unit to the members it lists. These are
 * separate lists, so a new member has to be added to each one where it applies.
 */
#pragma once
// The field lists, defaults and catalogue rows of the kinds in model/effects/reveal_and_hide.hpp.

#include <tuple>

#include "model/effects/catalogue_row.hpp"
#include "model/effects/reveal_and_hide.hpp"

namespace model {

namespace effects {

// The fallback of 0 for feather differs from the 20 that defaults() sets, so neither value can
// stand in for the other.
constexpr auto LinearWipe::fields() {
    return std::tuple{
        required(&LinearWipe::completion, "completion"),
        required(&LinearWipe::angle, "angle"),
        defaulted(&LinearWipe::feather, "feather", 0.0),
    };
}
// Needs the explicit inline because the body sits in a header and, unlike the constexpr functions
// around it, is not implicitly inline.
inline LinearWipe LinearWipe::defaults(double, double) {
    return {.completion = 0.0, .angle = Angle{0}, .feather = 20.0};
}
// The bounds of completion are fractions even though the unit is Percent: half done is 0.5, not
// 50.
constexpr auto LinearWipe::row() {
    return catalogue_row({53, "Linear Wipe", UiText{369}, UiText{370}, EffectCategory::RevealAndHide, true},
                         param_row(&LinearWipe::completion, 0, 1, UiText{401}, ParamUnit::Percent),  // Done
                         param_row(&LinearWipe::angle, -360, 360, UiText{399}, ParamUnit::Degrees),  // Direction
                         param_row(&LinearWipe::feather, 0, 1000, UiText{408}, ParamUnit::Px));  // Soft edge
}

constexpr auto RadialWipe::fields() {
    return std::tuple{
        required(&RadialWipe::completion, "completion"),
        required(&RadialWipe::start, "start"),
        required(&RadialWipe::center, "center"),
    };
}
// The size matters here: 1920 by 1080 puts the centre at (960, 540), and an odd width such as 1921
// gives 960.5.
inline RadialWipe RadialWipe::defaults(double w, double h) {
    return {.completion = 0.0, .start = Angle{0}, .center = Vec2{w / 2, h / 2}};
}
constexpr auto RadialWipe::row() {
    return catalogue_row({54, "Radial Wipe", UiText{276}, UiText{277}, EffectCategory::RevealAndHide, false},
                         param_row(&RadialWipe::completion, 0, 1, UiText{401}, ParamUnit::Percent),  // Done
                         param_row(&RadialWipe::start, -360, 360, UiText{448}, ParamUnit::Degrees),  // Starts at
                         param_row(&RadialWipe::center, -100000, 100000, UiText{392}, ParamUnit::Px));  // Centre
}

constexpr auto BlockDissolve::fields() {
    return std::tuple{
        required(&BlockDissolve::completion, "completion"),
        required(&BlockDissolve::block, "block"),
        defaulted(&BlockDissolve::seed, "seed", 0u),
    };
}
// The seed is left out, so it takes the 0 of its member initialiser.
inline BlockDissolve BlockDissolve::defaults(double, double) { return {.completion = 0.0, .block = 16.0}; }
// The seed has an entry in fields() but no parameter row here.
constexpr auto BlockDissolve::row() {
    return catalogue_row({55, "Block Dissolve", UiText{288}, UiText{289}, EffectCategory::RevealAndHide, false},
                         param_row(&BlockDissolve::completion, 0, 1, UiText{401}, ParamUnit::Percent),  // Done
                         param_row(&BlockDissolve::block, 1, 1000, UiText{388}, ParamUnit::Px));  // Block size
}

}  // namespace effects

}  // namespace model
