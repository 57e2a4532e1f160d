// Photoshop's adjustment block formats, and the program's own "plaj" for the kinds that
// have none.

#include "psd/adjustment_blocks.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "pictures/psd/big_endian.hpp"
#include "pictures/psd/unicode_string.hpp"
#include "platform/overloaded.hpp"
#include "platform/saturate.hpp"
#include "psd/adjustment_settings.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

namespace adj = raster_core::adjust;

// std::clamp would pass NaN on, and converting that to an integer is undefined, so it becomes 0
// first.
float clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

std::int64_t clamp_to(std::int64_t v, std::int64_t lo, std::int64_t hi) { return std::clamp(v, lo, hi); }
// Saturates after rounding: 40000 becomes 32767 instead of wrapping to a negative number.
std::int16_t i16(double v) { return std::int16_t(clamp_to(nearest(v), INT16_MIN, INT16_MAX)); }
std::int32_t i32(double v) { return std::int32_t(clamp_to(nearest(v), INT32_MIN, INT32_MAX)); }
// nearest(clamp(v, 0, 1) × scale).
std::uint16_t unit(float v, double scale) { return std::uint16_t(nearest(clamp01(v) * scale)); }

// The cast keeps the two's complement bits, so -1 is written as FF FF.
void s16(Buffer& b, std::int16_t v) { push_u16(b, std::uint16_t(v)); }
// The float's own bit pattern, big endian, with no rounding or clamping.
void f32(Buffer& b, float v) { push_u32_be(b, std::bit_cast<std::uint32_t>(v)); }

DescriptorValue integer(std::int32_t v) { return DescriptorValue{value::Integer{v}}; }
DescriptorValue boolean(bool v) { return DescriptorValue{value::Bool{v}}; }
DescriptorValue real(double v) { return DescriptorValue{value::Double{v}}; }

// Items are written in the order given. The list is taken by value so that each value can be moved
// out of it.
Descriptor descriptor(std::string_view class_id, std::vector<std::pair<std::string_view, DescriptorValue>> items) {
    Descriptor d;
    d.class_id = byte_string(class_id);
    for (auto& [key, v] : items) d.items.emplace_back(byte_string(key), std::move(v));
    return d;
}

// The array type admits just four characters and their terminator, so a key of another length does
// not compile.
ExtraBlock block(const char (&key)[5], Buffer data) { return ExtraBlock{fourcc(key), std::move(data)}; }

// Writes 29 records whatever the adjustment holds, since the block has a fixed size: 2 bytes and
// 29 times 10 make 292. Records beyond the 29th are dropped.
std::vector<ExtraBlock> levels(const adj::Levels& a) {
    Buffer b;
    push_u16(b, 2);
    for (std::size_t k = 0; k < 29; ++k) {
        if (k < a.records.size()) {
            const auto& r = a.records[k];
            for (const float v : {r.input_black, r.input_white, r.output_black, r.output_white}) {
                push_u16(b, unit(v, 255));
            }
            // Gamma is stored in hundredths, so the limits give 10 to 999 and a gamma of 1 gives
            // 100. NaN takes the lower limit.
            const float gamma = std::isnan(r.gamma) ? 0.1f : std::clamp(r.gamma, 0.1f, 9.99f);
            push_u16(b, std::uint16_t(nearest(double(gamma) * 100)));
        } else {
            // The neutral record for places the adjustment does not fill: full input and output
            // ranges and a gamma of 1.
            for (const int v : {0, 255, 0, 255, 100}) push_u16(b, std::uint16_t(v));
        }
    }
    return {block("levl", std::move(b))};
}

