/*
 * Checks the readers and writers of descriptor colours, gradients, type text, adjustment settings
 * and vector masks against small hand-built payloads. Most cases feed in a block that is short,
 * out of range or lacking an item, and pin whether the reader clamps, takes a default, skips the
 * entry or gives nothing. The adjustment tests all go through one helper that turns key and data
 * pairs into tagged blocks and asks for the record chosen among them. The writers are checked by
 * reading their output back or by comparing bytes at fixed offsets.
 */
#include <bit>
#include <cmath>

#include <gtest/gtest.h>

#include "descriptor_builders.hpp"
#include "pictures/psd/unicode_string.hpp"
#include "psd/adjustment_settings.hpp"
#include "psd/descriptor_color.hpp"
#include "psd/vector_mask_writer.hpp"
#include "psd_builders.hpp"

namespace {

using namespace pictures::psd;
using namespace ::psd;
using namespace pictures::testing;

TEST(DescriptorColor, Reading) {
    // RGB components are scaled from 0–255 whichever numeric type holds them. The unit of the last
    // one is not applied: 127.5 / 255 = 0.5.
    const auto rgb = descriptor_color(
        boxed(descriptor("RGBC", {{"Rd  ", num(255)},
                                  {"Grn ", DescriptorValue{value::Integer{0}}},
                                  {"Bl  ", DescriptorValue{value::UnitFloat{fourcc("#Prc"), 127.5}}}})));
    ASSERT_TRUE(rgb);
    EXPECT_EQ(std::get<color::Rgb>(*rgb), (color::Rgb{1, 0, 0.5}));
    // A colour that lacks a component is refused rather than filled in: CMYC has three of its four
    // inks here, HSBC one of its three values.
    EXPECT_FALSE(descriptor_color(boxed(descriptor("CMYC", {{"Cyn ", num(1)}, {"Mgnt", num(1)}, {"Ylw ", num(1)}}))));
    EXPECT_FALSE(descriptor_color(boxed(descriptor("HSBC", {{"H   ", num(1)}}))));
    EXPECT_FALSE(descriptor_color(boxed(descriptor("RGBCX", {}))));
    // Gray is stored as a percentage, so 25 reads as 0.25.
    EXPECT_EQ(std::get<color::Gray>(*descriptor_color(boxed(descriptor("Grsc", {{"Gry ", num(25)}})))).g, 0.25);

    // White is compared with a tolerance because the conversion rounds, while black must come out
    // as exact zeros.
    const auto white = lab_to_srgb(100, 0, 0);
    for (double v : white) EXPECT_NEAR(v, 1.0, 0.001);
    EXPECT_EQ(lab_to_srgb(0, 0, 0), (std::array<double, 3>{0, 0, 0}));
}

TEST(DescriptorColor, GradientStops) {
    const auto red = boxed(descriptor("RGBC", {{"Rd  ", num(255)}, {"Grn ", num(0)}, {"Bl  ", num(0)}}));
    // Locations count in 4096ths and are clamped, so 5000 gives 1 and -10 gives 0. The element
    // without a colour and the one that is not a descriptor are dropped, and the others keep their
    // order.
    const std::vector<DescriptorValue> colors{
        boxed(descriptor("Clrt", {{"Clr ", red}, {"Lctn", num(5000)}})),
        boxed(descriptor("Clrt", {{"Lctn", num(10)}})),
        boxed(descriptor("Clrt", {{"Clr ", red}, {"Lctn", num(-10)}})),
        num(3),
    };
    const auto stops = gradient_color_stops(colors);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].location, 1.0);
    EXPECT_EQ(stops[1].location, 0.0);
    // A stop without Opct is fully opaque. Opacity is a percentage that is not clamped, so 150
    // reads as 1.5, unlike the locations.
    const auto opacity = gradient_opacity_stops(
        {boxed(descriptor("TrnS", {{"Lctn", num(2048)}})), boxed(descriptor("TrnS", {{"Opct", num(150)}}))});
    ASSERT_EQ(opacity.size(), 2u);
    EXPECT_EQ(opacity[0].location, 0.5);
    EXPECT_EQ(opacity[0].opacity, 1.0);
    EXPECT_EQ(opacity[1].opacity, 1.5);
}

