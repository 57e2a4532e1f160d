/*
 * Decodes the block that holds an adjustment layer's parameters into a typed settings value.
 * read_adjustment_layer chooses the block, decode picks a reader by its key, and the reader either
 * walks the payload through one ByteCursor or looks values up in a versioned descriptor. Cursor
 * reads must follow the payload's order, so even unused fields are read to reach the next one. A
 * failed read drops what the reader had gathered, while the layer still gets a record with its
 * key.
 */
#include "psd/adjustment_settings.hpp"

#include <algorithm>
#include <cmath>

#include "pictures/psd/descriptor.hpp"
#include "pictures/psd/try.hpp"
#include "pictures/psd/unicode_string.hpp"
#include "psd/descriptor_color.hpp"

namespace psd {

using namespace pictures::psd;

// Each row holds four hue angles in degrees and three adjustments of 0. A row is the one before it
// moved on by 60, modulo 360, which is why the first wraps: 315, 345, then 15, 45.
const std::array<settings::HueRangeValues, 6> kDefaultHueRanges{{
    {315, 345, 15, 45, 0, 0, 0},
    {15, 45, 75, 105, 0, 0, 0},
    {75, 105, 135, 165, 0, 0, 0},
    {135, 165, 195, 225, 0, 0, 0},
    {195, 225, 255, 285, 0, 0, 0},
    {255, 285, 315, 345, 0, 0, 0},
}};

namespace {

// A key listed here makes a layer an adjustment layer even where decode has no reader for it, as
// with "selc". "CgEd" is left out because read_adjustment_layer looks for it first.
constexpr std::array<FourCC, 17> kAdjustmentKeys{
    fourcc("brit"), fourcc("levl"), fourcc("curv"), fourcc("hue "), fourcc("hue2"), fourcc("blnc"),
    fourcc("nvrt"), fourcc("post"), fourcc("thrs"), fourcc("grdm"), fourcc("selc"), fourcc("mixr"),
    fourcc("blwh"), fourcc("phfl"), fourcc("expA"), fourcc("vibA"), fourcc("clrL"),
};

using Settings = Result<AdjustmentSettings>;
// Any failure below becomes an unsupported adjustment; its text is not kept.
tl::unexpected<pictures::PictureError> unreadable() { return damaged("unreadable adjustment"); }

// Takes whole 10-byte records while they last, so running out of data ends the list and is no
// error: 25 bytes give two records and leave 5 unread.
Result<std::vector<std::array<std::uint16_t, 5>>> records_of_five(ByteCursor& c, std::size_t most) {
    std::vector<std::array<std::uint16_t, 5>> out;
    while (c.remaining() >= 10 && out.size() < most) {
        std::array<std::uint16_t, 5> r{};
        for (auto& v : r) {
            PSD_TRY(x, c.u16());
            v = x;
        }
        out.push_back(r);
    }
    return out;
}

Settings levels(ByteCursor& c) {
    PSD_CHECK(c.u16());
    PSD_TRY(records, records_of_five(c, 29));
    return settings::Levels{std::move(records)};
}

Settings curves(ByteCursor& c) {
    PSD_TRY(map_flag, c.u8());
    PSD_CHECK(c.u16());
    PSD_TRY(bitmap, c.u32());
    settings::Curves out;
    // Bit n set means that a curve for channel n follows, lowest bit first; a bitmap of 5 gives
    // channels 0 and 2.
    for (std::uint32_t bit = 0; bit < 32; ++bit) {
        if (!(bitmap & (1u << bit))) continue;
        settings::ChannelCurve curve{bit, {}};
        if (map_flag != 0) {
            PSD_TRY(map, c.slice(256));
            curve.points = sample_curve_map(map);
        } else {
            PSD_TRY(count, c.u16());
            if (count < 2 || count > 64) return unreadable();
            for (std::uint16_t i = 0; i < count; ++i) {
                // The payload stores output before input, the reverse of the order pushed below.
                // Clamping comes before the narrowing cast, so 300 becomes 255 and does not wrap
                // to 44.
                PSD_TRY(output, c.i16());
                PSD_TRY(input, c.i16());
                const auto clamp = [](std::int16_t v) { return std::uint8_t(std::clamp<int>(v, 0, 255)); };
                curve.points.push_back({clamp(input), clamp(output)});
            }
        }
        out.curves.push_back(std::move(curve));
    }
    return out;
}

Settings brightness_legacy(ByteCursor& c) {
    PSD_TRY(brightness, c.i16());
    PSD_TRY(contrast, c.i16());
    return settings::BrightnessContrast{brightness, contrast, true};
}

std::int32_t integer_or(const Descriptor& d, const char* key, std::int32_t fallback) {
    const auto n = number_by_key(d, key);
    return n ? integer_from_number(*n) : fallback;
}

Settings brightness_descriptor(Bytes data) {
    PSD_TRY(d, read_versioned_descriptor(data));
    return settings::BrightnessContrast{integer_or(d, "Brgh", 0), integer_or(d, "Cntr", 0),
                                        bool_by_key(d, "useLegacy").value_or(false)};
}

Settings hue_saturation(ByteCursor& c) {
    PSD_CHECK(c.u16());
    PSD_TRY(colorize, c.u8());
    PSD_CHECK(c.u8());
    settings::HueSaturation out;
    out.colorize = colorize != 0;
    for (auto* triple : {&out.colorize_values, &out.master}) {
        for (auto& v : *triple) {
            PSD_TRY(x, c.i16());
            v = x;
        }
    }
    out.ranges = kDefaultHueRanges;
    // 84 bytes are six ranges of seven 16-bit values. Testing for all of them first makes the
    // unchecked dereference below valid, and a shorter tail keeps the six defaults with no mix of
    // stored and default values.
    if (c.remaining() >= 84) {
        for (auto& range : out.ranges) {
            for (auto& v : range) v = *c.i16();
        }
    }
    return out;
}

Settings color_balance(ByteCursor& c) {
    settings::ColorBalance out;
    for (auto* range : {&out.shadows, &out.midtones, &out.highlights}) {
        for (auto& v : *range) {
            PSD_TRY(x, c.i16());
            v = x;
        }
    }
    // Not wrapped in PSD_TRY: a payload that ends after the nine values is accepted and reads as
    // false.
    const auto flag = c.u8();
    out.preserve_luminosity = flag && *flag != 0;
    return out;
}

Settings exposure(ByteCursor& c) {
    PSD_CHECK(c.u16());
    PSD_TRY(e, c.f32());
    PSD_TRY(o, c.f32());
    PSD_TRY(g, c.f32());
    // A NaN or infinity is replaced by a neutral value, which is 1 for the last field and 0 for
    // the others.
    return settings::Exposure{std::isfinite(e) ? e : 0, std::isfinite(o) ? o : 0, std::isfinite(g) ? g : 1};
}

Settings vibrance(Bytes data) {
    PSD_TRY(d, read_versioned_descriptor(data));
    return settings::Vibrance{integer_or(d, "vibrance", 0), integer_or(d, "Strt", 0)};
}

Settings black_white(Bytes data) {
    PSD_TRY(d, read_versioned_descriptor(data));
    settings::BlackWhite out;
    out.reds = integer_or(d, "Rd  ", 40);
    out.yellows = integer_or(d, "Yllw", 60);
    out.greens = integer_or(d, "Grn ", 40);
    out.cyans = integer_or(d, "Cyn ", 60);
    out.blues = integer_or(d, "Bl  ", 20);
    out.magentas = integer_or(d, "Mgnt", 80);
    if (bool_by_key(d, "useTint") == true) {
        if (const Descriptor* tint = descriptor_by_key(d, "tintColor")) out.tint = descriptor_rgb(*tint);
    }
    return out;
}

// A colour record of colour space and four components; only RGB is read.
Result<std::array<double, 3>> rgb_record(ByteCursor& c) {
    PSD_TRY(space, c.u16());
    std::array<std::uint16_t, 4> v{};
    // All four components are consumed although the fourth is unused, which leaves the cursor on
    // the caller's next field.
    for (auto& x : v) {
        PSD_TRY(y, c.u16());
        x = y;
    }
    if (space != 0) return unreadable();
    return std::array<double, 3>{v[0] / 65535.0, v[1] / 65535.0, v[2] / 65535.0};
}

Settings photo_filter(ByteCursor& c) {
    PSD_TRY(version, c.u16());
    settings::PhotoFilter out;
    // The version decides the size of the colour: three 32-bit values in hundredths (5000 is 50)
    // or a 10-byte record. Density sits right behind it, so a wrong branch would misread that too.
    if (version == 3) {
        PSD_TRY(l, c.i32());
        PSD_TRY(a, c.i32());
        PSD_TRY(b, c.i32());
        out.color = lab_to_srgb(l / 100.0, a / 100.0, b / 100.0);
    } else {
        PSD_TRY(rgb, rgb_record(c));
        out.color = rgb;
    }
    PSD_TRY(density, c.i32());
    PSD_TRY(preserve, c.u8());
    out.density = std::clamp(density, 0, 100);
    out.preserve_luminosity = preserve != 0;
    return out;
}

Settings channel_mixer(ByteCursor& c) {
    PSD_CHECK(c.u16());
    PSD_TRY(monochrome, c.u16());
    settings::ChannelMixer out;
    out.monochrome = monochrome != 0;
    PSD_TRY(records, records_of_five(c, 4));
    for (const auto& r : records) {
        std::array<std::int16_t, 5> s{};
        // The shared reader yields unsigned values; the cast restores the sign, so 65436 becomes
        // -100.
        for (std::size_t i = 0; i < 5; ++i) s[i] = std::int16_t(r[i]);
        out.records.push_back(s);
    }
    return out;
}

Settings gradient_map(ByteCursor& c) {
    PSD_CHECK(c.u16());
    PSD_TRY(reverse, c.u8());
    PSD_CHECK(c.u8());
    PSD_CHECK(read_unicode_string(c, 4096));
    PSD_TRY(count, c.u16());
    if (count > 256) return unreadable();
    settings::GradientMap out;
    out.reverse = reverse != 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        PSD_TRY(location, c.u32());
        PSD_CHECK(c.u32());
        PSD_TRY(rgb, rgb_record(c));
        PSD_CHECK(c.u16());
        // Locations above 4096 count as the end: 2048 gives 0.5 and 5000 gives 1. Stops keep the
        // payload's order and are not sorted.
        out.stops.push_back({std::min<std::uint32_t>(location, 4096) / 4096.0, rgb});
    }
    return out;
}

Settings decode(const TaggedBlock& block) {
    ByteCursor c(block.data);
    const FourCC& k = block.key;
    if (k == fourcc("levl")) return levels(c);
    if (k == fourcc("curv")) return curves(c);
    if (k == fourcc("brit")) return brightness_legacy(c);
    if (k == fourcc("CgEd")) return brightness_descriptor(block.data);
    if (k == fourcc("hue2")) return hue_saturation(c);
    if (k == fourcc("blnc")) return color_balance(c);
    if (k == fourcc("nvrt")) return settings::Invert{};
    if (k == fourcc("thrs")) {
        PSD_TRY(level, c.u16());
        return settings::Threshold{std::clamp<std::uint16_t>(level, 1, 255)};
    }
    if (k == fourcc("post")) {
        PSD_TRY(levels_count, c.u16());
        return settings::Posterize{std::clamp<std::uint16_t>(levels_count, 2, 255)};
    }
    if (k == fourcc("expA")) return exposure(c);
    if (k == fourcc("vibA")) return vibrance(block.data);
    if (k == fourcc("blwh")) return black_white(block.data);
    if (k == fourcc("phfl")) return photo_filter(c);
    if (k == fourcc("mixr")) return channel_mixer(c);
    if (k == fourcc("grdm")) return gradient_map(c);
    return settings::Unsupported{};  // "hue ", "selc" and "clrL"
}

}  // namespace