// Bit k of the mask tells a reader that curve k follows, so the curves written below must match
// the mask exactly, in rising order. With usable curves at 0 and 2 the mask is 5.
std::vector<ExtraBlock> curves(const adj::Curves& a) {
    // The braces make one byte of value 0, which comes before the 16-bit word.
    Buffer b{0};
    push_u16(b, 1);
    std::uint32_t mask = 0;
    // Stopping at 32 keeps the shift within the mask's width.
    for (std::size_t k = 0; k < a.curves.size() && k < 32; ++k) {
        // A curve of fewer than two points is left out altogether.
        if (a.curves[k].size() >= 2) mask |= 1u << k;
    }
    push_u32_be(b, mask);
    for (std::size_t k = 0; k < 32; ++k) {
        if ((mask >> k & 1u) == 0) continue;
        const auto& points = a.curves[k];
        // The count is 16 bits wide; the loop below stops at the same limit so that count and
        // points agree.
        push_u16(b, std::uint16_t(std::min<std::size_t>(points.size(), 65535)));
        for (std::size_t p = 0; p < points.size() && p < 65535; ++p) {
            // Output comes before input: a point with x 0 and y 1 is written as 255, 0.
            push_u16(b, unit(points[p].y, 255));
            push_u16(b, unit(points[p].x, 255));
        }
    }
    return {block("curv", std::move(b))};
}

// Gives two blocks, the short "brit" and the descriptor "CgEd", both from the same rounded values
// so that they agree. Only the descriptor carries the legacy flag.
std::vector<ExtraBlock> brightness_contrast(const adj::BrightnessContrast& a) {
    const std::int32_t brightness = i32(a.brightness), contrast = i32(a.contrast);
    Buffer b;
    push_u16(b, std::uint16_t(brightness));
    push_u16(b, std::uint16_t(contrast));
    push_u16(b, 127);
    b.push_back(0);
    b.push_back(0);
    const Descriptor d = descriptor("null", {{"Vrsn", integer(1)},
                                             {"Brgh", integer(brightness)},
                                             {"Cntr", integer(contrast)},
                                             {"means", integer(127)},
                                             {"Lab ", boolean(false)},
                                             {"useLegacy", boolean(a.legacy)},
                                             {"Auto", boolean(false)}});
    return {block("brit", std::move(b)), block("CgEd", write_versioned_descriptor(d))};
}

std::vector<ExtraBlock> hue_saturation(const adj::HueSaturation& a) {
    Buffer b;
    push_u16(b, 2);
    b.push_back(a.colorize ? 1 : 0);
    b.push_back(0);
    // The block has one triple for colorize and one for the master shift. The adjustment's values
    // go to the triple in use, and the other gets fixed neutral values.
    const std::array<std::int16_t, 3> own{i16(a.hue), i16(a.saturation), i16(a.lightness)};
    const std::array<std::int16_t, 3> colorize = a.colorize ? own : std::array<std::int16_t, 3>{0, 25, 0};
    const std::array<std::int16_t, 3> master = a.colorize ? std::array<std::int16_t, 3>{0, 0, 0} : own;
    for (const auto v : colorize) s16(b, v);
    for (const auto v : master) s16(b, v);
    // A copy of the defaults, so bands that the adjustment lacks keep their usual limits.
    auto ranges = kDefaultHueRanges;
    for (std::size_t k = 0; k < a.bands.size() && k < 6; ++k) {
        const auto& band = a.bands[k];
        std::size_t at = 0;
        for (const float limit : {band.a, band.b, band.c, band.d}) {
            // Wraps an angle into 0 to 359, negatives too: -30 % 360 stays -30, and adding 360
            // gives 330. The second remainder brings 360 back to 0.
            const std::int64_t degrees = (nearest(limit) % 360 + 360) % 360;
            ranges[k][at++] = std::int16_t(degrees);
        }
        // Places 0 to 3 hold the band's limits, 4 to 6 its shifts; the loop below writes them in
        // this order.
        ranges[k][4] = i16(band.hue);
        ranges[k][5] = i16(band.saturation);
        ranges[k][6] = i16(band.lightness);
    }
    for (const auto& range : ranges) {
        for (const auto v : range) s16(b, v);
    }
    return {block("hue2", std::move(b))};
}

std::vector<ExtraBlock> color_balance(const adj::ColorBalance& a) {
    Buffer b;
    // The order of the three ranges is part of the format, as nothing in the block names them.
    for (const auto* range : {&a.shadows, &a.midtones, &a.highlights}) {
        for (const float v : *range) s16(b, i16(v));
    }
    b.push_back(a.preserve_luminosity ? 1 : 0);
    b.push_back(0);
    return {block("blnc", std::move(b))};
}

