/*
 * Supplies stored keys, starting records and catalogue rows for effects that generate a picture.
 * Positions start in proportion to the size given to defaults(), so the content sits in the same
 * relative place at any size, while lengths such as the particle size start at fixed pixel counts.
 * Position rows allow -100000 to 100000 pixels, so points may lie outside the picture. Seeds and
 * the frame rate are in the field lists but not in the rows.
 */
#pragma once
// The field lists, defaults and catalogue rows of the kinds in model/effects/paint_and_generate.hpp.

#include <algorithm>
#include <tuple>

#include "model/effects/catalogue_row.hpp"
#include "model/effects/paint_and_generate.hpp"

namespace model {

namespace effects {

constexpr auto GradientRamp::fields() {
    return std::tuple{
        required(&GradientRamp::start, "start"),
        required(&GradientRamp::end, "end"),
        required(&GradientRamp::start_color, "start_color"),
        required(&GradientRamp::end_color, "end_color"),
        flag(&GradientRamp::radial, "radial"),
    };
}
// Runs the ramp along the vertical centre line: for 1920 by 1080, start is {960, 0} and end is
// {960, 1080}. radial is not named and stays false.
inline GradientRamp GradientRamp::defaults(double w, double h) {
    return {.start = Vec2{w / 2, 0},
            .end = Vec2{w / 2, h},
            .start_color = Color{0.2, 0.45, 1, 1},
            .end_color = Color{0.05, 0.05, 0.2, 1}};
}
constexpr auto GradientRamp::row() {
    return catalogue_row({42, "Gradient Ramp", UiText{302}, UiText{303}, EffectCategory::PaintAndGenerate, true},
                         param_row(&GradientRamp::start, -100000, 100000, UiText{447}, ParamUnit::Px),  // Start
                         param_row(&GradientRamp::end, -100000, 100000, UiText{402}, ParamUnit::Px),  // End
                         param_row(&GradientRamp::start_color, 0, 1, UiText{449}, ParamUnit::Plain),  // Start colour
                         param_row(&GradientRamp::end_color, 0, 1, UiText{403}, ParamUnit::Plain),  // End colour
                         switch_row(&GradientRamp::radial, UiText{468}));  // In rings
}

constexpr auto FourColorGradient::fields() {
    return std::tuple{
        required(&FourColorGradient::top_left, "top_left"),
        required(&FourColorGradient::top_right, "top_right"),
        required(&FourColorGradient::bottom_left, "bottom_left"),
        required(&FourColorGradient::bottom_right, "bottom_right"),
    };
}
// The colours belong to fixed corners and need no positions, so the size arguments are ignored.
inline FourColorGradient FourColorGradient::defaults(double, double) {
    return {.top_left = Color{1, 0.85, 0.2, 1},
            .top_right = Color{0.1, 0.75, 0.4, 1},
            .bottom_left = Color{0.9, 0.2, 0.5, 1},
            .bottom_right = Color{0.1, 0.3, 0.9, 1}};
}
constexpr auto FourColorGradient::row() {
    return catalogue_row(
        {43, "4-Color Gradient", UiText{298}, UiText{299}, EffectCategory::PaintAndGenerate, false},
        param_row(&FourColorGradient::top_left, 0, 1, UiText{455}, ParamUnit::Plain),  // Top left
        param_row(&FourColorGradient::top_right, 0, 1, UiText{456}, ParamUnit::Plain),  // Top right
        param_row(&FourColorGradient::bottom_left, 0, 1, UiText{389}, ParamUnit::Plain),  // Bottom left
        param_row(&FourColorGradient::bottom_right, 0, 1, UiText{390}, ParamUnit::Plain));  // Bottom right
}

// size and complexity must be stored, while a missing contrast, brightness or evolution takes the
// same value that defaults() gives. The seed fallback is written 0u so that it is unsigned like
// the member.
constexpr auto FractalNoise::fields() {
    return std::tuple{
        required(&FractalNoise::size, "size"),
        defaulted(&FractalNoise::contrast, "contrast", 1.0),
        defaulted(&FractalNoise::brightness, "brightness", 0.0),
        required(&FractalNoise::complexity, "complexity"),
        defaulted(&FractalNoise::evolution, "evolution", 0.0),
        defaulted(&FractalNoise::seed, "seed", 0u),
    };
}
inline FractalNoise FractalNoise::defaults(double, double) {
    return {.size = 100.0, .contrast = 1.0, .brightness = 0.0, .complexity = 5.0, .evolution = 0.0};
}
// contrast here is a factor from 0 to 4 that starts at 1.0, not the -100 to 100 scale of
// ColorCorrect. size and complexity have a lower limit of 1, which keeps zero out of their ranges.
constexpr auto FractalNoise::row() {
    return catalogue_row({44, "Fractal Noise", UiText{278}, UiText{279}, EffectCategory::PaintAndGenerate, false},
                         param_row(&FractalNoise::size, 1, 5000, UiText{441}, ParamUnit::Px),  // Size
                         param_row(&FractalNoise::contrast, 0, 4, UiText{394}, ParamUnit::Percent),  // Contrast
                         param_row(&FractalNoise::brightness, -1, 1, UiText{391}, ParamUnit::Percent),  // Brightness
                         param_row(&FractalNoise::complexity, 1, 10, UiText{398}, ParamUnit::Plain),  // Detail
                         param_row(&FractalNoise::evolution, -100, 100, UiText{404}, ParamUnit::Plain));  // Change
}

constexpr auto Checkerboard::fields() {
    return std::tuple{
        required(&Checkerboard::size, "size"),
        required(&Checkerboard::first, "first"),
        required(&Checkerboard::second, "second"),
    };
}
inline Checkerboard Checkerboard::defaults(double, double) {
    return {.size = 40.0, .first = Color{1, 1, 1, 1}, .second = Color{0, 0, 0, 1}};
}
// The lower limit of 1 pixel keeps zero out of the range, since squares with no size form no
// pattern.
constexpr auto Checkerboard::row() {
    return catalogue_row({45, "Checkerboard", UiText{270}, UiText{271}, EffectCategory::PaintAndGenerate, false},
                         param_row(&Checkerboard::size, 1, 2000, UiText{441}, ParamUnit::Px),  // Size
                         param_row(&Checkerboard::first, 0, 1, UiText{409}, ParamUnit::Plain),  // First colour
                         param_row(&Checkerboard::second, 0, 1, UiText{437}, ParamUnit::Plain));  // Second colour
}

// The list follows the order of the members, spread before direction, while row() puts direction
// first; both bind by pointer, so the orders need not match. A missing gravity means none.
constexpr auto Particles::fields() {
    return std::tuple{
        required(&Particles::rate, "rate"),
        required(&Particles::life, "life"),
        required(&Particles::producer, "producer"),
        required(&Particles::velocity, "velocity"),
        required(&Particles::spread, "spread"),
        required(&Particles::direction, "direction"),
        defaulted(&Particles::gravity, "gravity", 0.0),
        required(&Particles::size, "size"),
        required(&Particles::color, "color"),
        required(&Particles::end_color, "end_color"),
        defaulted(&Particles::seed, "seed", 0u),
    };
}
// Emits from the centre of the given size, {960, 540} for 1920 by 1080. gravity starts at 150, not
// at the 0 that a missing key means, and seed keeps its initialiser of 0.
inline Particles Particles::defaults(double w, double h) {
    return {.rate = 40.0,
            .life = 2.0,
            .producer = Vec2{w / 2, h / 2},
            .velocity = 200.0,
            .spread = Angle{60},
            .direction = Angle{0},
            .gravity = 150.0,
            .size = 8.0,
            .color = Color{1, 0.9, 0.4, 1},
            .end_color = Color{1, 0.3, 0.1, 1}};
}
// life has a lower limit of 0.01 seconds and size of 0.5 pixels, so neither is zero within its
// range. Rate times life gives the rough number alive at once: 40 times 2 is 80 at the start, and
// the upper limits give 1000 times 30, or 30000.
constexpr auto Particles::row() {
    return catalogue_row(
        {46, "Particle Playground, Particle World", UiText{329}, UiText{330}, EffectCategory::PaintAndGenerate, true},
        param_row(&Particles::rate, 0, 1000, UiText{433}, ParamUnit::Plain),  // Per second
        param_row(&Particles::life, 0.01, 30, UiText{423}, ParamUnit::Seconds),  // Life
        param_row(&Particles::producer, -100000, 100000, UiText{443}, ParamUnit::Px),  // Comes from
        param_row(&Particles::velocity, 0, 10000, UiText{457}, ParamUnit::Px),  // Speed
        param_row(&Particles::direction, -360, 360, UiText{399}, ParamUnit::Degrees),  // Direction
        param_row(&Particles::spread, 0, 360, UiText{446}, ParamUnit::Degrees),  // Spread
        param_row(&Particles::gravity, -10000, 10000, UiText{413}, ParamUnit::Px),  // Gravity
        param_row(&Particles::size, 0.5, 500, UiText{441}, ParamUnit::Px),  // Size
        param_row(&Particles::color, 0, 1, UiText{449}, ParamUnit::Plain),  // Start colour
        param_row(&Particles::end_color, 0, 1, UiText{403}, ParamUnit::Plain));  // End colour
}

constexpr auto Timecode::fields() {
    return std::tuple{
        required(&Timecode::size, "size"),
        required(&Timecode::position, "position"),
        required(&Timecode::color, "color"),
        required(&Timecode::fps, "fps"),
    };
}
// The size is a tenth of the height, held between 12 and 120: 1080 gives 108, 2160 gives 120
// instead of 216, and 100 gives 12 instead of 10. The bounds are written as doubles because
// std::clamp deduces one type from all three arguments. The position is centred across and at 85
// percent of the height, {960, 918} for 1920 by 1080.
inline Timecode Timecode::defaults(double w, double h) {
    return {.size = std::clamp(h / 10, 12.0, 120.0),
            .position = Vec2{w / 2, 0.85 * h},
            .color = Color{1, 1, 1, 1},
            .fps = 30};
}
// The range of 4 to 1000 pixels is wider than the 12 to 120 that defaults() can produce, so a
// starting size is within limits at any height.
constexpr auto Timecode::row() {
    return catalogue_row({47, "Timecode", UiText{355}, UiText{356}, EffectCategory::PaintAndGenerate, false},
                         param_row(&Timecode::size, 4, 1000, UiText{441}, ParamUnit::Px),  // Size
                         param_row(&Timecode::position, -100000, 100000, UiText{431}, ParamUnit::Px),  // Position
                         param_row(&Timecode::color, 0, 1, UiText{393}, ParamUnit::Plain));  // Colour
}

}  // namespace effects

}  // namespace model
