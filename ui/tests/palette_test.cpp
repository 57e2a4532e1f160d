// The palettes of both modes, colour texts, contrast and the accent colours.

#include "ui/palette.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "gui-kit/theme.hpp"
#include "gui_fixture.hpp"

namespace ui {
namespace {

// Dereferences the parse result unchecked, so pass only well-formed colour literals.
gui::Hsla hex(const char* text) { return *gui::parse_hex_color(text); }

TEST(ThemeColorText, ParsesSixOrEightHexDigitsAfterAHash) {
    struct Case {
        const char* text;
        std::optional<gui::Hsla> color;
    };
    const Case cases[] = {
        {"#0000005c", gui::Hsla{0, 0, 0, 92.0f / 255}},
        {"#FFFFFF", gui::white()},
        {"#ff0000", gui::Hsla{0, 1, 0.5f, 1}},
        {"#000", std::nullopt},  // short form
        {"#0000005", std::nullopt},  // eight characters
        {"#00000g", std::nullopt},  // bad digit
        {"0000000", std::nullopt},  // no hash
        {"#ffffffffff", std::nullopt},
        {"", std::nullopt},
    };
    // Each text is stored under the key "k" and looked up again, so an empty result here means the
    // text was refused, not that the key was missing.
    for (const Case& c : cases) EXPECT_EQ(parse_theme_color({{"k", c.text}}, "k"), c.color) << c.text;
}

TEST(ThemeColorText, TakesTheFirstPairWithExactlyTheKey) {
    const ColorPairs pairs = {{"ring", "#ff0000"}, {"ring", "#00ff00"}, {"Ring", "#0000ff"}};
    // The second "ring" is ignored, and "Ring" counts as another key because case matters.
    EXPECT_EQ(parse_theme_color(pairs, "ring"), hex("#ff0000"));
    EXPECT_EQ(parse_theme_color(pairs, "Ring"), hex("#0000ff"));
    EXPECT_EQ(parse_theme_color(pairs, "ring "), std::nullopt);
    EXPECT_EQ(parse_theme_color({}, "ring"), std::nullopt);
}

TEST(Contrast, FollowsTheRelativeLuminanceOfTheCompositedForeground) {
    // White has luminance 1 and black 0, and 0.05 is added to each: 1.05 / 0.05 = 21. Swapping the
    // two gives the same ratio, as the lighter one always goes on top.
    EXPECT_NEAR(contrast_ratio(gui::white(), gui::black()), 21, 1e-4);
    EXPECT_NEAR(contrast_ratio(gui::black(), gui::white()), 21, 1e-4);
    EXPECT_NEAR(contrast_ratio(hex("#777777"), hex("#777777")), 1, 1e-6);
    EXPECT_NEAR(contrast_ratio(gui::black().opacity(0), gui::white()), 1, 1e-6);  // only the background shows
    // Half-transparent black over white mixes to 0.5 grey: luminance 0.2140.
    EXPECT_NEAR(contrast_ratio(gui::black().opacity(0.5f), gui::white()), 1.05f / 0.2640f, 1e-3);
}

TEST(Contrast, StepsTheLightnessAwayFromTheBackgroundUntilItReads) {
    const gui::Hsla grey = hex("#808080");
    const gui::Hsla on_white = ensure_contrast(grey, gui::white());
    EXPECT_LT(on_white.l, grey.l);
    EXPECT_GE(contrast_ratio(on_white, gui::white()), 4.5f);
    // The first step that reads: one step less does not.
    gui::Hsla before = on_white;
    // One step is 0.01 of lightness. On white the steps go darker, so adding one back gives the
    // colour just before the last step.
    before.l += 0.01f;
    EXPECT_LT(contrast_ratio(before, gui::white()), 4.5f);
    EXPECT_EQ(on_white.h, grey.h);
    EXPECT_EQ(on_white.s, grey.s);
    EXPECT_EQ(on_white.a, grey.a);
    // Against black it already has 5.3:1.
    EXPECT_EQ(ensure_contrast(grey, gui::black()), grey);
    // A dark background makes it lighter; the lightness never passes 1.
    const gui::Hsla dark_red = ensure_contrast(hex("#400000"), hex("#202020"));
    // The direction depends on the background, not on the colour: here it is dark, so lightness
    // goes up.
    EXPECT_GT(dark_red.l, hex("#400000").l);
    EXPECT_GE(contrast_ratio(dark_red, hex("#202020")), 4.5f);
    EXPECT_LE(ensure_contrast(hex("#f0f0f0"), hex("#ffffff")).l, 1.0f);
}

TEST(Contrast, GivesUpAfterAHundredSteps) {
    // A faint colour over dark grey stays faint even at full lightness: after the hundred
    // steps it comes back as it ended, only its lightness changed.
    const gui::Hsla faint{0, 0, 0.5f, 0.1f};
    // From lightness 0.5 it takes fifty steps of 0.01 to reach 1, and the rest change nothing. At
    // alpha 0.1 even white only lifts the grey from about 0.25 to 0.33, roughly 1.35:1.
    const gui::Hsla out = ensure_contrast(faint, hex("#404040"));
    EXPECT_LT(contrast_ratio(out, hex("#404040")), 4.5f);
    // Compared with a float tolerance because the lightness is a sum of many small steps.
    EXPECT_FLOAT_EQ(out.l, 1.0f);
    EXPECT_EQ(out.a, 0.1f);
}

TEST(BuiltPalette, TakesTheBrandColoursAndWorksOutTheRest) {
    const Palette& dark = palette(true);
    const Palette& light = palette(false);
    EXPECT_TRUE(dark.is_dark);
    EXPECT_FALSE(light.is_dark);
    EXPECT_EQ(dark.primary, hex("#cf3236"));
    EXPECT_EQ(dark.primary_hover, hex("#d93a3e"));
    EXPECT_EQ(dark.primary_active, hex("#c42d31"));
    EXPECT_EQ(light.primary, hex("#d70a0f"));
    EXPECT_EQ(light.primary_hover, hex("#c2090d"));
    EXPECT_EQ(light.primary_active, hex("#ad080c"));
    EXPECT_EQ(dark.primary_foreground, gui::white());
    EXPECT_EQ(light.primary_foreground, gui::white());
    // Already 4.5:1 against the light background and raised surfaces: unchanged.
    EXPECT_EQ(light.primary_text, light.primary);
    // The text variant of the primary may differ from it in lightness to reach 4.5:1 on both
    // surfaces, but must keep its hue.
    for (const Palette* p : {&dark, &light}) {
        EXPECT_GE(contrast_ratio(p->primary_text, p->background), 4.5f);
        EXPECT_GE(contrast_ratio(p->primary_text, p->raised), 4.5f);
        EXPECT_EQ(p->primary_text.h, p->primary.h);
    }
    EXPECT_FLOAT_EQ(dark.primary_tint.a, 0.24f);
    EXPECT_FLOAT_EQ(light.primary_tint.a, 0.12f);
    // opacity multiplies the alpha, so 1 / 0.24 brings the tint back to opaque; its lightness must
    // still be the primary's, which shows that the tint differs only in alpha.
    EXPECT_EQ(dark.primary_tint.opacity(1 / 0.24f).l, dark.primary.l);
}

TEST(BuiltPalette, KeepsTheFixedColoursOfEachMode) {
    const Palette& dark = palette(true);
    const Palette& light = palette(false);
    EXPECT_EQ(dark.selection, hex("#4b8dff"));
    EXPECT_EQ(light.selection, hex("#2f7bf6"));
    EXPECT_EQ(dark.background, hex("#1b1b1e"));
    EXPECT_EQ(light.background, hex("#fbfbfc"));
    // The last two of eight digits are the alpha: 0x47 is 71 of 255, about 0.28.
    EXPECT_EQ(dark.subtle_fill, hex("#00000047"));
    EXPECT_EQ(light.hover, hex("#18181b0f"));
    EXPECT_EQ(dark.warning_tint, hex("#f0b42924"));
    EXPECT_EQ(light.warning_tint, hex("#e08c0024"));
    EXPECT_EQ(light.scrim, hex("#0000005c"));
    EXPECT_EQ(light.toast_background, hex("#1f1f22"));
    EXPECT_EQ(dark.segment_selected, hex("#ffffff21"));
    EXPECT_EQ(light.segment_selected, hex("#ffffff"));
    EXPECT_EQ(dark.shadow, hex("#00000040"));
    EXPECT_EQ(light.shadow, hex("#0000000d"));
}

TEST(BuiltPalette, FallsBackToTheBuiltInPrimaryAndDerivesItsStates) {
    // Four digits are neither six nor eight, so this does not parse and must act just like a
    // missing entry.
    const ColorPairs unparsable = {{"primary.background", "#cf32"}};
    for (const ColorPairs& brand : {ColorPairs{}, unparsable}) {
        const Palette dark = build_palette(brand, true);
        const Palette light = build_palette(brand, false);
        EXPECT_EQ(dark.primary, hex("#cf3236"));
        EXPECT_EQ(light.primary, hex("#d70a0f"));
        // With no brand colours for the states, they are offsets from the primary's lightness: in
        // dark mode hover goes up and active down, in light mode both go down, active twice as
        // far.
        EXPECT_FLOAT_EQ(dark.primary_hover.l, dark.primary.l + 0.04f);
        EXPECT_FLOAT_EQ(dark.primary_active.l, dark.primary.l - 0.03f);
        EXPECT_FLOAT_EQ(light.primary_hover.l, light.primary.l - 0.06f);
        EXPECT_FLOAT_EQ(light.primary_active.l, light.primary.l - 0.12f);
        EXPECT_EQ(dark.primary_hover.h, dark.primary.h);
    }
    // Derived lightness stays within 0..1.
    EXPECT_EQ(build_palette({{"primary.background", "#ffffff"}}, true).primary_hover.l, 1.0f);
    // Black has lightness 0, so taking 0.12 away would give a negative value; it stops at 0, as
    // white above stops at 1 instead of 1.04.
    EXPECT_EQ(build_palette({{"primary.background", "#000000"}}, false).primary_active.l, 0.0f);
}

TEST(BuiltPalette, PicksTheForegroundThatReadsBetterOnThePrimary) {
    struct Case {
        const char* primary;
        gui::Hsla foreground;
    };
    const Case cases[] = {
        {"#1e40af", gui::white()},  // 4.5:1 or more
        {"#ffe066", hex("#111113")},  // yellow reads with near black
        {"#ff0000", hex("#111113")},  // white 4.0:1, near black 4.7:1
        {"#f20000", gui::white()},  // under 4.5:1 both ways (4.4 and 4.3), white the better
    };
    for (const Case& c : cases) {
        // Only the primary is given, so the foreground has to be chosen by contrast and not read
        // from the brand.
        const Palette p = build_palette({{"primary.background", c.primary}}, false);
        EXPECT_EQ(p.primary_foreground, c.foreground) << c.primary;
        EXPECT_EQ(p.primary_foreground.a, 1.0f);
    }
}

// The ring's alpha: raised in 0.05 steps from 0.55 only while a surface is under 3:1.
void expect_least_ring(const Palette& p) {
    // All three surfaces must reach 3:1 at once; one that falls short is enough to raise the
    // alpha.
    const auto reads = [&](gui::Hsla ring) {
        return contrast_ratio(ring, p.panel) >= 3 && contrast_ratio(ring, p.background) >= 3 &&
               contrast_ratio(ring, p.raised) >= 3;
    };
    const gui::Hsla ring = p.focus_ring;
    // The ring starts from the adjusted text colour, not the raw primary, and only its alpha is
    // then raised.
    EXPECT_EQ(ring.l, p.primary_text.l);
    EXPECT_GE(ring.a, 0.55f - 1e-6f);
    EXPECT_LE(ring.a, 1.0f);
    // A fully opaque ring is accepted even under 3:1, since there is no alpha left to add.
    EXPECT_TRUE(reads(ring) || ring.a == 1.0f);
    // An alpha of 0.70 gives (0.70 - 0.55) / 0.05 = 3 steps; anything but a near-whole number
    // means the alpha did not come from the stepping.
    const float steps = (ring.a - 0.55f) / 0.05f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3) << ring.a;
    // A ring still at 0.55 had no earlier step to compare with; the extra 0.01 absorbs float
    // error.
    if (ring.a > 0.56f) {
        // Takes one step back by scaling: at 0.70 the factor 0.65 / 0.70 gives alpha 0.65. That
        // ring must fail on some surface, or the alpha was raised further than needed.
        EXPECT_FALSE(reads(ring.opacity((ring.a - 0.05f) / ring.a)));
    }
}

TEST(BuiltPalette, RaisesTheFocusRingUntilEverySurfaceShowsIt) {
    expect_least_ring(palette(true));
    expect_least_ring(palette(false));
    // The greys try primaries other than the brand's, a middle grey in light mode and a dark one
    // in dark mode.
    expect_least_ring(build_palette({{"primary.background", "#9a9a9a"}}, false));
    expect_least_ring(build_palette({{"primary.background", "#3a3a3f"}}, true));
}

TEST(BuiltPalette, IsBuiltOncePerMode) {
    // Compares addresses, not colours: repeated calls return the same object, so callers may keep
    // the reference.
    EXPECT_EQ(&palette(true), &palette(true));
    EXPECT_NE(&palette(true), &palette(false));
    ensure_accent_colors(false);
    EXPECT_FALSE(palette(false).is_dark);
}

using CurrentPalette = gui::testing::GuiTest;

TEST_F(CurrentPalette, FollowsTheKitThemesMode) {
    gui_kit::Theme::change(app, gui_kit::ThemeMode::Dark);
    // Same address again: the current palette is one of the two shared ones, not a copy.
    EXPECT_EQ(&current_palette(app), &palette(true));
    gui_kit::Theme::change(app, gui_kit::ThemeMode::Light);
    EXPECT_EQ(&current_palette(app), &palette(false));
}

TEST(AccentColors, AreTheEightNamedColoursOpaque) {
    const char* names[] = {"blue", "violet", "pink", "orange", "amber", "green", "teal", "slate"};
    // The loop runs to kAccentColorCount and reads names at each index, so a new accent colour
    // needs its name added here, in the same order.
    for (std::uint8_t i = 0; i < kAccentColorCount; ++i) EXPECT_EQ(kAccentColors[i].name, names[i]);
    EXPECT_EQ(accent_color(0), hex("#3b82f6"));
    EXPECT_EQ(accent_color(2), hex("#e94b9b"));
    EXPECT_EQ(accent_color(5), hex("#22a55a"));
    EXPECT_EQ(accent_color(7), hex("#6b7a90"));
    EXPECT_EQ(accent_color(4).a, 1.0f);
}

}  // namespace
}  // namespace ui
