/*
 * Builds the light and dark colour sets the widgets draw with. Fixed colours come from a table,
 * while the primary, its text colour and the focus ring are derived from the brand colours and
 * adjusted until they contrast enough with the surfaces behind them. Each mode's palette is built
 * on first use and then shared by reference for the rest of the program, so callers may keep
 * pointers to it.
 */
#include "ui/palette.hpp"

#include <algorithm>
#include <cmath>

#include "gui-kit/theme.hpp"

namespace ui {

namespace {

// A field that takes the same value whatever the brand: 0xRRGGBBAA in each mode.
struct FixedColor {
    // A pointer to member lets one loop in build_palette fill all these fields.
    gui::Hsla Palette::*field;
    std::uint32_t dark;
    std::uint32_t light;
};

constexpr FixedColor kFixedColors[] = {
    {&Palette::selection, 0x4b8dffff, 0x2f7bf6ff},
    {&Palette::sunken, 0x141416ff, 0xececefff},
    {&Palette::panel, 0x222225ff, 0xf6f6f7ff},
    {&Palette::background, 0x1b1b1eff, 0xfbfbfcff},
    {&Palette::raised, 0x2a2a2eff, 0xffffffff},
    {&Palette::sunken_strong, 0x111113ff, 0xe4e4e8ff},
    {&Palette::subtle_fill, 0x00000047, 0x0000000d},
    {&Palette::hover, 0xffffff12, 0x18181b0f},
    {&Palette::pressed, 0xffffff1f, 0x18181b1c},
    {&Palette::border, 0x2e2e33ff, 0xe4e4e7ff},
    {&Palette::border_strong, 0x74747cff, 0x8e8e96ff},
    {&Palette::text, 0xf4f4f5ff, 0x18181bff},
    {&Palette::text_secondary, 0xb4b4bcff, 0x52525bff},
    {&Palette::text_muted, 0x8f8f98ff, 0x6b6b74ff},
    {&Palette::text_faint, 0x5c5c63ff, 0xa1a1aaff},
    {&Palette::success, 0x3ecf7aff, 0x16803cff},
    {&Palette::warning, 0xf0b429ff, 0xa15c00ff},
    {&Palette::danger, 0xff6b62ff, 0xc4231bff},
    {&Palette::info, 0x6aa5ffff, 0x2457d6ff},
    {&Palette::success_tint, 0x3ecf7a24, 0x16803c1a},
    {&Palette::warning_tint, 0xf0b42924, 0xe08c0024},
    {&Palette::info_tint, 0x6aa5ff24, 0x2457d61a},
    {&Palette::scrim, 0x0000007a, 0x0000005c},
    {&Palette::toast_background, 0x2f2f33ff, 0x1f1f22ff},
    {&Palette::toast_text, 0xf4f4f5ff, 0xf4f4f5ff},
    {&Palette::toast_control, 0xffffff1a, 0xffffff1a},
    {&Palette::toast_control_hover, 0xffffff2e, 0xffffff2e},
    {&Palette::toast_danger, 0xff6b62ff, 0xff6b62ff},
    {&Palette::on_danger, 0xffffffff, 0xffffffff},
    {&Palette::segment_selected, 0xffffff21, 0xffffffff},
    {&Palette::thumb, 0xffffffff, 0xffffffff},
    {&Palette::thumb_border, 0x0000002e, 0x0000002e},
    {&Palette::thumb_shadow, 0x00000040, 0x00000040},
    {&Palette::control, 0x3a3a3fff, 0xffffffff},
    {&Palette::control_track, 0x2c2c30ff, 0xe6e6eaff},
    {&Palette::shadow, 0x00000040, 0x0000000d},
};

// The WCAG minimum ratio for normal text; the 3:1 below is the one for interface parts such as
// focus outlines.
constexpr float kReadableContrast = 4.5f;
constexpr float kRingContrast = 3.0f;

// Undoes the sRGB transfer curve, since luminance has to be summed from linear light. The clamp
// keeps pow away from out-of-range channels.
float linear(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so black gives 0 and white gives 1.
float luminance(gui::Rgba c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }

gui::Hsla with_lightness(gui::Hsla c, float delta) {
    c.l = std::clamp(c.l + delta, 0.0f, 1.0f);
    return c;
}

// The ring's alpha raised in steps of 0.05 until it stands out from every surface at 3:1,
// or is opaque.
gui::Hsla focus_ring(gui::Hsla ring, const Palette& p) {
    const gui::Hsla surfaces[] = {p.panel, p.background, p.raised};
    // The min lands the alpha on exactly 1, which ends the loop even when no alpha reaches the
    // wanted ratio.
    while (ring.a < 1) {
        const bool faint = std::any_of(std::begin(surfaces), std::end(surfaces),
                                       [&](gui::Hsla s) { return contrast_ratio(ring, s) < kRingContrast; });
        if (!faint) break;
        ring.a = std::min(ring.a + 0.05f, 1.0f);
    }
    return ring;
}

}  // namespace

const AccentColor kAccentColors[kAccentColorCount] = {
    {"blue", 0x3b82f6},  {"violet", 0x8b5cf6}, {"pink", 0xe94b9b}, {"orange", 0xf2711c},
    {"amber", 0xe0a800}, {"green", 0x22a55a},  {"teal", 0x13a8a0}, {"slate", 0x6b7a90},
};

// An index past the end wraps round instead of reading outside the array.
gui::Hsla accent_color(std::uint8_t index) { return gui::rgb(kAccentColors[index % kAccentColorCount].rgb); }

// The first pair with the key wins; a missing key gives nullopt, which lets build_palette fall
// back to its own colour.
std::optional<gui::Hsla> parse_theme_color(const ColorPairs& pairs, std::string_view key) {
    const auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
    if (pair == pairs.end()) return std::nullopt;
    return gui::parse_hex_color(pair->second);
}

// Mixes a translucent foreground over the background before comparing, as the eye would see it;
// the background's own alpha is not considered. White on black gives (1 + 0.05) / (0 + 0.05) = 21,
// and equal colours give 1.
float contrast_ratio(gui::Hsla fg, gui::Hsla bg) {
    const gui::Rgba below = bg.to_rgba();
    gui::Rgba shown = fg.to_rgba();
    if (fg.a <= 0) {
        shown = below;
    } else if (fg.a < 1) {
        const auto mix = [&](float top, float bottom) { return top * fg.a + bottom * (1 - fg.a); };
        shown = {mix(shown.r, below.r), mix(shown.g, below.g), mix(shown.b, below.b), 1};
    }
    const float l1 = luminance(shown), l2 = luminance(below);
    return (std::max(l1, l2) + 0.05f) / (std::min(l1, l2) + 0.05f);
}

gui::Hsla ensure_contrast(gui::Hsla fg, gui::Hsla bg) {
    const float step = luminance(bg.to_rgba()) > 0.18f ? -0.01f : 0.01f;
    // A hundred steps of 0.01 span the whole lightness range, so the search ends at black or white
    // at the latest.
    for (int i = 0; i < 100; ++i) {
        if (contrast_ratio(fg, bg) >= kReadableContrast) break;
        fg = with_lightness(fg, step);
    }
    return fg;
}

Palette build_palette(const ColorPairs& brand, bool dark) {
    Palette p;
    // The fixed colours go first because the contrast steps below read background, raised and
    // panel.
    for (const FixedColor& f : kFixedColors) p.*f.field = gui::rgba(dark ? f.dark : f.light);
    p.is_dark = dark;

    p.primary = parse_theme_color(brand, "primary.background").value_or(gui::rgb(dark ? 0xcf3236 : 0xd70a0f));
    // Without a brand value, hover and active are shades of whichever primary was chosen above.
    p.primary_hover =
        parse_theme_color(brand, "primary.hover.background").value_or(with_lightness(p.primary, dark ? 0.04f : -0.06f));
    p.primary_active = parse_theme_color(brand, "primary.active.background")
                           .value_or(with_lightness(p.primary, dark ? -0.03f : -0.12f));

    const gui::Hsla near_black = gui::rgb(0x111113);
    const float on_white = contrast_ratio(gui::white(), p.primary);
    // White is kept if it is readable or at least no worse than near-black; dark text is used only
    // when white falls short and near-black does better.
    const bool white_reads = on_white >= kReadableContrast || on_white >= contrast_ratio(near_black, p.primary);
    p.primary_foreground = white_reads ? gui::white() : near_black;

    // Both surfaces are dark in dark mode and light in light mode, so the second pass can only
    // push further the same way and does not undo the first.
    p.primary_text = ensure_contrast(ensure_contrast(p.primary, p.background), p.raised);
    p.primary_tint = p.primary.opacity(dark ? 0.24f : 0.12f);
    p.focus_ring = focus_ring(p.primary_text.opacity(0.55f), p);
    return p;
}

const Palette& palette(bool dark) {
    // Function-local statics: built once, and a second thread asking meanwhile waits.
    if (dark) {
        static const Palette kDark = build_palette(brand_colors(true), true);
        return kDark;
    }
    static const Palette kLight = build_palette(brand_colors(false), false);
    return kLight;
}

// Builds the mode's palette ahead of time, so that a later palette() call finds it ready; the
// result itself is not needed.
void ensure_accent_colors(bool dark) { static_cast<void>(palette(dark)); }

const Palette& current_palette(gui::App& app) { return palette(gui_kit::Theme::global(app).is_dark()); }

}  // namespace ui
