/*
 * Supplies stored keys, starting records and catalogue rows for the vignette and the letterbox
 * bars, whose starting values do not depend on the size passed to defaults().
 */
#pragma once
// The field lists, defaults and catalogue rows of the kinds in model/effects/frame.hpp.

#include <tuple>

#include "model/effects/catalogue_row.hpp"
#include "model/effects/frame.hpp"

namespace model {

namespace effects {

// size alone may be absent and then means 1.0, the same as in defaults(); amount has to be stored.
constexpr auto Vignette::fields() {
    return std::tuple{required(&Vignette::amount, "amount"), defaulted(&Vignette::size, "size", 1.0)};
}
inline Vignette Vignette::defaults(double, double) { return {.amount = 0.6, .size = 1.0}; }
constexpr auto Vignette::row() {
    return catalogue_row({17, "Vignette", UiText{365}, UiText{366}, EffectCategory::Frame, true},
                         param_row(&Vignette::amount, 0, 1, UiText{383}, ParamUnit::Percent),  // Amount
                         param_row(&Vignette::size, 0.05, 2, UiText{441}, ParamUnit::Percent));  // Size
}

constexpr auto Letterbox::fields() { return std::tuple{required(&Letterbox::height, "height")}; }
inline Letterbox Letterbox::defaults(double, double) { return {.height = 0.12}; }
// height is a fraction, not a pixel count: 0.12 at the start and at most 0.5.
constexpr auto Letterbox::row() {
    return catalogue_row({18, "Letterbox, Cinematic bars", UiText{314}, UiText{315}, EffectCategory::Frame, false},
                         param_row(&Letterbox::height, 0, 0.5, UiText{386}, ParamUnit::Percent));  // Bar height
}

}  // namespace effects

}  // namespace model
