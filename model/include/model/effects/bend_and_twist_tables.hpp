/*
 * Completes the effect structs so that generic code can list their fields, create them with
 * starting values and show them in the inspector. fields() ties each member to a key, and row()
 * finds its keys in that list through the same member pointers, so a member with a row must be
 * listed too. defaults() receives the picture's width and height, and the kinds that don't depend
 * on the size leave those parameters unnamed. Slider ranges are written in the stored unit, not
 * the displayed one.
 */
#pragma once
// The field lists, defaults and catalogue rows of the kinds in model/effects/bend_and_twist.hpp.

#include <cmath>
#include <tuple>

#include "model/effects/bend_and_twist.hpp"
#include "model/effects/catalogue_row.hpp"

namespace model {

// Describes one element of Puppet::pins. A pin is not an effect, so it has no id, defaults or row
// of its own.
constexpr auto PuppetPin::fields() {
    return std::tuple{required(&PuppetPin::from, "from"), required(&PuppetPin::to, "to")};
}

namespace effects {

// The string is the key that the inspector row carries, so it can differ from the label on screen.
constexpr auto Twirl::fields() {
    return std::tuple{
        required(&Twirl::angle, "angle"),
        required(&Twirl::radius, "radius"),
        required(&Twirl::center, "center"),
    };
}
// At 1920 by 1080 the radius is fmin(1920, 1080) / 2 = 540 and the centre is (960, 540), so a
// circle of that radius just reaches the nearer pair of edges. `inline` lets several source files
// include the definition.
inline Twirl Twirl::defaults(double w, double h) {
    return {.angle = Angle{90}, .radius = std::fmin(w, h) / 2, .center = Vec2{w / 2, h / 2}};
}
// The angle slider covers one full turn each way. The centre's range reaches far past the picture,
// so the twirl can sit outside it.
constexpr auto Twirl::row() {
    return catalogue_row({19, "Twirl", UiText{363}, UiText{364}, EffectCategory::BendAndTwist, false},
                         param_row(&Twirl::angle, -360, 360, UiText{385}, ParamUnit::Degrees),  // Angle
                         param_row(&Twirl::radius, 0, 3000, UiText{432}, ParamUnit::Px),  // Radius
                         param_row(&Twirl::center, -100000, 100000, UiText{392}, ParamUnit::Px));  // Centre
}

constexpr auto Puppet::fields() { return std::tuple{required(&Puppet::pins, "pins")}; }
// Starts without pins, whatever the picture's size.
inline Puppet Puppet::defaults(double, double) { return {}; }
// With no rows after the listing, catalogue_row() counts zero parameters and zero switches, and
// both arrays are empty.
constexpr auto Puppet::row() {
    return catalogue_row({20, "Puppet Pin", UiText{335}, UiText{336}, EffectCategory::BendAndTwist, false});
}

constexpr auto Bulge::fields() {
    return std::tuple{
        required(&Bulge::amount, "amount"),
        required(&Bulge::radius, "radius"),
        required(&Bulge::center, "center"),
    };
}
inline Bulge Bulge::defaults(double w, double h) {
    return {.amount = 0.5, .radius = std::fmin(w, h) / 2, .center = Vec2{w / 2, h / 2}};
}
// The amount is stored as a fraction and shown times 100: the default 0.5 reads as 50, and the
// slider runs from -100 to 100.
constexpr auto Bulge::row() {
    return catalogue_row({21, "Bulge, Pinch", UiText{268}, UiText{269}, EffectCategory::BendAndTwist, false},
                         param_row(&Bulge::amount, -1, 1, UiText{383}, ParamUnit::Percent),  // Amount
                         param_row(&Bulge::radius, 0, 3000, UiText{432}, ParamUnit::Px),  // Radius
                         param_row(&Bulge::center, -100000, 100000, UiText{392}, ParamUnit::Px));  // Centre
}

constexpr auto Mirror::fields() {
    return std::tuple{required(&Mirror::center, "center"), required(&Mirror::angle, "angle")};
}
// Designated initializers have to follow the order of declaration, so the centre precedes the
// angle here, the reverse of Twirl.
inline Mirror Mirror::defaults(double w, double h) { return {.center = Vec2{w / 2, h / 2}, .angle = Angle{0}}; }
constexpr auto Mirror::row() {
    return catalogue_row({22, "Mirror, Flip", UiText{323}, UiText{324}, EffectCategory::BendAndTwist, false},
                         param_row(&Mirror::center, -100000, 100000, UiText{392}, ParamUnit::Px),  // Centre
                         param_row(&Mirror::angle, -360, 360, UiText{385}, ParamUnit::Degrees));  // Angle
}

constexpr auto DizoreTile::fields() {
    return std::tuple{
        required(&DizoreTile::width, "width"),
        required(&DizoreTile::height, "height"),
        flag(&DizoreTile::mirror, "mirror"),
    };
}
// Both are factors, not pixels: 3.0 reads as 300 on a slider that runs from 100 to 500. `mirror`
// is not named and keeps its initializer, false.
inline DizoreTile DizoreTile::defaults(double, double) { return {.width = 3.0, .height = 3.0}; }
// catalogue_row() sorts rows by type into two arrays, so the switch would end up in the same place
// even if it were written between the two parameters.
constexpr auto DizoreTile::row() {
    return catalogue_row({36, "Dizore Tile", UiText{339}, UiText{340}, EffectCategory::BendAndTwist, false},
                         param_row(&DizoreTile::width, 1, 5, UiText{463}, ParamUnit::Percent),  // Width
                         param_row(&DizoreTile::height, 1, 5, UiText{414}, ParamUnit::Percent),  // Height
                         switch_row(&DizoreTile::mirror, UiText{467}));  // Mirror every other tile
}

// The fallback for the speed is 0.0, while defaults() sets 1.0. The two values serve different
// cases, so changing one does not change the other.
constexpr auto WaveWarp::fields() {
    return std::tuple{
        required(&WaveWarp::height, "height"),
        required(&WaveWarp::width, "width"),
        required(&WaveWarp::direction, "direction"),
        defaulted(&WaveWarp::speed, "speed", 0.0),
    };
}
inline WaveWarp WaveWarp::defaults(double, double) {
    return {.height = 10.0, .width = 40.0, .direction = Angle{90}, .speed = 1.0};
}
// The only kind of this group listed in basic mode, by the final `true`. The wave length starts at
// 1, so its slider cannot reach zero, while height and speed may be negative.
constexpr auto WaveWarp::row() {
    return catalogue_row({37, "Wave Warp", UiText{367}, UiText{368}, EffectCategory::BendAndTwist, true},
                         param_row(&WaveWarp::height, -500, 500, UiText{460}, ParamUnit::Px),  // Wave height
                         param_row(&WaveWarp::width, 1, 2000, UiText{461}, ParamUnit::Px),  // Wave length
                         param_row(&WaveWarp::direction, -360, 360, UiText{399}, ParamUnit::Degrees),  // Direction
                         param_row(&WaveWarp::speed, -20, 20, UiText{444}, ParamUnit::Plain));  // Waves a second
}

// The fallbacks for evolution and seed equal what defaults() yields, 0 for both.
constexpr auto Turbulence::fields() {
    return std::tuple{
        required(&Turbulence::amount, "amount"),
        required(&Turbulence::size, "size"),
        defaulted(&Turbulence::evolution, "evolution", 0.0),
        defaulted(&Turbulence::seed, "seed", 0u),
    };
}
inline Turbulence Turbulence::defaults(double, double) { return {.amount = 12.0, .size = 60.0, .evolution = 0.0}; }
// The amount shares its label text with Bulge's, but its unit is Px, so the default 12.0 reads as
// 12 and is not multiplied by 100.
constexpr auto Turbulence::row() {
    return catalogue_row({38, "Turbulent Displace", UiText{371}, UiText{372}, EffectCategory::BendAndTwist, false},
                         param_row(&Turbulence::amount, 0, 500, UiText{383}, ParamUnit::Px),  // Amount
                         param_row(&Turbulence::size, 1, 2000, UiText{441}, ParamUnit::Px),  // Size
                         param_row(&Turbulence::evolution, -100, 100, UiText{404}, ParamUnit::Plain));  // Change
}

constexpr auto Offset::fields() { return std::tuple{required(&Offset::shift, "shift")}; }
// Half the picture each way, (960, 540) at 1920 by 1080, so the starting shift is not zero.
inline Offset Offset::defaults(double w, double h) { return {.shift = Vec2{w / 2, h / 2}}; }
constexpr auto Offset::row() {
    return catalogue_row({39, "Offset", UiText{347}, UiText{348}, EffectCategory::BendAndTwist, false},
                         param_row(&Offset::shift, -100000, 100000, UiText{440}, ParamUnit::Px));  // Shift
}

constexpr auto CornerPin::fields() {
    return std::tuple{
        required(&CornerPin::top_left, "top_left"),
        required(&CornerPin::top_right, "top_right"),
        required(&CornerPin::bottom_left, "bottom_left"),
        required(&CornerPin::bottom_right, "bottom_right"),
    };
}
// Each pin starts on the picture's own corner, with y growing downwards: at 1920 by 1080
// bottom_left is (0, 1080) and bottom_right is (1920, 1080).
inline CornerPin CornerPin::defaults(double w, double h) {
    return {.top_left = Vec2{0, 0}, .top_right = Vec2{w, 0}, .bottom_left = Vec2{0, h}, .bottom_right = Vec2{w, h}};
}
constexpr auto CornerPin::row() {
    return catalogue_row(
        {40, "Corner Pin", UiText{331}, UiText{332}, EffectCategory::BendAndTwist, false},
        param_row(&CornerPin::top_left, -100000, 100000, UiText{455}, ParamUnit::Px),  // Top left
        param_row(&CornerPin::top_right, -100000, 100000, UiText{456}, ParamUnit::Px),  // Top right
        param_row(&CornerPin::bottom_left, -100000, 100000, UiText{389}, ParamUnit::Px),  // Bottom left
        param_row(&CornerPin::bottom_right, -100000, 100000, UiText{390}, ParamUnit::Px));  // Bottom right
}

// Scale, rotation and opacity fall back to the values that defaults() also sets, so change both
// together. The midpoint used for anchor and position depends on the picture's size, which
// fields() does not receive.
constexpr auto Transform::fields() {
    return std::tuple{
        required(&Transform::anchor, "anchor"),         required(&Transform::position, "position"),
        defaulted(&Transform::scale, "scale", 1.0),     defaulted(&Transform::rotation, "rotation", Angle{0}),
        defaulted(&Transform::opacity, "opacity", 1.0),
    };
}
// Anchor and position start at the same point, and the other values are neutral.
inline Transform Transform::defaults(double w, double h) {
    return {.anchor = Vec2{w / 2, h / 2},
            .position = Vec2{w / 2, h / 2},
            .scale = 1.0,
            .rotation = Angle{0},
            .opacity = 1.0};
}
// Scale and opacity are fractions shown times 100, so a scale of 10 reads as 1000. Rotation
// reaches 3600 / 360 = ten full turns each way.
constexpr auto Transform::row() {
    return catalogue_row({41, "Transform", UiText{327}, UiText{328}, EffectCategory::BendAndTwist, false},
                         param_row(&Transform::anchor, -100000, 100000, UiText{384}, ParamUnit::Px),  // Turn around
                         param_row(&Transform::position, -100000, 100000, UiText{431}, ParamUnit::Px),  // Position
                         param_row(&Transform::scale, 0, 10, UiText{436}, ParamUnit::Percent),  // Scale
                         param_row(&Transform::rotation, -3600, 3600, UiText{434}, ParamUnit::Degrees),  // Rotation
                         param_row(&Transform::opacity, 0, 1, UiText{428}, ParamUnit::Percent));  // Opacity
}

}  // namespace effects

}  // namespace model
