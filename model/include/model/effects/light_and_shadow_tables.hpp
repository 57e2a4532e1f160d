/*
 * Supplies stored keys, starting records and catalogue rows for the shadow, glow, flare and bevel
 * effects. Lengths are in pixels, angles in degrees and strengths on small scales around 1, so
 * each row states its own unit. Fallbacks for absent keys and starting values are separate
 * choices: a drop shadow without a stored opacity is at 1.0, while defaults() starts it at 0.5.
 * Only the lens flare uses the size arguments.
 */
#pragma once
// The field lists, defaults and catalogue rows of the kinds in model/effects/light_and_shadow.hpp.

#include <tuple>

#include "model/effects/catalogue_row.hpp"
#include "model/effects/light_and_shadow.hpp"

namespace model {

namespace effects {

constexpr auto DropShadow::fields() {
    return std::tuple{
        required(&DropShadow::color, "color"),         defaulted(&DropShadow::opacity, "opacity", 1.0),
        required(&DropShadow::direction, "direction"), required(&DropShadow::distance, "distance"),
        required(&DropShadow::softness, "softness"),
    };
}
inline DropShadow DropShadow::defaults(double, double) {
    return {.color = Color{0, 0, 0, 1}, .opacity = 0.5, .direction = Angle{135}, .distance = 12.0, .softness = 16.0};
}
constexpr auto DropShadow::row() {
    return catalogue_row({26, "Drop Shadow", UiText{343}, UiText{344}, EffectCategory::LightAndShadow, true},
                         param_row(&DropShadow::color, 0, 1, UiText{393}, ParamUnit::Plain),  // Colour
                         param_row(&DropShadow::opacity, 0, 1, UiText{428}, ParamUnit::Percent),  // Opacity
                         param_row(&DropShadow::direction, -360, 360, UiText{399}, ParamUnit::Degrees),  // Direction
                         param_row(&DropShadow::distance, 0, 500, UiText{400}, ParamUnit::Px),  // Distance
                         param_row(&DropShadow::softness, 0, 200, UiText{442}, ParamUnit::Px));  // Softness
}

// A missing color means black, while defaults() starts with white, so the key must be stored for a
// fresh glow to read back the same. use_color is written even when false, although false is also
// its fallback, so the stored form states the choice openly.
constexpr auto Glow::fields() {
    return std::tuple{
        required(&Glow::threshold, "threshold"),
        required(&Glow::radius, "radius"),
        required(&Glow::intensity, "intensity"),
        defaulted(&Glow::color, "color", Color{0, 0, 0, 1}),
        flag(&Glow::use_color, "use_color", false, FlagOutput::Always),
    };
}
inline Glow Glow::defaults(double, double) {
    return {.threshold = 0.6, .radius = 20.0, .intensity = 1.0, .color = Color{1, 1, 1, 1}};
}
// use_color is part of the stored record but gets no row here.
constexpr auto Glow::row() {
    return catalogue_row({27, "Glow", UiText{300}, UiText{301}, EffectCategory::LightAndShadow, true},
                         param_row(&Glow::threshold, 0, 1, UiText{452}, ParamUnit::Percent),  // Threshold
                         param_row(&Glow::radius, 0, 200, UiText{432}, ParamUnit::Px),  // Radius
                         param_row(&Glow::intensity, 0, 5, UiText{450}, ParamUnit::Plain),  // Strength
                         param_row(&Glow::color, 0, 1, UiText{393}, ParamUnit::Plain));  // Colour
}

constexpr auto LensFlare::fields() {
    return std::tuple{
        required(&LensFlare::center, "center"),
        required(&LensFlare::brightness, "brightness"),
        required(&LensFlare::color, "color"),
    };
}
// Places the flare at 30 percent of the width and of the height, so it keeps its relative place:
// 1920 by 1080 gives {576, 324}.
inline LensFlare LensFlare::defaults(double w, double h) {
    return {.center = Vec2{0.3 * w, 0.3 * h}, .brightness = 1.0, .color = Color{1, 0.9, 0.75, 1}};
}
// center may lie far outside the picture, up to 100000 pixels either way. brightness reaches 3, so
// its starting value of 1.0 is not the top of the scale.
constexpr auto LensFlare::row() {
    return catalogue_row({48, "Lens Flare", UiText{296}, UiText{297}, EffectCategory::LightAndShadow, true},
                         param_row(&LensFlare::center, -100000, 100000, UiText{392}, ParamUnit::Px),  // Centre
                         param_row(&LensFlare::brightness, 0, 3, UiText{391}, ParamUnit::Percent),  // Brightness
                         param_row(&LensFlare::color, 0, 1, UiText{393}, ParamUnit::Plain));  // Colour
}

constexpr auto BevelAlpha::fields() {
    return std::tuple{
        required(&BevelAlpha::thickness, "thickness"),
        required(&BevelAlpha::angle, "angle"),
        required(&BevelAlpha::intensity, "intensity"),
    };
}
// -45 and 315 name the same direction, and both lie within the -360 to 360 that row() allows.
inline BevelAlpha BevelAlpha::defaults(double, double) {
    return {.thickness = 4.0, .angle = Angle{-45}, .intensity = 0.6};
}
constexpr auto BevelAlpha::row() {
    return catalogue_row(
        {50, "Bevel Alpha, Bevel and Emboss", UiText{260}, UiText{261}, EffectCategory::LightAndShadow, false},
        param_row(&BevelAlpha::thickness, 0, 200, UiText{451}, ParamUnit::Px),  // Thickness
        param_row(&BevelAlpha::angle, -360, 360, UiText{425}, ParamUnit::Degrees),  // Light from
        param_row(&BevelAlpha::intensity, 0, 1, UiText{450}, ParamUnit::Percent));  // Strength
}

}  // namespace effects

}  // namespace model
