#pragma once
// How a layer's colours combine with what lies below it: the composition document stores
// the mode, the raster engine and the compositor blend by it.

#include <cstdint>
#include <string_view>

namespace model {

enum class BlendMode : std::uint8_t {
    PassThrough = 0,
    Normal = 1,
    Dissolve = 2,
    Darken = 3,
    Multiply = 4,
    ColorBurn = 5,
    LinearBurn = 6,
    DarkerColor = 7,
    Lighten = 8,
    Screen = 9,
    ColorDodge = 10,
    LinearDodge = 11,
    LighterColor = 12,
    Overlay = 13,
    SoftLight = 14,
    HardLight = 15,
    VividLight = 16,
    LinearLight = 17,
    PinLight = 18,
    HardMix = 19,
    Difference = 20,
    Exclusion = 21,
    Subtract = 22,
    Divide = 23,
    Hue = 24,
    Saturation = 25,
    Color = 26,
    Luminosity = 27,
};

// The stored word of each mode, in code order.
inline constexpr std::string_view kBlendModeNames[] = {
    "pass-through", "normal",     "dissolve",    "darken",       "multiply",     "color-burn",    "linear-burn",
    "darker-color", "lighten",    "screen",      "color-dodge",  "linear-dodge", "lighter-color", "overlay",
    "soft-light",   "hard-light", "vivid-light", "linear-light", "pin-light",    "hard-mix",      "difference",
    "exclusion",    "subtract",   "divide",      "hue",          "saturation",   "color",         "luminosity"};

}  // namespace model