TEST(DescriptorColor, FillPayloads) {
    const DescriptorColor cmyk = color::Cmyk{0.1, 0.2, 0.3, 0.4};
    const Buffer solid = solid_fill_payload(cmyk);
    const auto d = read_versioned_descriptor(solid);
    ASSERT_TRUE(d);
    const auto back = descriptor_color(*find_item(*d, "Clr "));
    ASSERT_TRUE(back);
    const auto& c = std::get<color::Cmyk>(*back);
    EXPECT_NEAR(c.c, 0.1, 1e-12);
    EXPECT_NEAR(c.m, 0.2, 1e-12);
    EXPECT_NEAR(c.y, 0.3, 1e-12);
    EXPECT_NEAR(c.k, 0.4, 1e-12);

    GradientFillSettings s;
    // On writing, 0.5 becomes 0.5 × 4096 = 2048, and 1.2 is clamped to 1 and becomes 4096.
    s.color_stops = {{0.5, color::Rgb{1, 0, 0}}, {1.2, color::Gray{0}}};
    s.kind = GradientKind::Reflected;
    const auto g = read_versioned_descriptor(gradient_fill_payload(s));
    ASSERT_TRUE(g);
    const auto& type = std::get<value::Enum>(find_item(*g, "Type")->v);
    EXPECT_EQ(type.value_id, byte_string("Rflc"));
    const Descriptor* grad = descriptor_by_key(*g, "Grad");
    ASSERT_TRUE(grad);
    const auto* clrs = list_by_key(*grad, "Clrs");
    ASSERT_EQ(clrs->elements.size(), 2u);
    // std::get throws on another alternative, so this also pins that locations are written as
    // integers.
    const auto location = [](const DescriptorValue& v) {
        return std::get<value::Integer>(find_item(*std::get<platform::Box<Descriptor>>(v.v), "Lctn")->v).value;
    };
    EXPECT_EQ(location(clrs->elements[0]), 2048);
    EXPECT_EQ(location(clrs->elements[1]), 4096);
    // The test sets no opacity stops, yet the payload must hold two, the first at 100 percent and
    // the last at the far end of the gradient.
    const auto* trns = list_by_key(*grad, "Trns");
    ASSERT_EQ(trns->elements.size(), 2u);
    EXPECT_EQ(location(trns->elements[1]), 4096);
    const auto& opct =
        std::get<value::UnitFloat>(find_item(*std::get<platform::Box<Descriptor>>(trns->elements[0].v), "Opct")->v);
    EXPECT_EQ(opct.value, 100);
}

// The version under test lies at byte 2 + 48 + 2 = 52 and the descriptor follows at 56. The rest
// is fixed, so a refusal of another version is due to that field alone.
Buffer type_block(std::uint32_t version, const std::string& text) {
    Buffer b;
    u16(b, 1);
    b.insert(b.end(), 48, 0);
    u16(b, 50);
    u32(b, version);
    write_descriptor(b, descriptor("TxLr", {{"Txt ", DescriptorValue{value::Text{text}}}}));
    return b;
}

TEST(DescriptorColor, TypeText) {
    // Each carriage return in the stored text becomes a line feed.
    EXPECT_EQ(type_layer_text(type_block(16, "one\rtwo\rthree")), "one\ntwo\nthree");
    EXPECT_FALSE(type_layer_text(type_block(15, "x")));
    EXPECT_FALSE(type_layer_text(bytes({0, 1})));
    const Buffer block = type_block(16, "t");
    EXPECT_EQ(find_type_layer_text({{fourcc("TySh"), block}}), "t");
}

std::optional<AdjustmentRecord> adjust(std::vector<std::pair<const char*, Buffer>> blocks) {
    // The list is static so that the bytes outlive this call, and a returned record that refers to
    // them stays readable. When the list grows, the buffers are moved and their heap bytes stay
    // where they are.
    static std::vector<Buffer> keep;
    std::vector<TaggedBlock> list;
    for (auto& [key, data] : blocks) {
        keep.push_back(data);
        // fourcc takes an array of five characters, so the pointer is cast back to one. Every key
        // passed in must therefore be exactly four characters long plus the closing zero.
        list.push_back({fourcc(*reinterpret_cast<const char(*)[5]>(key)), keep.back()});
    }
    return read_adjustment_layer(list);
}

