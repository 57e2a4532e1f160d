#pragma once
// The widget library's own colours: one palette per appearance, built once per process
// from the brand colours and read by every widget and most views while they render.

#include <cstdint>
#include <optional>
#include <string_view>

#include "gui/app/app.hpp"
#include "gui/color.hpp"
#include "ui/theme_colors.hpp"

namespace ui {

struct Palette {
    gui::Hsla primary;
    gui::Hsla primary_hover;
    gui::Hsla primary_active;
    gui::Hsla primary_foreground;  // white or near black, whichever reads on `primary`
    gui::Hsla primary_text;        // `primary` made to read on `background` and `raised`
    gui::Hsla primary_tint;
    gui::Hsla focus_ring;
    gui::Hsla selection;
    gui::Hsla sunken;
    gui::Hsla panel;
    gui::Hsla background;
    gui::Hsla raised;  // cards, popovers, tooltips
    gui::Hsla sunken_strong;
    gui::Hsla subtle_fill;  // key caps, tracks
    gui::Hsla hover;        // laid over a surface under the pointer
    gui::Hsla pressed;      // laid over a surface while pressed
    gui::Hsla border;
    gui::Hsla border_strong;
    gui::Hsla text;
    gui::Hsla text_secondary;
    gui::Hsla text_muted;
    gui::Hsla text_faint;
    gui::Hsla success;
    gui::Hsla warning;
    gui::Hsla danger;
    gui::Hsla info;
    gui::Hsla success_tint;
    gui::Hsla warning_tint;
    gui::Hsla info_tint;
    gui::Hsla scrim;  // dims the window behind a tour card
    gui::Hsla toast_background;
    gui::Hsla toast_text;
    gui::Hsla toast_control;
    gui::Hsla toast_control_hover;
    gui::Hsla toast_danger;
    gui::Hsla on_danger;  // text on `danger`
    gui::Hsla segment_selected;
    gui::Hsla thumb;  // slider knob
    gui::Hsla thumb_border;
    gui::Hsla thumb_shadow;
    gui::Hsla control;
    gui::Hsla control_track;
    gui::Hsla shadow;
    bool is_dark = false;
};

// The palette of the kit theme's current mode, built on first use; valid for the life of
// the process.
const Palette& current_palette(gui::App& app);
// Builds the palette of that mode once; safe when two threads ask at once.
void ensure_accent_colors(bool dark);
const Palette& palette(bool dark);
Palette build_palette(const ColorPairs& brand, bool dark);

// The first pair with exactly this key, parsed as "#rrggbb" or "#rrggbbaa".
std::optional<gui::Hsla> parse_theme_color(const ColorPairs& pairs, std::string_view key);
// WCAG 2.0 contrast of `fg` composited over `bg`.
float contrast_ratio(gui::Hsla fg, gui::Hsla bg);
// `fg` with its lightness stepped (at most 100 steps of 0.01) until it reaches 4.5:1.
gui::Hsla ensure_contrast(gui::Hsla fg, gui::Hsla bg);

inline constexpr std::uint8_t kAccentColorCount = 8;
// The named accent colours, in order: blue, violet, pink, orange, amber, green, teal, slate.
struct AccentColor {
    std::string_view name;
    std::uint32_t rgb;
};
extern const AccentColor kAccentColors[kAccentColorCount];
// The accent at `index` (0 to 7), opaque.
gui::Hsla accent_color(std::uint8_t index);

}  // namespace ui