std::vector<ExtraBlock> black_white(const adj::BlackWhite& a) {
    // A tint colour is written even when there is none; "useTint" then tells a reader to ignore
    // it. Components are scaled to 0 to 255 but stay doubles, so nothing is rounded.
    const std::array<double, 3> tint =
        a.tint ? std::array<double, 3>{(*a.tint)[0] * 255.0, (*a.tint)[1] * 255.0, (*a.tint)[2] * 255.0}
               : std::array<double, 3>{225, 211, 179};
    const Descriptor color =
        descriptor("RGBC", {{"Rd  ", real(tint[0])}, {"Grn ", real(tint[1])}, {"Bl  ", real(tint[2])}});
    const Descriptor d = descriptor("null", {{"Rd  ", integer(i32(a.reds))},
                                             {"Yllw", integer(i32(a.yellows))},
                                             {"Grn ", integer(i32(a.greens))},
                                             {"Cyn ", integer(i32(a.cyans))},
                                             {"Bl  ", integer(i32(a.blues))},
                                             {"Mgnt", integer(i32(a.magentas))},
                                             {"useTint", boolean(a.tint.has_value())},
                                             {"tintColor", DescriptorValue{platform::Box<Descriptor>(color)}},
                                             {"bwPresetKind", integer(1)}});
    return {block("blwh", write_versioned_descriptor(d))};
}

std::vector<ExtraBlock> gradient_map(const adj::GradientMap& a) {
    Buffer b;
    push_u16(b, 1);
    b.push_back(a.reverse ? 1 : 0);
    b.push_back(0);
    write_unicode_string(b, "Custom");
    // Capped to what the 16-bit count can hold; the loop uses the capped number too.
    const std::size_t stops = std::min<std::size_t>(a.stops.size(), 65535);
    push_u16(b, std::uint16_t(stops));
    for (std::size_t s = 0; s < stops; ++s) {
        const auto& stop = a.stops[s];
        // Positions from 0 to 1 become 0 to 4096, so a stop in the middle lands on 2048.
        push_u32_be(b, unit(stop.position, 4096));
        push_u32_be(b, 50);
        push_u16(b, 0);
        for (const float v : {stop.r, stop.g, stop.b}) push_u16(b, unit(v, 65535));
        push_u16(b, 0);
        push_u16(b, 0);
    }
    push_u16(b, 2);
    // The second list of stops is fixed: one at each end of the scale that the colour positions
    // use.
    for (const std::uint32_t location : {0u, 4096u}) {
        push_u32_be(b, location);
        push_u32_be(b, 50);
        push_u16(b, 255);
    }
    // From here on the block is the same for every gradient map.
    for (const int v : {2, 4096, 32, 0}) push_u16(b, std::uint16_t(v));
    push_u32_be(b, 0);
    push_u16(b, 0);
    push_u16(b, 0);
    push_u32_be(b, 2048);
    for (int k = 0; k < 10; ++k) push_u16(b, 0);
    return {block("grdm", std::move(b))};
}

std::vector<ExtraBlock> photo_filter(const adj::PhotoFilter& a) {
    Buffer b;
    push_u16(b, 2);
    push_u16(b, 0);
    for (const float v : a.color) push_u16(b, unit(v, 65535));
    push_u16(b, 0);
    // Density is stored in hundredths: 0.25 gives 25.
    push_u32_be(b, std::uint32_t(i32(double(a.density) * 100)));
    b.push_back(a.preserve_luminosity ? 1 : 0);
    b.push_back(0);
    return {block("phfl", std::move(b))};
}

std::vector<ExtraBlock> channel_mixer(const adj::ChannelMixer& a) {
    Buffer b;
    push_u16(b, 1);
    push_u16(b, a.monochrome ? 1 : 0);
    for (const auto& row : a.rows) {
        // A zero fills the fourth place, so row[3] is written fifth: {100, 0, 0, 5} becomes 100,
        // 0, 0, 0, 5.
        for (std::size_t k = 0; k < 3; ++k) s16(b, i16(row[k]));
        s16(b, 0);
        s16(b, i16(row[3]));
    }
    return {block("mixr", std::move(b))};
}

