#pragma once
// The kinds of the "Cut out" group. See model/effect.hpp for how a kind is added.

#include <tuple>

#include "model/animated_types.hpp"
#include "model/effects/catalogue_row.hpp"

namespace model {

namespace effects {

struct ChromaKey {
    AnimColor key;
    AnimNumber tolerance, softness, spill;
    bool operator==(const ChromaKey&) const = default;

    static constexpr KindNames names{"chroma-key", "ChromaKey"};
    static constexpr auto fields() {
        return std::tuple{
            required(&ChromaKey::key, "key"),
            required(&ChromaKey::tolerance, "tolerance"),
            required(&ChromaKey::softness, "softness"),
            required(&ChromaKey::spill, "spill"),
        };
    }
    static ChromaKey defaults(double, double) {
        return {.key = Color{0, 0.8, 0.2, 1}, .tolerance = 0.3, .softness = 0.2, .spill = 0.5};
    }
    static constexpr auto row() {
        return catalogue_row(
            {23, "Color Key, Keylight, Chroma Key", UiText{306}, UiText{307}, EffectCategory::CutOut, true},
            param_row(&ChromaKey::key, 0, 1, UiText{420}, ParamUnit::Plain),  // Background colour
            param_row(&ChromaKey::tolerance, 0, 1, UiText{454}, ParamUnit::Percent),  // Tolerance
            param_row(&ChromaKey::softness, 0, 1, UiText{442}, ParamUnit::Percent),  // Softness
            param_row(&ChromaKey::spill, 0, 1, UiText{445}, ParamUnit::Percent));  // Remove colour spill
    }
};

struct Cutout {
    AnimNumber amount, feather;
    bool subject = false;
    bool operator==(const Cutout&) const = default;

    static constexpr KindNames names{"cutout", "Cutout"};
    static constexpr auto fields() {
        return std::tuple{
            required(&Cutout::amount, "amount"),
            defaulted(&Cutout::feather, "feather", 0.0),
            flag(&Cutout::subject, "subject"),
        };
    }
    static Cutout defaults(double, double) { return {.amount = 1.0, .feather = 0.0}; }
    static constexpr auto row() {
        return catalogue_row(
            {24, "Roto Brush, Remove Background, Rotoscope", UiText{321}, UiText{322}, EffectCategory::CutOut, true},
            param_row(&Cutout::amount, 0, 1, UiText{383}, ParamUnit::Percent),  // Amount
            param_row(&Cutout::feather, 0, 50, UiText{408}, ParamUnit::Px),  // Soft edge
            // Keep the main subject instead of people (slower, best for pictures)
            switch_row(&Cutout::subject, UiText{466}));
    }
};

struct LumaKey {
    AnimNumber threshold, softness;
    bool invert = false;
    bool operator==(const LumaKey&) const = default;

    static constexpr KindNames names{"luma-key", "LumaKey"};
    static constexpr auto fields() {
        return std::tuple{
            required(&LumaKey::threshold, "threshold"),
            required(&LumaKey::softness, "softness"),
            flag(&LumaKey::invert, "invert"),
        };
    }
    static LumaKey defaults(double, double) { return {.threshold = 0.2, .softness = 0.1}; }
    static constexpr auto row() {
        return catalogue_row(
            {25, "Luma Key", UiText{319}, UiText{320}, EffectCategory::CutOut, false},
            param_row(&LumaKey::threshold, 0, 1, UiText{452}, ParamUnit::Percent),  // Threshold
            param_row(&LumaKey::softness, 0, 1, UiText{442}, ParamUnit::Percent),  // Softness
            switch_row(&LumaKey::invert, UiText{465}));  // Keep the dark parts
    }
};

struct SimpleChoker {
    AnimNumber amount;
    bool operator==(const SimpleChoker&) const = default;

    static constexpr KindNames names{"simple-choker", "SimpleChoker"};
    static constexpr auto fields() { return std::tuple{required(&SimpleChoker::amount, "amount")}; }
    static SimpleChoker defaults(double, double) { return {.amount = 1.0}; }
    static constexpr auto row() {
        return catalogue_row(
            {49, "Simple Choker, Matte Choker", UiText{272}, UiText{273}, EffectCategory::CutOut, false},
            param_row(&SimpleChoker::amount, -100, 100, UiText{383}, ParamUnit::Px));  // Amount
    }
};

}  // namespace effects

}  // namespace model
