#pragma once
// The settings of an adjustment layer, decoded from its one adjustment block. Reading
// never fails: a block that cannot be decoded is reported as unsupported with its key.

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "pictures/psd/psd_file.hpp"

namespace psd {

namespace settings {
// Input floor, input ceiling, output floor, output ceiling, gamma × 100.
struct Levels {
    std::vector<std::array<std::uint16_t, 5>> records;
};
struct CurvePoint {
    std::uint8_t input = 0, output = 0;
    bool operator==(const CurvePoint&) const = default;
};
struct ChannelCurve {
    std::uint32_t channel = 0;
    std::vector<CurvePoint> points;
};
struct Curves {
    std::vector<ChannelCurve> curves;  // ascending channel order
};
struct BrightnessContrast {
    std::int32_t brightness = 0, contrast = 0;
    bool legacy = false;
};
// Four range bounds, then hue, saturation, lightness.
using HueRangeValues = std::array<std::int16_t, 7>;
struct HueSaturation {
    bool colorize = false;
    std::array<std::int16_t, 3> colorize_values{};
    std::array<std::int16_t, 3> master{};
    std::array<HueRangeValues, 6> ranges{};  // reds, yellows, greens, cyans, blues, magentas
};
// Cyan-red, magenta-green, yellow-blue per tonal range.
struct ColorBalance {
    std::array<std::int16_t, 3> shadows{}, midtones{}, highlights{};
    bool preserve_luminosity = false;
};
struct Invert {};
struct Threshold {
    std::uint16_t level = 128;  // 1..255
};
struct Posterize {
    std::uint16_t levels = 4;  // 2..255
};
struct Exposure {
    float exposure = 0, offset = 0, gamma = 1;  // always finite
};
struct Vibrance {
    std::int32_t vibrance = 0, saturation = 0;
};
struct BlackWhite {
    std::int32_t reds = 40, yellows = 60, greens = 40, cyans = 60, blues = 20, magentas = 80;
    std::optional<std::array<double, 3>> tint;  // as stored, 0..255
};
struct PhotoFilter {
    std::array<double, 3> color{};  // gamma-encoded sRGB 0..1
    std::int32_t density = 0;  // 0..100
    bool preserve_luminosity = false;
};
// Four source weights and a constant per output channel record.
struct ChannelMixer {
    bool monochrome = false;
    std::vector<std::array<std::int16_t, 5>> records;
};
struct GradientMapStop {
    double location = 0;
    std::array<double, 3> color{};
};
struct GradientMap {
    bool reverse = false;
    std::vector<GradientMapStop> stops;
};
struct Unsupported {};
}  // namespace settings

using AdjustmentSettings =
    std::variant<settings::Levels, settings::Curves, settings::BrightnessContrast, settings::HueSaturation,
                 settings::ColorBalance, settings::Invert, settings::Threshold, settings::Posterize, settings::Exposure,
                 settings::Vibrance, settings::BlackWhite, settings::PhotoFilter, settings::ChannelMixer,
                 settings::GradientMap, settings::Unsupported>;

struct AdjustmentRecord {
    pictures::psd::FourCC key{};
    AdjustmentSettings settings;
};

// The defaults of the six hue/saturation ranges.
extern const std::array<settings::HueRangeValues, 6> kDefaultHueRanges;

// From "CgEd" wherever it sits, else the first adjustment block in file order; nothing
// when the layer has none.
std::optional<AdjustmentRecord> read_adjustment_layer(const std::vector<pictures::psd::TaggedBlock>& blocks);

// The 16 points (i, map[i]) for i = 0, 17, …, 255.
std::vector<settings::CurvePoint> sample_curve_map(pictures::psd::Bytes map);

}  // namespace psd
