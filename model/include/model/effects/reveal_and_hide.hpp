#pragma once
// The kinds of the "Reveal and hide" group. See model/effect.hpp for how a kind is added.

#include <cstdint>
#include <tuple>

#include "model/animated_types.hpp"
#include "model/effects/catalogue_row.hpp"

namespace model {

namespace effects {

struct LinearWipe {
    AnimNumber completion;
    AnimAngle angle;
    AnimNumber feather;
    bool operator==(const LinearWipe&) const = default;

    static constexpr KindNames names{"linear-wipe", "LinearWipe"};
    static constexpr auto fields() {
        return std::tuple{
            required(&LinearWipe::completion, "completion"),
            required(&LinearWipe::angle, "angle"),
            defaulted(&LinearWipe::feather, "feather", 0.0),
        };
    }
    static LinearWipe defaults(double, double) { return {.completion = 0.0, .angle = Angle{0}, .feather = 20.0}; }
    static constexpr auto row() {
        return catalogue_row(
            {53, "Linear Wipe", UiText{369}, UiText{370}, EffectCategory::RevealAndHide, true},
            param_row(&LinearWipe::completion, 0, 1, UiText{401}, ParamUnit::Percent),  // Done
            param_row(&LinearWipe::angle, -360, 360, UiText{399}, ParamUnit::Degrees),  // Direction
            param_row(&LinearWipe::feather, 0, 1000, UiText{408}, ParamUnit::Px));  // Soft edge
    }
};

struct RadialWipe {
    AnimNumber completion;
    AnimAngle start;
    AnimVec2 center;
    bool operator==(const RadialWipe&) const = default;

    static constexpr KindNames names{"radial-wipe", "RadialWipe"};
    static constexpr auto fields() {
        return std::tuple{
            required(&RadialWipe::completion, "completion"),
            required(&RadialWipe::start, "start"),
            required(&RadialWipe::center, "center"),
        };
    }
    static RadialWipe defaults(double w, double h) {
        return {.completion = 0.0, .start = Angle{0}, .center = Vec2{w / 2, h / 2}};
    }
    static constexpr auto row() {
        return catalogue_row(
            {54, "Radial Wipe", UiText{276}, UiText{277}, EffectCategory::RevealAndHide, false},
            param_row(&RadialWipe::completion, 0, 1, UiText{401}, ParamUnit::Percent),  // Done
            param_row(&RadialWipe::start, -360, 360, UiText{448}, ParamUnit::Degrees),  // Starts at
            param_row(&RadialWipe::center, -100000, 100000, UiText{392}, ParamUnit::Px));  // Centre
    }
};

struct BlockDissolve {
    AnimNumber completion, block;
    std::uint32_t seed = 0;
    bool operator==(const BlockDissolve&) const = default;

    static constexpr KindNames names{"block-dissolve", "BlockDissolve"};
    static constexpr auto fields() {
        return std::tuple{
            required(&BlockDissolve::completion, "completion"),
            required(&BlockDissolve::block, "block"),
            defaulted(&BlockDissolve::seed, "seed", 0u),
        };
    }
    static BlockDissolve defaults(double, double) { return {.completion = 0.0, .block = 16.0}; }
    static constexpr auto row() {
        return catalogue_row(
            {55, "Block Dissolve", UiText{288}, UiText{289}, EffectCategory::RevealAndHide, false},
            param_row(&BlockDissolve::completion, 0, 1, UiText{401}, ParamUnit::Percent),  // Done
            param_row(&BlockDissolve::block, 1, 1000, UiText{388}, ParamUnit::Px));  // Block size
    }
};

}  // namespace effects

}  // namespace model