std::vector<settings::CurvePoint> sample_curve_map(Bytes map) {
    std::vector<settings::CurvePoint> points;
    // 255 is 15 times 17, so a step of 17 reaches both ends of a full map in 16 points. A shorter
    // map gives fewer: 100 bytes end at index 85, after six.
    for (std::size_t i = 0; i < 256 && i < map.size(); i += 17) points.push_back({std::uint8_t(i), map[i]});
    return points;
}

std::optional<AdjustmentRecord> read_adjustment_layer(const std::vector<TaggedBlock>& blocks) {
    const TaggedBlock* chosen = find_block(blocks, fourcc("CgEd"));
    if (!chosen) {
        // Without "CgEd" the first listed key in block order wins. No match gives nullopt, which
        // differs from a record that holds Unsupported.
        const auto it = std::find_if(blocks.begin(), blocks.end(), [](const TaggedBlock& b) {
            return std::find(kAdjustmentKeys.begin(), kAdjustmentKeys.end(), b.key) != kAdjustmentKeys.end();
        });
        if (it == blocks.end()) return std::nullopt;
        chosen = &*it;
    }
    auto decoded = decode(*chosen);
    return AdjustmentRecord{chosen->key, decoded ? std::move(*decoded) : settings::Unsupported{}};
}

}  // namespace psd
