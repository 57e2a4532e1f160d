/*
 * Gives the blur and sharpen structs their field keys, starting values and inspector rows. The
 * rows name members, not strings: param_row() and switch_row() look the key up in the kind's
 * fields(), and param_row() also takes the value kind from the member's type. A mismatch between a
 * row and its struct therefore tends to show up at compile time. Only two kinds derive their
 * defaults from the picture's size.
 */
#pragma once
// The field lists, defaults and catalogue rows of the kinds in model/effects/blur_and_sharpen.hpp.

#include <tuple>

#include "model/effects/blur_and_sharpen.hpp"
#include "model/effects/catalogue_row.hpp"

namespace model {

namespace effects {

// Key and label are independent: this key is "radius", while the row below shows the text for
// strength.
constexpr auto Blur::fields() { return std::tuple{required(&Blur::radius, "radius")}; }
inline Blur Blur::defaults(double, double) { return {.radius = 8.0}; }
// Index 0 puts this kind first in display order. It is also the only one of its group listed in
// basic mode.
constexpr auto Blur::row() {
    return catalogue_row({0, "Gaussian Blur", UiText{264}, UiText{265}, EffectCategory::BlurAndSharpen, true},
                         param_row(&Blur::radius, 0, 200, UiText{450}, ParamUnit::Px));  // Strength
}

constexpr auto DirectionalBlur::fields() {
    return std::tuple{required(&DirectionalBlur::angle, "angle"), required(&DirectionalBlur::length, "length")};
}
// The angle is wrapped in Angle, while the length is a bare number in pixels.
inline DirectionalBlur DirectionalBlur::defaults(double, double) { return {.angle = Angle{90}, .length = 30.0}; }
constexpr auto DirectionalBlur::row() {
    return catalogue_row({1, "Directional Blur", UiText{353}, UiText{354}, EffectCategory::BlurAndSharpen, false},
                         param_row(&DirectionalBlur::angle, -360, 360, UiText{399}, ParamUnit::Degrees),  // Direction
                         param_row(&DirectionalBlur::length, 0, 300, UiText{421}, ParamUnit::Px));  // Length
}

constexpr auto Sharpen::fields() {
    return std::tuple{required(&Sharpen::amount, "amount"), required(&Sharpen::radius, "radius")};
}
inline Sharpen Sharpen::defaults(double, double) { return {.amount = 1.0, .radius = 1.5}; }
// The amount is Plain, so the default 1.0 reads as 1 and not as 100, and the slider ends at 5.
constexpr auto Sharpen::row() {
    return catalogue_row({2, "Sharpen, Unsharp Mask", UiText{345}, UiText{346}, EffectCategory::BlurAndSharpen, false},
                         param_row(&Sharpen::amount, 0, 5, UiText{450}, ParamUnit::Plain),  // Strength
                         param_row(&Sharpen::radius, 0, 100, UiText{432}, ParamUnit::Px));  // Radius
}

constexpr auto BlurArea::fields() {
    return std::tuple{
        required(&BlurArea::center, "center"),
        required(&BlurArea::size, "size"),
        required(&BlurArea::block, "block"),
    };
}
// Scales with the picture, except for the block size: 1920 by 1080 gives the centre (960, 540) and
// the size (640, 360), with blocks of 16 pixels.
inline BlurArea BlurArea::defaults(double w, double h) {
    return {.center = Vec2{w / 2, h / 2}, .size = Vec2{w / 3, h / 3}, .block = 16.0};
}
// A point has one range for both of its parts. The size starts at 0, so its slider gives no
// negative extent, while the centre may lie outside the picture. The block starts at 1, so the
// slider cannot reach a zero block.
constexpr auto BlurArea::row() {
    return catalogue_row({3, "Mosaic, Pixelate area", UiText{308}, UiText{309}, EffectCategory::BlurAndSharpen, false},
                         param_row(&BlurArea::center, -100000, 100000, UiText{392}, ParamUnit::Px),  // Centre
                         param_row(&BlurArea::size, 0, 100000, UiText{441}, ParamUnit::Px),  // Size
                         param_row(&BlurArea::block, 1, 200, UiText{388}, ParamUnit::Px));  // Block size
}

constexpr auto RadialBlur::fields() {
    return std::tuple{
        required(&RadialBlur::amount, "amount"),
        required(&RadialBlur::center, "center"),
        flag(&RadialBlur::zoom, "zoom"),
    };
}
// The amount 0.3 reads as 30. `zoom` is left out and stays false.
inline RadialBlur RadialBlur::defaults(double w, double h) { return {.amount = 0.3, .center = Vec2{w / 2, h / 2}}; }
// The index jumps from 3 to 28 because positions count through the whole catalogue, not through
// one group. A new kind needs an index that no other row holds.
constexpr auto RadialBlur::row() {
    return catalogue_row(
        {28, "Radial Blur, Zoom Blur", UiText{351}, UiText{352}, EffectCategory::BlurAndSharpen, false},
        param_row(&RadialBlur::amount, 0, 1, UiText{383}, ParamUnit::Percent),  // Amount
        param_row(&RadialBlur::center, -100000, 100000, UiText{392}, ParamUnit::Px),  // Centre
        switch_row(&RadialBlur::zoom, UiText{469}));  // Streak outwards
}

constexpr auto BoxBlur::fields() { return std::tuple{required(&BoxBlur::radius, "radius")}; }
inline BoxBlur BoxBlur::defaults(double, double) { return {.radius = 6.0}; }
// Same range and label as the Gaussian blur, but the default is 6 pixels instead of 8.
constexpr auto BoxBlur::row() {
    return catalogue_row({29, "Box Blur, Fast Blur", UiText{337}, UiText{338}, EffectCategory::BlurAndSharpen, false},
                         param_row(&BoxBlur::radius, 0, 200, UiText{450}, ParamUnit::Px));  // Strength
}

constexpr auto Median::fields() { return std::tuple{required(&Median::radius, "radius")}; }
inline Median Median::defaults(double, double) { return {.radius = 1.0}; }
// The range is much shorter than for the blurs: 10 pixels at most, against 200.
constexpr auto Median::row() {
    return catalogue_row({30, "Median", UiText{349}, UiText{350}, EffectCategory::BlurAndSharpen, false},
                         param_row(&Median::radius, 0, 10, UiText{432}, ParamUnit::Px));  // Radius
}

constexpr auto RemoveNoise::fields() { return std::tuple{required(&RemoveNoise::amount, "amount")}; }
inline RemoveNoise RemoveNoise::defaults(double, double) { return {.amount = 0.5}; }
// The default 0.5 reads as 50, the middle of the slider.
constexpr auto RemoveNoise::row() {
    return catalogue_row({31, "Remove Grain, Denoise", UiText{286}, UiText{287}, EffectCategory::BlurAndSharpen, false},
                         param_row(&RemoveNoise::amount, 0, 1, UiText{383}, ParamUnit::Percent));  // Amount
}

}  // namespace effects

}  // namespace model
