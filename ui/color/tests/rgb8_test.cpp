/*
 * Checks colour conversion between hue, saturation and brightness and 8-bit channels, hex text in
 * both directions, and the six-slot list of recent colours. Conversions run on fixed tables or
 * literals, and one loop feeds the result of rgb8_to_hsv back into hsv_to_rgb8. The tests share no
 * state, so they can run in any order.
 */
#include "ui/color/rgb8.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "ui/color/recent_colors.hpp"

namespace ui::color {
namespace {

TEST(Rgb8, HsvGivesTheRoundedChannels) {
    struct Case {
        float h, s, v;
        Rgb8 want;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Hue is a fraction of a full turn. For {0.9, 0.5, 0.8}, 0.9 * 6 = 5.4 is sector 5 with
    // fraction 0.4: red is 0.8 (204), green 0.8 * (1 - 0.5) = 0.4 (102), blue 0.8 * (1 - 0.5 *
    // 0.4) = 0.64, and 163.2 rounds to 163.
    const Case cases[] = {
        {0.3f, 0.7f, 0, {0, 0, 0}},  // no brightness: black whatever the hue
        {0, 1, 1, {255, 0, 0}},  // red
        {1, 1, 1, {255, 0, 0}},  // a full turn is red again
        {0.5f, 1, 1, {0, 255, 255}},  // cyan
        {0, 0, 0.5f, {128, 128, 128}},  // 127.5 rounds away from zero
        {2.0f / 3, 1, 1, {0, 0, 255}},  // blue
        {-0.5f, 1, 1, {0, 255, 255}},  // a negative hue wraps
        {1.0f / 6, 1, 1, {255, 255, 0}},  // yellow
        {0.9f, 0.5f, 0.8f, {204, 102, 163}},
        {nan, 1, 1, {255, 0, 0}},  // a NaN hue reads as sector 0
        {0, nan, nan, {0, 0, 0}},  // NaN channels become 0
        {0, 1, 2, {255, 0, 0}},  // too bright clamps
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hsv_to_rgb8(c.h, c.s, c.v), c.want) << c.h << " " << c.s << " " << c.v;
    }
}

TEST(Rgb8, HsvOfBytes) {
    // Equal channels have no spread to divide by, so hue and saturation must come out as exactly
    // 0, not NaN.
    const Hsv grey = rgb8_to_hsv({128, 128, 128});
    EXPECT_EQ(grey.hue, 0);
    EXPECT_EQ(grey.saturation, 0);
    EXPECT_FLOAT_EQ(grey.brightness, 128.0f / 255);
    EXPECT_EQ(rgb8_to_hsv({255, 0, 0}).hue, 0);
    EXPECT_FLOAT_EQ(rgb8_to_hsv({0, 0, 255}).hue, 2.0f / 3);
    EXPECT_FLOAT_EQ(rgb8_to_hsv({255, 0, 128}).hue, 1 - 128.0f / 255 / 6);  // below red wraps up
    EXPECT_EQ(rgb8_to_hsv({0, 0, 0}).saturation, 0);
    for (const Rgb8 c : {Rgb8{30, 144, 255}, Rgb8{10, 171, 255}, Rgb8{1, 2, 3}, Rgb8{250, 0, 7}}) {
        const Hsv hsv = rgb8_to_hsv(c);
        EXPECT_EQ(hsv_to_rgb8(hsv.hue, hsv.saturation, hsv.brightness), c);  // bytes survive the round trip
    }
}

TEST(Rgb8, UnitClampTurnsNanIntoZero) {
    // NaN fails every ordered comparison, so a clamp that only tests against both bounds would let
    // it through.
    EXPECT_EQ(clamp_unit(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(clamp_unit(-0.5f), 0);
    EXPECT_EQ(clamp_unit(0.25f), 0.25f);
    EXPECT_EQ(clamp_unit(7), 1);
}

TEST(Rgb8, HexDigitsAreUpperCaseWithoutHash) {
    EXPECT_EQ(hex_digits({30, 144, 255}), "1E90FF");
    EXPECT_EQ(hex_digits({10, 171, 255}), "0AABFF");
    EXPECT_EQ(hex_digits({0, 0, 0}), "000000");
}

TEST(Rgb8, TypedHex) {
    struct Case {
        const char* text;
        std::optional<Rgb8> want;
    };
    // Three digits are doubled, so "abc" reads as AABBCC, and every leading hash is dropped. Other
    // lengths, inner spaces and a trailing hash give no colour.
    const Case cases[] = {
        {"  #1e90ff \t", Rgb8{30, 144, 255}},
        {"\u00a0#1E90FF\u3000", Rgb8{30, 144, 255}},  // Unicode spaces trim too
        {"##abc", Rgb8{170, 187, 204}},
        {"f0a", Rgb8{255, 0, 170}},
        {"ABCD", std::nullopt},
        {"12345G", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"1E 90FF", std::nullopt},
        {"0x1E90FF", std::nullopt},
        {"1E90FF#", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_hex_text(c.text), c.want) << "'" << c.text << "'";
}

TEST(RecentColors, TheAppliedColourGoesFirstOnceAndTheOldestDropsOff) {
    const Rgb8 a{1, 0, 0}, b{2, 0, 0}, c{3, 0, 0}, d{4, 0, 0}, e{5, 0, 0}, f{6, 0, 0}, g{7, 0, 0};
    // Reapplying d moves it to the front without costing f its slot; only a new colour pushes the
    // oldest out.
    EXPECT_EQ(with_recent_color({a, b, c, d, e, f}, d), (RecentColors{d, a, b, c, e, f}));
    EXPECT_EQ(with_recent_color({a, b, c, d, e, f}, g), (RecentColors{g, a, b, c, d, e}));
    EXPECT_EQ(with_recent_color({a, std::nullopt, b, std::nullopt, std::nullopt, c}, g),
              (RecentColors{g, a, b, c, std::nullopt, std::nullopt}));  // gaps close up
    EXPECT_EQ(with_recent_color({}, a), (RecentColors{a}));
    // Both earlier copies of a go, not just the first.
    EXPECT_EQ(with_recent_color({a, a, b}, a), (RecentColors{a, b}));
}

}  // namespace
}  // namespace ui::color
