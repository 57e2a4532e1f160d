#pragma once
// The kinds of the "Style" group. See model/effect.hpp for how a kind is added.

#include <cstdint>
#include <tuple>

#include "model/animated_types.hpp"
#include "model/effects/catalogue_row.hpp"

namespace model {

namespace effects {

struct Mosaic {
    AnimNumber size;
    bool operator==(const Mosaic&) const = default;

    static constexpr KindNames names{"mosaic", "Mosaic"};
    static constexpr auto fields() { return std::tuple{required(&Mosaic::size, "size")}; }
    static Mosaic defaults(double, double) { return {.size = 20.0}; }
    static constexpr auto row() {
        return catalogue_row(
            {13, "Mosaic, Pixelate", UiText{325}, UiText{326}, EffectCategory::Style, true},
            param_row(&Mosaic::size, 1, 200, UiText{388}, ParamUnit::Px));  // Block size
    }
};

struct Posterize {
    AnimNumber levels;
    bool operator==(const Posterize&) const = default;

    static constexpr KindNames names{"posterize", "Posterize"};
    static constexpr auto fields() { return std::tuple{required(&Posterize::levels, "levels")}; }
    static Posterize defaults(double, double) { return {.levels = 5.0}; }
    static constexpr auto row() {
        return catalogue_row(
            {14, "Posterize", UiText{333}, UiText{334}, EffectCategory::Style, false},
            param_row(&Posterize::levels, 2, 32, UiText{422}, ParamUnit::Plain));  // Tones
    }
};

struct FindEdges {
    AnimNumber amount;
    bool operator==(const FindEdges&) const = default;

    static constexpr KindNames names{"find-edges", "FindEdges"};
    static constexpr auto fields() { return std::tuple{required(&FindEdges::amount, "amount")}; }
    static FindEdges defaults(double, double) { return {.amount = 2.0}; }
    static constexpr auto row() {
        return catalogue_row(
            {15, "Find Edges", UiText{292}, UiText{293}, EffectCategory::Style, false},
            param_row(&FindEdges::amount, 0, 10, UiText{450}, ParamUnit::Plain));  // Strength
    }
};

struct Noise {
    AnimNumber amount;
    bool color = false;
    std::uint32_t seed = 0;
    bool operator==(const Noise&) const = default;

    static constexpr KindNames names{"noise", "Noise"};
    static constexpr auto fields() {
        return std::tuple{
            required(&Noise::amount, "amount"),
            flag(&Noise::color, "color"),
            defaulted(&Noise::seed, "seed", 0u),
        };
    }
    static Noise defaults(double, double) { return {.amount = 0.2}; }
    static constexpr auto row() {
        return catalogue_row(
            {16, "Add Noise, Film Grain", UiText{304}, UiText{305}, EffectCategory::Style, true},
            param_row(&Noise::amount, 0, 1, UiText{383}, ParamUnit::Percent),  // Amount
            switch_row(&Noise::color, UiText{464}));  // Coloured grain
    }
};

struct Outline {
    AnimColor color;
    AnimNumber width;
    bool operator==(const Outline&) const = default;

    static constexpr KindNames names{"outline", "Outline"};
    static constexpr auto fields() {
        return std::tuple{required(&Outline::color, "color"), required(&Outline::width, "width")};
    }
    static Outline defaults(double, double) { return {.color = Color{1, 1, 1, 1}, .width = 4.0}; }
    static constexpr auto row() {
        return catalogue_row(
            {35, "Stroke, Outline", UiText{266}, UiText{267}, EffectCategory::Style, true},
            param_row(&Outline::color, 0, 1, UiText{393}, ParamUnit::Plain),  // Colour
            param_row(&Outline::width, 0, 200, UiText{463}, ParamUnit::Px));  // Width
    }
};

}  // namespace effects

}  // namespace model
