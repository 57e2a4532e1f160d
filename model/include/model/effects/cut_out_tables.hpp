/*
 * Supplies stored keys, starting records and catalogue rows for the keying and matte effects. Most
 * settings are required, so their starting values exist only in defaults() and are no fallback for
 * a missing key; the exceptions are feather and the two flags. Switches are listed with
 * switch_row(), which takes no range or unit.
 */
#pragma once
// The field lists, defaults and catalogue rows of the kinds in model/effects/cut_out.hpp.

#include <tuple>

#include "model/effects/catalogue_row.hpp"
#include "model/effects/cut_out.hpp"

namespace model {

namespace effects {

constexpr auto ChromaKey::fields() {
    return std::tuple{
        required(&ChromaKey::key, "key"),
        required(&ChromaKey::tolerance, "tolerance"),
        required(&ChromaKey::softness, "softness"),
        required(&ChromaKey::spill, "spill"),
    };
}
// Starts from a green key, Color{0, 0.8, 0.2, 1}. The three amounts are fractions on the 0 to 1
// range that row() gives them.
inline ChromaKey ChromaKey::defaults(double, double) {
    return {.key = Color{0, 0.8, 0.2, 1}, .tolerance = 0.3, .softness = 0.2, .spill = 0.5};
}
constexpr auto ChromaKey::row() {
    return catalogue_row(
        {23, "Color Key, Keylight, Chroma Key", UiText{306}, UiText{307}, EffectCategory::CutOut, true},
        param_row(&ChromaKey::key, 0, 1, UiText{420}, ParamUnit::Plain),  // Background colour
        param_row(&ChromaKey::tolerance, 0, 1, UiText{454}, ParamUnit::Percent),  // Tolerance
        param_row(&ChromaKey::softness, 0, 1, UiText{442}, ParamUnit::Percent),  // Softness
        param_row(&ChromaKey::spill, 0, 1, UiText{445}, ParamUnit::Percent));  // Remove colour spill
}

// subject uses the short flag form: false is not written, and an absent key reads as false, so
// both values survive being stored.
constexpr auto Cutout::fields() {
    return std::tuple{
        required(&Cutout::amount, "amount"),
        defaulted(&Cutout::feather, "feather", 0.0),
        flag(&Cutout::subject, "subject"),
    };
}
inline Cutout Cutout::defaults(double, double) { return {.amount = 1.0, .feather = 0.0}; }
// amount is a fraction but feather is a length in pixels, up to 50, so the two are not on one
// scale.
constexpr auto Cutout::row() {
    return catalogue_row(
        {24, "Roto Brush, Remove Background, Rotoscope", UiText{321}, UiText{322}, EffectCategory::CutOut, true},
        param_row(&Cutout::amount, 0, 1, UiText{383}, ParamUnit::Percent),  // Amount
        param_row(&Cutout::feather, 0, 50, UiText{408}, ParamUnit::Px),  // Soft edge
        // Keep the main subject instead of people (slower, best for pictures)
        switch_row(&Cutout::subject, UiText{466}));
}

constexpr auto LumaKey::fields() {
    return std::tuple{
        required(&LumaKey::threshold, "threshold"),
        required(&LumaKey::softness, "softness"),
        flag(&LumaKey::invert, "invert"),
    };
}
inline LumaKey LumaKey::defaults(double, double) { return {.threshold = 0.2, .softness = 0.1}; }
constexpr auto LumaKey::row() {
    return catalogue_row({25, "Luma Key", UiText{319}, UiText{320}, EffectCategory::CutOut, false},
                         param_row(&LumaKey::threshold, 0, 1, UiText{452}, ParamUnit::Percent),  // Threshold
                         param_row(&LumaKey::softness, 0, 1, UiText{442}, ParamUnit::Percent),  // Softness
                         switch_row(&LumaKey::invert, UiText{465}));  // Keep the dark parts
}

constexpr auto SimpleChoker::fields() { return std::tuple{required(&SimpleChoker::amount, "amount")}; }
inline SimpleChoker SimpleChoker::defaults(double, double) { return {.amount = 1.0}; }
// amount is signed here, in pixels from -100 to 100, while the amounts of the other kinds in this
// group run from 0 to 1.
constexpr auto SimpleChoker::row() {
    return catalogue_row({49, "Simple Choker, Matte Choker", UiText{272}, UiText{273}, EffectCategory::CutOut, false},
                         param_row(&SimpleChoker::amount, -100, 100, UiText{383}, ParamUnit::Px));  // Amount
}

}  // namespace effects

}  // namespace model