// A byte of 1, the kind, the range byte if there is one, then the floats. No count is stored, so a
// reader must know from the kind what follows; changing a kind's values or their order changes the
// format.
ExtraBlock own_block(std::uint8_t kind, std::initializer_list<float> values, std::optional<std::uint8_t> range) {
    Buffer b{1, kind};
    if (range) b.push_back(*range);
    for (const float v : values) f32(b, v);
    return block("plaj", std::move(b));
}

}  // namespace

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. Values too large for 64 bits
// saturate, which lets the helpers above clamp the result as an integer.
std::int64_t nearest(double x) { return platform::saturate_i64(std::round(x)); }

// Picks the writer by the kind held in the variant. Each kind needs its own lambda here; a kind
// added to the variant without one stops the build.
std::vector<ExtraBlock> adjustment_blocks(const raster_core::Adjustment& adjustment) {
    return std::visit(
        platform::Overloaded{
            [](const adj::Levels& a) { return levels(a); },
            [](const adj::Curves& a) { return curves(a); },
            [](const adj::BrightnessContrast& a) { return brightness_contrast(a); },
            [](const adj::HueSaturation& a) { return hue_saturation(a); },
            [](const adj::Vibrance& a) {
                const Descriptor d =
                    descriptor("null", {{"vibrance", integer(i32(a.vibrance))}, {"Strt", integer(i32(a.saturation))}});
                return std::vector<ExtraBlock>{block("vibA", write_versioned_descriptor(d))};
            },
            [](const adj::ColorBalance& a) { return color_balance(a); },
            [](const adj::BlackWhite& a) { return black_white(a); },
            [](const adj::Exposure& a) {
                Buffer b;
                push_u16(b, 1);
                // Stored as floats exactly as given, in this order; no limits are applied.
                for (const float v : {a.exposure, a.offset, a.gamma}) f32(b, v);
                return std::vector<ExtraBlock>{block("expA", std::move(b))};
            },
            [](const adj::Invert&) { return std::vector<ExtraBlock>{block("nvrt", {})}; },
            [](const adj::Threshold& a) {
                Buffer b;
                // The lowest threshold written is 1, so a level of 0 or NaN gives 1 and a level of
                // 1 gives 255.
                push_u16(b, std::max<std::uint16_t>(1, unit(a.level, 255)));
                push_u16(b, 0);
                return std::vector<ExtraBlock>{block("thrs", std::move(b))};
            },
            [](const adj::Posterize& a) {
                Buffer b;
                // Fewer than two levels become 2, more than 255 become 255.
                push_u16(b, std::uint16_t(std::clamp<std::uint32_t>(a.levels, 2, 255)));
                push_u16(b, 0);
                return std::vector<ExtraBlock>{block("post", std::move(b))};
            },
            [](const adj::GradientMap& a) { return gradient_map(a); },
            [](const adj::PhotoFilter& a) { return photo_filter(a); },
            [](const adj::ChannelMixer& a) { return channel_mixer(a); },
            [](const adj::SelectiveColor& a) {
                // The kind numbers 1, 2 and 3 tell the "plaj" blocks apart, so each must stay
                // unique and keep its meaning. Only this kind carries a range byte.
                return std::vector<ExtraBlock>{own_block(1, {a.cyan, a.magenta, a.yellow, a.black}, a.range)};
            },
            [](const adj::HueRange& a) {
                return std::vector<ExtraBlock>{
                    own_block(2, {a.centre, a.width, a.hue_shift, a.saturation, a.lightness}, std::nullopt)};
            },
            [](const adj::ShadowsHighlights& a) {
                return std::vector<ExtraBlock>{own_block(3, {a.shadows, a.highlights}, std::nullopt)};
            },
        },
        adjustment);
}

}  // namespace psd
