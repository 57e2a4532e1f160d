#pragma once
// The 17 adjustment kinds: what an adjustment layer or a levels or curves effect does
// to straight colour. The kind's code is its index in `Adjustment`.

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace raster_core::adjust {

// (0, 1, 1, 0, 1) is the identity.
struct LevelsRecord {
    float input_black = 0, input_white = 1, gamma = 1, output_black = 0, output_white = 1;
    bool operator==(const LevelsRecord&) const = default;
};

// Record 0 is the master; record k ≥ 1 belongs to colour channel k − 1.
struct Levels {
    std::vector<LevelsRecord> records;
    bool operator==(const Levels&) const = default;
};

struct CurvePoint {
    float x = 0, y = 0;
    bool operator==(const CurvePoint&) const = default;
};

// Curve 0 is the master; curve k ≥ 1 belongs to colour channel k − 1.
struct Curves {
    std::vector<std::vector<CurvePoint>> curves;
    bool operator==(const Curves&) const = default;
};

struct BrightnessContrast {
    float brightness = 0, contrast = 0;
    bool legacy = false;
    bool operator==(const BrightnessContrast&) const = default;
};

// Hues in degrees: rise start a, full start b, full end c, fall end d; shifts in percent
// (hue in degrees).
struct HueBand {
    float a = 0, b = 0, c = 0, d = 0;
    float hue = 0, saturation = 0, lightness = 0;
    bool operator==(const HueBand&) const = default;
};

struct HueSaturation {
    float hue = 0, saturation = 0, lightness = 0;
    std::vector<HueBand> bands;
    bool colorize = false;
    bool operator==(const HueSaturation&) const = default;
};

struct Vibrance {
    float vibrance = 0, saturation = 0;
    bool operator==(const Vibrance&) const = default;
};

// Red, green and blue shifts per tonal range.
struct ColorBalance {
    std::array<float, 3> shadows{}, midtones{}, highlights{};
    bool preserve_luminosity = false;
    bool operator==(const ColorBalance&) const = default;
};

// Weights in percent.
struct BlackWhite {
    float reds = 0, yellows = 0, greens = 0, cyans = 0, blues = 0, magentas = 0;
    std::optional<std::array<float, 3>> tint;
    bool operator==(const BlackWhite&) const = default;
};

struct Exposure {
    float exposure = 0, offset = 0, gamma = 1;
    bool operator==(const Exposure&) const = default;
};

struct Invert {
    bool operator==(const Invert&) const = default;
};

struct Threshold {
    float level = 0.5f;
    bool operator==(const Threshold&) const = default;
};

struct Posterize {
    std::uint32_t levels = 4;
    bool operator==(const Posterize&) const = default;
};

struct MapStop {
    float position = 0, r = 0, g = 0, b = 0;
    bool operator==(const MapStop&) const = default;
};

// Stops are used in list order.
struct GradientMap {
    std::vector<MapStop> stops;
    bool reverse = false;
    bool operator==(const GradientMap&) const = default;
};

struct PhotoFilter {
    std::array<float, 3> color{};
    float density = 0;
    bool preserve_luminosity = false;
    bool operator==(const PhotoFilter&) const = default;
};

// Rows for output red, green and blue, each: from red, from green, from blue, constant
// (percent).
struct ChannelMixer {
    std::array<std::array<float, 4>, 3> rows{{{100, 0, 0, 0}, {0, 100, 0, 0}, {0, 0, 100, 0}}};
    bool monochrome = false;
    bool operator==(const ChannelMixer&) const = default;
};

// Range 0..5: reds, yellows, greens, cyans, blues, magentas; 6 whites; 7 neutrals;
// 8 and above blacks. Amounts −100..100.
struct SelectiveColor {
    std::uint8_t range = 0;
    float cyan = 0, magenta = 0, yellow = 0, black = 0;
    bool operator==(const SelectiveColor&) const = default;
};

struct HueRange {
    float centre = 0, width = 30, hue_shift = 0, saturation = 0, lightness = 0;
    bool operator==(const HueRange&) const = default;
};

// Amounts 0..100.
struct ShadowsHighlights {
    float shadows = 0, highlights = 0;
    bool operator==(const ShadowsHighlights&) const = default;
};

}  // namespace raster_core::adjust

namespace raster_core {

using Adjustment =
    std::variant<adjust::Levels, adjust::Curves, adjust::BrightnessContrast, adjust::HueSaturation, adjust::Vibrance,
                 adjust::ColorBalance, adjust::BlackWhite, adjust::Exposure, adjust::Invert, adjust::Threshold,
                 adjust::Posterize, adjust::GradientMap, adjust::PhotoFilter, adjust::ChannelMixer,
                 adjust::SelectiveColor, adjust::HueRange, adjust::ShadowsHighlights>;

// The pixels of border that shadows/highlights reads around the pixels it changes.
inline constexpr std::int32_t kShadowsHighlightsMargin = 91;

}  // namespace raster_core
