/*
 * Turns adjustment settings read from layer blocks into the raster engine's values, mostly by
 * moving fields and changing units. plaj_adjustment decodes its block straight from bytes and
 * brings the numbers into range, while to_raster_adjustment picks a conversion by the kind of
 * settings and does not clamp. Nothing is kept between calls, and an empty result leaves it to the
 * caller to find other content for the layer.
 */
#include "tree/adjustment_conversion.hpp"

#include <algorithm>
#include <cmath>

#include "pictures/psd/sample_decode.hpp"
#include "platform/overloaded.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

namespace adj = raster_core::adjust;

// Reads count big-endian floats starting at byte from. Testing the start first keeps the unsigned
// subtraction from wrapping, and extra bytes at the end are ignored: four floats from byte 3 need
// at least 19 bytes.
std::optional<std::vector<float>> plaj_values(Bytes data, std::size_t from, std::size_t count) {
    if (data.size() < from || data.size() - from < count * 4) return std::nullopt;
    std::vector<float> v(count);
    for (std::size_t i = 0; i < count; ++i) v[i] = finite_or_zero(load_be_f32(data.data() + from + 4 * i));
    return v;
}

float div255(double v) { return float(v / 255); }

adj::Levels levels(const settings::Levels& s) {
    adj::Levels out;
    for (std::size_t i = 0; i < s.records.size() && i < 5; ++i) {
        const auto& r = s.records[i];
        const auto sv = [&](std::size_t k) { return double(std::int16_t(r[k])); };
        // The fifth number moves to third place and is divided by 100, so 100 becomes 1. The
        // others are divided by 255 and may be negative, since sv takes 16 bits as signed: 65535
        // counts as -1.
        out.records.push_back({div255(sv(0)), div255(sv(1)), float(sv(4) / 100), div255(sv(2)), div255(sv(3))});
    }
    return out;
}

// Slot 0 starts as the straight line, and slots skipped on the way to a higher channel stay
// without points. A curve for channel 2 alone gives a line, an empty curve and the given points.
adj::Curves curves(const settings::Curves& s) {
    adj::Curves out;
    out.curves.push_back({{0, 0}, {1, 1}});
    for (const settings::ChannelCurve& c : s.curves) {
        if (c.channel > 4) continue;
        while (out.curves.size() <= c.channel) out.curves.emplace_back();
        auto& points = out.curves[c.channel];
        // Removes the starting line of slot 0, or the points of an earlier curve for the same
        // channel, so the last one wins.
        points.clear();
        for (const settings::CurvePoint& p : c.points) points.push_back({div255(p.input), div255(p.output)});
    }
    return out;
}

adj::HueSaturation hue_saturation(const settings::HueSaturation& s) {
    adj::HueSaturation out;
    out.colorize = s.colorize;
    const auto& t = s.colorize ? s.colorize_values : s.master;
    out.hue = t[0], out.saturation = t[1], out.lightness = t[2];
    // Ranges equal to the defaults give no bands; otherwise each range is copied, seven numbers
    // apiece.
    if (s.ranges != kDefaultHueRanges) {
        for (const auto& r : s.ranges) {
            out.bands.push_back(
                {float(r[0]), float(r[1]), float(r[2]), float(r[3]), float(r[4]), float(r[5]), float(r[6])});
        }
    }
    return out;
}

std::array<float, 3> floats(const std::array<std::int16_t, 3>& v) { return {float(v[0]), float(v[1]), float(v[2])}; }

adj::ChannelMixer channel_mixer(const settings::ChannelMixer& s) {
    adj::ChannelMixer out;
    out.monochrome = s.monochrome;
    for (std::size_t i = 0; i < 3 && i < s.records.size(); ++i) {
        const auto& r = s.records[i];
        // The fourth number of the record is skipped and the fifth takes its place: 40, 40, 20, 0,
        // 5 becomes 40, 40, 20, 5.
        out.rows[i] = {float(r[0]), float(r[1]), float(r[2]), float(r[4])};
    }
    return out;
}

}  // namespace

