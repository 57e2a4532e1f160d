#pragma once
// The kinds of the "Frame" group. See model/effect.hpp for how a kind is added.

#include <tuple>

#include "model/animated_types.hpp"
#include "model/effects/catalogue_row.hpp"

namespace model {

namespace effects {

struct Vignette {
    AnimNumber amount, size;
    bool operator==(const Vignette&) const = default;

    static constexpr KindNames names{"vignette", "Vignette"};
    static constexpr auto fields() {
        return std::tuple{required(&Vignette::amount, "amount"), defaulted(&Vignette::size, "size", 1.0)};
    }
    static Vignette defaults(double, double) { return {.amount = 0.6, .size = 1.0}; }
    static constexpr auto row() {
        return catalogue_row(
            {17, "Vignette", UiText{365}, UiText{366}, EffectCategory::Frame, true},
            param_row(&Vignette::amount, 0, 1, UiText{383}, ParamUnit::Percent),  // Amount
            param_row(&Vignette::size, 0.05, 2, UiText{441}, ParamUnit::Percent));  // Size
    }
};

struct Letterbox {
    AnimNumber height;
    bool operator==(const Letterbox&) const = default;

    static constexpr KindNames names{"letterbox", "Letterbox"};
    static constexpr auto fields() { return std::tuple{required(&Letterbox::height, "height")}; }
    static Letterbox defaults(double, double) { return {.height = 0.12}; }
    static constexpr auto row() {
        return catalogue_row(
            {18, "Letterbox, Cinematic bars", UiText{314}, UiText{315}, EffectCategory::Frame, false},
            param_row(&Letterbox::height, 0, 0.5, UiText{386}, ParamUnit::Percent));  // Bar height
    }
};

}  // namespace effects

}  // namespace model
