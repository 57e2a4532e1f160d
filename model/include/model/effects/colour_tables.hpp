/*
 * Ties the colour effect records to their stored keys, their starting values and their catalogue
 * rows. A field list carries the value that an absent key stands for, while defaults() fills a
 * record directly, so the two may differ: Colorize reads a missing amount as 1.0 but starts at
 * 0.8. Ranges and units are given in row(), which names members by pointer, so a renamed member
 * must change in all three functions. Since fields() and row() deduce their return types, code
 * that calls them needs these definitions first.
 */
#pragma once
// The field lists, defaults and catalogue rows of the kinds in model/effects/colour.hpp.

#include <tuple>

#include "model/effects/catalogue_row.hpp"
#include "model/effects/colour.hpp"

namespace model {

namespace effects {

// Each key may be absent, so a stored record without keys is still complete. The fallbacks are
// neutral: 0 for the offsets, and 1.0 for gamma, since a power of 1 changes nothing.
constexpr auto ColorCorrect::fields() {
    return std::tuple{
        defaulted(&ColorCorrect::exposure, "exposure", 0.0), defaulted(&ColorCorrect::temperature, "temperature", 0.0),
        defaulted(&ColorCorrect::tint, "tint", 0.0),         defaulted(&ColorCorrect::brightness, "brightness", 0.0),
        defaulted(&ColorCorrect::contrast, "contrast", 0.0), defaulted(&ColorCorrect::saturation, "saturation", 0.0),
        defaulted(&ColorCorrect::hue, "hue", Angle{0}),      defaulted(&ColorCorrect::gamma, "gamma", 1.0),
    };
}
// Repeats the fallbacks of fields() as a finished record, so a change to one set of values usually
// needs the same change in the other. Designated initialisers must keep the declaration order of
// the members or the code does not compile.
inline ColorCorrect ColorCorrect::defaults(double, double) {
    return {.exposure = 0.0,
            .temperature = 0.0,
            .tint = 0.0,
            .brightness = 0.0,
            .contrast = 0.0,
            .saturation = 0.0,
            .hue = Angle{0},
            .gamma = 1.0};
}
// The rows start with brightness although the field list starts with exposure: members are bound
// by pointer, so this order can change without touching the stored keys. The scales differ, with
// exposure from -5 to 5, hue over a full turn each way, and gamma from 0.1, which keeps zero out
// of its range.
constexpr auto ColorCorrect::row() {
    return catalogue_row({4, "Brightness & Contrast, Hue/Saturation, Exposure, Color Temperature", UiText{282},
                          UiText{283}, EffectCategory::Colour, true},
                         param_row(&ColorCorrect::brightness, -100, 100, UiText{391}, ParamUnit::Plain),  // Brightness
                         param_row(&ColorCorrect::contrast, -100, 100, UiText{394}, ParamUnit::Plain),  // Contrast
                         param_row(&ColorCorrect::saturation, -100, 100, UiText{435}, ParamUnit::Plain),  // Saturation
                         param_row(&ColorCorrect::hue, -360, 360, UiText{417}, ParamUnit::Degrees),  // Hue
                         param_row(&ColorCorrect::exposure, -5, 5, UiText{405}, ParamUnit::Plain),  // Exposure
                         param_row(&ColorCorrect::temperature, -100, 100, UiText{459}, ParamUnit::Plain),  // Warmth
                         param_row(&ColorCorrect::tint, -100, 100, UiText{453}, ParamUnit::Plain),  // Tint
                         param_row(&ColorCorrect::gamma, 0.1, 3, UiText{411}, ParamUnit::Plain));  // Midtones
}

constexpr auto Tone::fields() {
    return std::tuple{
        defaulted(&Tone::highlights, "highlights", 0.0), defaulted(&Tone::shadows, "shadows", 0.0),
        defaulted(&Tone::whites, "whites", 0.0),         defaulted(&Tone::blacks, "blacks", 0.0),
        defaulted(&Tone::vibrance, "vibrance", 0.0),     defaulted(&Tone::faded, "faded", 0.0),
    };
}
inline Tone Tone::defaults(double, double) {
    return {.highlights = 0.0, .shadows = 0.0, .whites = 0.0, .blacks = 0.0, .vibrance = 0.0, .faded = 0.0};
}
// These amounts are fractions from -1 to 1, unlike the -100 to 100 of ColorCorrect: half strength
// is 0.5 here and 50 there, so values cannot be copied between the two. faded has no negative side
// and starts at 0.
constexpr auto Tone::row() {
    return catalogue_row({5, "Shadows/Highlights, Vibrance", UiText{361}, UiText{362}, EffectCategory::Colour, false},
                         param_row(&Tone::highlights, -1, 1, UiText{415}, ParamUnit::Percent),  // Highlights
                         param_row(&Tone::shadows, -1, 1, UiText{438}, ParamUnit::Percent),  // Shadows
                         param_row(&Tone::whites, -1, 1, UiText{462}, ParamUnit::Percent),  // Whites
                         param_row(&Tone::blacks, -1, 1, UiText{387}, ParamUnit::Percent),  // Blacks
                         param_row(&Tone::vibrance, -1, 1, UiText{458}, ParamUnit::Percent),  // Vibrance
                         param_row(&Tone::faded, 0, 1, UiText{407}, ParamUnit::Percent));  // Faded
}

// The fallbacks describe an unchanged range: input 0 to 1 goes to output 0 to 1 with gamma 1. The
// white ends therefore fall back to 1.0; a 0 there would collapse the range to a point.
constexpr auto Levels::fields() {
    return std::tuple{
        defaulted(&Levels::input_black, "input_black", 0.0),
        defaulted(&Levels::input_white, "input_white", 1.0),
        defaulted(&Levels::gamma, "gamma", 1.0),
        defaulted(&Levels::output_black, "output_black", 0.0),
        defaulted(&Levels::output_white, "output_white", 1.0),
    };
}
inline Levels Levels::defaults(double, double) {
    return {.input_black = 0.0, .input_white = 1.0, .gamma = 1.0, .output_black = 0.0, .output_white = 1.0};
}
constexpr auto Levels::row() {
    return catalogue_row({6, "Levels", UiText{316}, UiText{317}, EffectCategory::Colour, false},
                         param_row(&Levels::input_black, 0, 1, UiText{418}, ParamUnit::Percent),  // Darkest in
                         param_row(&Levels::input_white, 0, 1, UiText{419}, ParamUnit::Percent),  // Brightest in
                         param_row(&Levels::gamma, 0.1, 5, UiText{426}, ParamUnit::Plain),  // Midtones
                         param_row(&Levels::output_black, 0, 1, UiText{429}, ParamUnit::Percent),  // Darkest out
                         param_row(&Levels::output_white, 0, 1, UiText{430}, ParamUnit::Percent));  // Brightest out
}

// master falls back to a function rather than a value, because a list of points cannot be a
// constant in this constexpr list. The channel curves are nullable instead, so an absent or null
// red, green or blue stays empty and is not replaced by a straight curve.
constexpr auto Curves::fields() {
    return std::tuple{
        defaulted(&Curves::master, "master", &Curves::identity),
        nullable(&Curves::red, "red"),
        nullable(&Curves::green, "green"),
        nullable(&Curves::blue, "blue"),
    };
}
// Five points on the diagonal, where output equals input, such as 0.25 to 0.25, so the curve
// starts without effect. red, green and blue are not named and so start as empty optionals.
inline Curves Curves::defaults(double, double) {
    return {.master = PointList{{{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1, 1}}}};
}
// Passes no parameter rows: the curves are lists of points, which a single low and high limit
// would not describe.
constexpr auto Curves::row() {
    return catalogue_row({7, "Curves", UiText{284}, UiText{285}, EffectCategory::Colour, false});
}

constexpr auto BlackWhite::fields() { return std::tuple{defaulted(&BlackWhite::amount, "amount", 1.0)}; }
inline BlackWhite BlackWhite::defaults(double, double) { return {.amount = 1.0}; }
constexpr auto BlackWhite::row() {
    return catalogue_row({8, "Black & White, Desaturate", UiText{262}, UiText{263}, EffectCategory::Colour, true},
                         param_row(&BlackWhite::amount, 0, 1, UiText{383}, ParamUnit::Percent));  // Amount
}

constexpr auto Sepia::fields() { return std::tuple{defaulted(&Sepia::amount, "amount", 1.0)}; }
inline Sepia Sepia::defaults(double, double) { return {.amount = 1.0}; }
constexpr auto Sepia::row() {
    return catalogue_row({9, "Sepia, Photo Filter", UiText{341}, UiText{342}, EffectCategory::Colour, true},
                         param_row(&Sepia::amount, 0, 1, UiText{383}, ParamUnit::Percent));  // Amount
}

// hue has no fallback, as no one colour is a neutral choice. A missing amount means 1.0, not the
// 0.8 that defaults() gives, so a record made by defaults() must keep its amount when stored to
// read back the same.
constexpr auto Colorize::fields() {
    return std::tuple{required(&Colorize::hue, "hue"), defaulted(&Colorize::amount, "amount", 1.0)};
}
inline Colorize Colorize::defaults(double, double) { return {.hue = Angle{200}, .amount = 0.8}; }
constexpr auto Colorize::row() {
    return catalogue_row({10, "Tint, Colorize", UiText{280}, UiText{281}, EffectCategory::Colour, false},
                         param_row(&Colorize::hue, -360, 360, UiText{417}, ParamUnit::Degrees),  // Hue
                         param_row(&Colorize::amount, 0, 1, UiText{383}, ParamUnit::Percent));  // Amount
}

constexpr auto Invert::fields() { return std::tuple{defaulted(&Invert::amount, "amount", 1.0)}; }
inline Invert Invert::defaults(double, double) { return {.amount = 1.0}; }
constexpr auto Invert::row() {
    return catalogue_row({11, "Invert", UiText{310}, UiText{311}, EffectCategory::Colour, false},
                         param_row(&Invert::amount, 0, 1, UiText{383}, ParamUnit::Percent));  // Amount
}

constexpr auto Fill::fields() {
    return std::tuple{required(&Fill::color, "color"), defaulted(&Fill::opacity, "opacity", 1.0)};
}
inline Fill Fill::defaults(double, double) { return {.color = Color{1, 1, 1, 1}, .opacity = 1.0}; }
// Colour limits are given on the 0 to 1 scale that the components use, where Color{1, 1, 1, 1} is
// white.
constexpr auto Fill::row() {
    return catalogue_row({12, "Fill", UiText{294}, UiText{295}, EffectCategory::Colour, true},
                         param_row(&Fill::color, 0, 1, UiText{393}, ParamUnit::Plain),  // Colour
                         param_row(&Fill::opacity, 0, 1, UiText{428}, ParamUnit::Percent));  // Opacity
}

constexpr auto Tint::fields() {
    return std::tuple{
        required(&Tint::black, "black"),
        required(&Tint::white, "white"),
        defaulted(&Tint::amount, "amount", 1.0),
    };
}
// Starts with a dark blue for black and a warm pale tone for white at full amount, so the effect
// shows at once, unlike the neutral start of ColorCorrect.
inline Tint Tint::defaults(double, double) {
    return {.black = Color{0.08, 0.1, 0.3, 1}, .white = Color{1, 0.92, 0.75, 1}, .amount = 1.0};
}
constexpr auto Tint::row() {
    return catalogue_row({32, "Tint, Duotone", UiText{357}, UiText{358}, EffectCategory::Colour, true},
                         param_row(&Tint::black, 0, 1, UiText{396}, ParamUnit::Plain),  // Dark colour
                         param_row(&Tint::white, 0, 1, UiText{424}, ParamUnit::Plain),  // Light colour
                         param_row(&Tint::amount, 0, 1, UiText{383}, ParamUnit::Percent));  // Amount
}

constexpr auto Tritone::fields() {
    return std::tuple{
        required(&Tritone::shadows, "shadows"),
        required(&Tritone::midtones, "midtones"),
        required(&Tritone::highlights, "highlights"),
        defaulted(&Tritone::amount, "amount", 1.0),
    };
}
// The three colours rise in brightness from shadows to highlights; red alone goes 0.05, 0.75, 1.
inline Tritone Tritone::defaults(double, double) {
    return {.shadows = Color{0.05, 0.08, 0.2, 1},
            .midtones = Color{0.75, 0.4, 0.3, 1},
            .highlights = Color{1, 0.95, 0.85, 1},
            .amount = 1.0};
}
constexpr auto Tritone::row() {
    return catalogue_row({33, "Tritone", UiText{359}, UiText{360}, EffectCategory::Colour, false},
                         param_row(&Tritone::shadows, 0, 1, UiText{439}, ParamUnit::Plain),  // Shadows
                         param_row(&Tritone::midtones, 0, 1, UiText{427}, ParamUnit::Plain),  // Midtones
                         param_row(&Tritone::highlights, 0, 1, UiText{416}, ParamUnit::Plain),  // Highlights
                         param_row(&Tritone::amount, 0, 1, UiText{383}, ParamUnit::Percent));  // Amount
}

// Neither key has a fallback, so the 0.25 density of defaults() is not what a missing density
// means.
constexpr auto PhotoFilter::fields() {
    return std::tuple{required(&PhotoFilter::color, "color"), required(&PhotoFilter::density, "density")};
}
inline PhotoFilter PhotoFilter::defaults(double, double) {
    return {.color = Color{0.93, 0.54, 0.1, 1}, .density = 0.25};
}
constexpr auto PhotoFilter::row() {
    return catalogue_row({34, "Photo Filter, Warming filter", UiText{312}, UiText{313}, EffectCategory::Colour, true},
                         param_row(&PhotoFilter::color, 0, 1, UiText{393}, ParamUnit::Plain),  // Colour
                         param_row(&PhotoFilter::density, 0, 1, UiText{397}, ParamUnit::Percent));  // Density
}

// perceptual falls back to true, so a false value must be written out: with WhenSet output the key
// would be dropped and read back as true. FlagOutput::Always prevents that.
constexpr auto Lut::fields() {
    return std::tuple{
        required(&Lut::lut, "lut"),
        defaulted(&Lut::amount, "amount", 1.0),
        flag(&Lut::perceptual, "perceptual", true, FlagOutput::Always),
    };
}

}  // namespace effects

}  // namespace model
