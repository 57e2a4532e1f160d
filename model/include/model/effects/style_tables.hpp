/*
 * Connects the style records to their field words, starting values and catalogue rows. The member
 * pointers in fields() and row() refer to the same records that defaults() fills, so renaming a
 * member touches all three, while the quoted words can stay as they are. The bounds in row() are
 * written independently of the defaults, so a change to either should keep the default inside its
 * range.
 */
#pragma once
// The field lists, defaults and catalogue rows of the kinds in model/effects/style.hpp.

#include <tuple>

#include "model/effects/catalogue_row.hpp"
#include "model/effects/style.hpp"

namespace model {

namespace effects {

constexpr auto Mosaic::fields() { return std::tuple{required(&Mosaic::size, "size")}; }
inline Mosaic Mosaic::defaults(double, double) { return {.size = 20.0}; }
// Label text 388 is also used for the block size of Block Dissolve, so rewording it changes both.
constexpr auto Mosaic::row() {
    return catalogue_row({13, "Mosaic, Pixelate", UiText{325}, UiText{326}, EffectCategory::Style, true},
                         param_row(&Mosaic::size, 1, 200, UiText{388}, ParamUnit::Px));  // Block size
}

constexpr auto Posterize::fields() { return std::tuple{required(&Posterize::levels, "levels")}; }
inline Posterize Posterize::defaults(double, double) { return {.levels = 5.0}; }
// The range starts at 2, the fewest tones that still leave a difference between dark and light.
constexpr auto Posterize::row() {
    return catalogue_row({14, "Posterize", UiText{333}, UiText{334}, EffectCategory::Style, false},
                         param_row(&Posterize::levels, 2, 32, UiText{422}, ParamUnit::Plain));  // Tones
}

constexpr auto FindEdges::fields() { return std::tuple{required(&FindEdges::amount, "amount")}; }
inline FindEdges FindEdges::defaults(double, double) { return {.amount = 2.0}; }
constexpr auto FindEdges::row() {
    return catalogue_row({15, "Find Edges", UiText{292}, UiText{293}, EffectCategory::Style, false},
                         param_row(&FindEdges::amount, 0, 10, UiText{450}, ParamUnit::Plain));  // Strength
}

// The word list is wider than the catalogue row: the seed is listed here but gets no row.
constexpr auto Noise::fields() {
    return std::tuple{
        required(&Noise::amount, "amount"),
        flag(&Noise::color, "color"),
        defaulted(&Noise::seed, "seed", 0u),
    };
}
// Names only the amount; colour stays false and seed stays 0 through their member initialisers.
inline Noise Noise::defaults(double, double) { return {.amount = 0.2}; }
// The amount is a fraction, so the default of 0.2 means 20 percent. Colour is a bool and takes a
// switch row, which has no bounds or unit.
constexpr auto Noise::row() {
    return catalogue_row({16, "Add Noise, Film Grain", UiText{304}, UiText{305}, EffectCategory::Style, true},
                         param_row(&Noise::amount, 0, 1, UiText{383}, ParamUnit::Percent),  // Amount
                         switch_row(&Noise::color, UiText{464}));  // Coloured grain
}

constexpr auto Outline::fields() {
    return std::tuple{required(&Outline::color, "color"), required(&Outline::width, "width")};
}
// All four colour components start at 1, the upper bound that row() gives for the colour.
inline Outline Outline::defaults(double, double) { return {.color = Color{1, 1, 1, 1}, .width = 4.0}; }
constexpr auto Outline::row() {
    return catalogue_row({35, "Stroke, Outline", UiText{266}, UiText{267}, EffectCategory::Style, true},
                         param_row(&Outline::color, 0, 1, UiText{393}, ParamUnit::Plain),  // Colour
                         param_row(&Outline::width, 0, 200, UiText{463}, ParamUnit::Px));  // Width
}

}  // namespace effects

}  // namespace model