// Byte 0 is the version and byte 1 the type. Type 1 has one more byte before its floats, so they
// start at 3 there and at 2 in the others.
std::optional<raster_core::Adjustment> plaj_adjustment(Bytes data) {
    if (data.size() < 2 || data[0] != 1) return std::nullopt;
    switch (data[1]) {
        case 1: {
            if (data.size() < 3) return std::nullopt;
            const auto v = plaj_values(data, 3, 4);
            if (!v) return std::nullopt;
            const auto amount = [&](std::size_t i) { return std::clamp((*v)[i], -100.0f, 100.0f); };
            return adj::SelectiveColor{std::min<std::uint8_t>(data[2], 8), amount(0), amount(1), amount(2), amount(3)};
        }
        case 2: {
            const auto v = plaj_values(data, 2, 5);
            if (!v) return std::nullopt;
            // The remainder keeps the sign of its input, so -30 needs a full turn added to become
            // 330, while 725 gives 5 at once. The hue wraps where the other four numbers are
            // clamped.
            float hue = std::fmod((*v)[0], 360.0f);
            if (hue < 0) hue += 360;
            return adj::HueRange{hue, std::clamp((*v)[1], 5.0f, 180.0f), std::clamp((*v)[2], -180.0f, 180.0f),
                                 std::clamp((*v)[3], -100.0f, 100.0f), std::clamp((*v)[4], -100.0f, 100.0f)};
        }
        case 3: {
            const auto v = plaj_values(data, 2, 2);
            if (!v) return std::nullopt;
            return adj::ShadowsHighlights{std::clamp((*v)[0], 0.0f, 100.0f), std::clamp((*v)[1], 0.0f, 100.0f)};
        }
        default: return std::nullopt;
    }
}

std::optional<raster_core::Adjustment> to_raster_adjustment(const AdjustmentSettings& settings) {
    using R = std::optional<raster_core::Adjustment>;
    return std::visit(
        platform::Overloaded{
            [](const settings::Levels& s) -> R { return levels(s); },
            [](const settings::Curves& s) -> R { return curves(s); },
            [](const settings::BrightnessContrast& s) -> R {
                return adj::BrightnessContrast{float(s.brightness), float(s.contrast), s.legacy};
            },
            [](const settings::HueSaturation& s) -> R { return hue_saturation(s); },
            [](const settings::ColorBalance& s) -> R {
                return adj::ColorBalance{floats(s.shadows), floats(s.midtones), floats(s.highlights),
                                         s.preserve_luminosity};
            },
            [](const settings::Invert&) -> R { return adj::Invert{}; },
            [](const settings::Threshold& s) -> R { return adj::Threshold{div255(s.level)}; },
            [](const settings::Posterize& s) -> R { return adj::Posterize{s.levels}; },
            [](const settings::Exposure& s) -> R {
                return adj::Exposure{s.exposure, s.offset, s.gamma};
            },
            [](const settings::Vibrance& s) -> R {
                return adj::Vibrance{float(s.vibrance), float(s.saturation)};
            },
            [](const settings::BlackWhite& s) -> R {
                adj::BlackWhite out{float(s.reds),  float(s.yellows),  float(s.greens), float(s.cyans),
                                    float(s.blues), float(s.magentas), std::nullopt};
                if (s.tint)
                    out.tint = std::array<float, 3>{div255((*s.tint)[0]), div255((*s.tint)[1]), div255((*s.tint)[2])};
                return out;
            },
            [](const settings::PhotoFilter& s) -> R {
                // Density is a percentage here, so 25 becomes 0.25; the color numbers keep their
                // scale.
                return adj::PhotoFilter{{float(s.color[0]), float(s.color[1]), float(s.color[2])},
                                        float(s.density) / 100.0f,
                                        s.preserve_luminosity};
            },
            [](const settings::ChannelMixer& s) -> R { return channel_mixer(s); },
            [](const settings::GradientMap& s) -> R {
                adj::GradientMap out;
                out.reverse = s.reverse;
                for (const auto& stop : s.stops) {
                    out.stops.push_back(
                        {float(stop.location), float(stop.color[0]), float(stop.color[1]), float(stop.color[2])});
                }
                return out;
            },
            [](const settings::Unsupported&) -> R { return std::nullopt; },
        },
        settings);
}

}  // namespace psd