// The settings of the chosen record, by value.
template <class T>
T settings_of(std::vector<std::pair<const char*, Buffer>> blocks) {
    const auto r = adjust(std::move(blocks));
    // ASSERT macros work only in functions that return void, so this one records a failure and
    // hands back a default T, and the caller's own checks still run.
    EXPECT_TRUE(r);
    if (!r || !std::holds_alternative<T>(r->settings)) {
        ADD_FAILURE() << "another kind of settings";
        return T{};
    }
    return std::get<T>(r->settings);
}

// Unlike settings_of, this records no failure itself: a missing record and another kind of
// settings both give false, and the caller decides.
template <class T>
bool gives(std::vector<std::pair<const char*, Buffer>> blocks) {
    const auto r = adjust(std::move(blocks));
    return r && std::holds_alternative<T>(r->settings);
}

Buffer versioned(Descriptor d) { return write_versioned_descriptor(d); }

TEST(AdjustmentSettings, ChoosingTheRecord) {
    // Descriptor numbers are cut to whole ones, so 12.9 gives 12, and a missing useLegacy reads as
    // false.
    const Buffer cged = versioned(descriptor("null", {{"Brgh", num(12.9)}, {"Cntr", num(-3)}}));
    // CgEd is chosen although levl comes first in the list.
    auto r = adjust({{"levl", bytes({0, 2})}, {"CgEd", cged}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->key, fourcc("CgEd"));
    const auto& bc = std::get<settings::BrightnessContrast>(r->settings);
    EXPECT_EQ(bc.brightness, 12);
    EXPECT_EQ(bc.contrast, -3);
    EXPECT_FALSE(bc.legacy);
    // A block whose key is no adjustment is passed over, and nvrt needs no data at all.
    r = adjust({{"lyid", bytes({0})}, {"nvrt", {}}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->key, fourcc("nvrt"));
    EXPECT_TRUE(std::holds_alternative<settings::Invert>(r->settings));
    EXPECT_FALSE(adjust({{"lyid", bytes({0})}}));
    // These keys still give a record, but with Unsupported settings, which differs from finding no
    // adjustment at all.
    for (const char* key : {"hue ", "selc", "clrL"}) {
        r = adjust({{key, bytes({0, 2, 3})}});
        EXPECT_TRUE(std::holds_alternative<settings::Unsupported>(r->settings)) << key;
    }
}

TEST(AdjustmentSettings, Decoding) {
    Buffer levl = bytes({0, 2});
    // After the two-byte version come 290 / 10 = 29 records. Cut to 25 bytes, the block yields two
    // whole records and the five bytes left over are ignored.
    levl.resize(2 + 290, 1);
    EXPECT_EQ(settings_of<settings::Levels>({{"levl", levl}}).records.size(), 29u);
    levl.resize(2 + 25);
    EXPECT_EQ(settings_of<settings::Levels>({{"levl", levl}}).records.size(), 2u);

    // The first byte selects the form: 1 means a table of 256 outputs, 0 a counted list of points.
    // The table is reduced to 16 points, the last being input 255 with output 255 - 255 = 0.
    Buffer map_curve = bytes({1, 0, 1, 0, 0, 0, 1});
    for (int i = 0; i < 256; ++i) map_curve.push_back(std::uint8_t(255 - i));
    const auto curves = settings_of<settings::Curves>({{"curv", map_curve}});
    ASSERT_EQ(curves.curves.size(), 1u);
    ASSERT_EQ(curves.curves[0].points.size(), 16u);
    EXPECT_EQ(curves.curves[0].points[15], (settings::CurvePoint{255, 0}));
    const auto point_curve = [](std::uint16_t count) {
        Buffer b = bytes({0, 0, 1, 0, 0, 0, 1});
        u16(b, count);
        for (int i = 0; i < count; ++i) {
            // The file puts the output before the input. Both are clamped to 0–255, so the pair
            // 300, -5 reads as input 0 with output 255.
            u16(b, 300);
            u16(b, std::uint16_t(-5));
        }
        return b;
    };
    const auto points = settings_of<settings::Curves>({{"curv", point_curve(2)}});
    EXPECT_EQ(points.curves[0].points[0], (settings::CurvePoint{0, 255}));
    // One point is too few for a curve and 65 are too many, and either makes the whole block
    // unsupported.
    for (const int bad : {1, 65}) {
        EXPECT_TRUE(gives<settings::Unsupported>({{"curv", point_curve(std::uint16_t(bad))}}));
    }

    // Out-of-range levels are clamped rather than refused: threshold starts at 1, posterize runs
    // from 2 to 255, and 0x03E8 is 1000.
    EXPECT_EQ(settings_of<settings::Threshold>({{"thrs", bytes({0, 0})}}).level, 1);
    EXPECT_EQ(settings_of<settings::Posterize>({{"post", bytes({0, 0})}}).levels, 2);
    EXPECT_EQ(settings_of<settings::Posterize>({{"post", bytes({0x03, 0xE8})}}).levels, 255);

    Buffer expa = bytes({0, 1});
    u32(expa, std::bit_cast<std::uint32_t>(1.5f));
    u32(expa, std::bit_cast<std::uint32_t>(0.25f));
    // These bits are a NaN, which must not reach the gamma, so 1 is used in its place.
    u32(expa, 0x7FC00000);
    const auto e = settings_of<settings::Exposure>({{"expA", expa}});
    EXPECT_EQ(e.exposure, 1.5f);
    EXPECT_EQ(e.gamma, 1.0f);

    // Eighteen bytes hold the nine 16-bit values and nothing more, so the luminosity flag is
    // absent and reads as false. Byte 1 is the low half of the first value.
    Buffer blnc(18, 0);
    blnc[1] = 5;
    const auto cb = settings_of<settings::ColorBalance>({{"blnc", blnc}});
    EXPECT_EQ(cb.shadows[0], 5);
    EXPECT_FALSE(cb.preserve_luminosity);

    Buffer hue2 = bytes({0, 2, 1, 0});
    // The words 0, 1, 2 belong to the colorize settings and 3, 4, 5 to the master ones. The data
    // ends there, so the hue ranges fall back to the defaults.
    for (int i = 0; i < 6; ++i) u16(hue2, std::uint16_t(i));
    const auto hs = settings_of<settings::HueSaturation>({{"hue2", hue2}});
    EXPECT_TRUE(hs.colorize);
    EXPECT_EQ(hs.master[2], 5);
    EXPECT_EQ(hs.ranges, kDefaultHueRanges);

    const auto bw = settings_of<settings::BlackWhite>({{"blwh", versioned(descriptor("null", {}))}});
    EXPECT_EQ((std::array{bw.reds, bw.yellows, bw.greens, bw.cyans, bw.blues, bw.magentas}),
              (std::array{40, 60, 40, 60, 20, 80}));
    EXPECT_FALSE(bw.tint);
    // Switching the tint on without a tint colour leaves it unset.
    const Buffer tint_only = versioned(descriptor("null", {{"useTint", DescriptorValue{value::Bool{true}}}}));
    EXPECT_FALSE(settings_of<settings::BlackWhite>({{"blwh", tint_only}}).tint);
}

TEST(AdjustmentSettings, PhotoFilterAndGradientMap) {
    // The Lab form holds lightness in hundredths, so 10000 is L = 100, which is white.
    Buffer lab = bytes({0, 3});
    u32(lab, 10000);
    u32(lab, 0);
    u32(lab, 0);
    u32(lab, 25);
    u8(lab, 1);
    const auto pf = settings_of<settings::PhotoFilter>({{"phfl", lab}});
    for (double v : pf.color) EXPECT_NEAR(v, 1.0, 0.001);
    EXPECT_EQ(pf.density, 25);
    EXPECT_TRUE(pf.preserve_luminosity);
    Buffer cmyk_space = bytes({0, 2, 0, 2});
    // The block has its full length of 17 bytes, so it is the colour space value 2 that makes it
    // unsupported.
    cmyk_space.resize(2 + 10 + 5, 0);
    EXPECT_TRUE(gives<settings::Unsupported>({{"phfl", cmyk_space}}));

    // Each stop takes 4 + 4 + 2 + 8 + 2 = 20 bytes. Nothing follows the last one, and the reader
    // must still accept the block.
    const auto map = [](std::uint16_t stops, std::uint32_t location) {
        Buffer b = bytes({0, 1, 1, 0});
        write_unicode_string(b, "name");
        u16(b, stops);
        for (int i = 0; i < stops; ++i) {
            u32(b, location);
            u32(b, 2048);
            u16(b, 0);
            for (const int v : {65535, 0, 0, 0}) u16(b, std::uint16_t(v));
            u16(b, 0);
        }
        return b;
    };
    // Location 8192 lies past the full scale of 4096 and is clamped to 1.
    const auto gm = settings_of<settings::GradientMap>({{"grdm", map(2, 8192)}});
    EXPECT_TRUE(gm.reverse);
    ASSERT_EQ(gm.stops.size(), 2u);
    EXPECT_EQ(gm.stops[0].location, 1.0);
    EXPECT_EQ(gm.stops[0].color[0], 1.0);
    EXPECT_TRUE(gives<settings::Unsupported>({{"grdm", map(257, 0)}}));
}

TEST(VectorMaskWriter, Payload) {
    VectorMaskPaths empty;
    empty.invert = true;
    empty.disabled = true;
    const Buffer b = write_vector_mask(empty, 10, 10);
    // Inverted and disabled together give the flags 1 + 4 = 5. With no subpaths there are still
    // the 8 header bytes and two 26-byte records, 60 bytes in all.
    Buffer expected = bytes({0, 0, 0, 3, 0, 0, 0, 5, 0, 6});
    expected.resize(34, 0);
    expected.push_back(0);
    expected.push_back(8);
    expected.resize(60, 0);
    EXPECT_EQ(b, expected);

    VectorMaskPaths paths;
    MaskKnot anchor{-10, 0, 500, 250, 1000, 0, true};
    paths.subpaths = {{{anchor, anchor, anchor}, true}, {{MaskKnot{}}, false}};
    const Buffer p = write_vector_mask(paths, 1000, 500);
    // Each subpath adds a length record plus one record per knot, so the closed one takes four and
    // the open one two.
    ASSERT_EQ(p.size(), 60 + 26 * 4 + 26 * 2);
    EXPECT_EQ(Buffer(p.begin() + 60, p.begin() + 64), bytes({0, 0, 0, 3}));
    EXPECT_EQ(Buffer(p.begin() + 86, p.begin() + 88), bytes({0, 1}));
    // The bytes are joined as unsigned and converted afterwards, so a negative coordinate comes
    // out with its sign.
    const auto word = [&](std::size_t at) {
        return std::int32_t(std::uint32_t(p[at]) << 24 | std::uint32_t(p[at + 1]) << 16 |
                            std::uint32_t(p[at + 2]) << 8 | p[at + 3]);
    };
    // Past the two-byte selector lie six words, y before x, for the arriving, anchor and leaving
    // points. Each is a fraction of the canvas with 24 fractional bits: 250 / 500 = 0.5 is 1 <<
    // 23, and values outside 0–1 are kept.
    const std::size_t knot = 86 + 2;
    EXPECT_LT(word(knot + 4), 0);  // control point at x −10
    EXPECT_EQ(word(knot + 8), 1 << 23);  // anchor y 250 of 500
    EXPECT_EQ(word(knot + 12), 1 << 23);  // anchor x 500 of 1000
    EXPECT_EQ(word(knot + 20), 1 << 24);  // leaving x 1000
    const std::size_t open = 86 + 26 * 3;
    EXPECT_EQ(Buffer(p.begin() + std::ptrdiff_t(open), p.begin() + std::ptrdiff_t(open) + 4), bytes({0, 3, 0, 1}));
    EXPECT_EQ(Buffer(p.begin() + std::ptrdiff_t(open) + 26, p.begin() + std::ptrdiff_t(open) + 28), bytes({0, 5}));

    // An empty canvas must not divide by zero. Its size counts as 1, so the anchor x of 3 is
    // written as 3 << 24.
    VectorMaskPaths zero;
    zero.subpaths = {{{MaskKnot{0, 0, 3, 0, 0, 0, false}}, false}};
    const Buffer z = write_vector_mask(zero, 0, 0);
    EXPECT_EQ(Buffer(z.begin() + 86 + 2 + 12, z.begin() + 86 + 2 + 16), bytes({3, 0, 0, 0}));
}

}  // namespace
