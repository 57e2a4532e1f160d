/*
 * Supplies the brand colours and the per-mode overrides, and installs the toolkit theme built from
 * them. install_theme_colors merges both lists onto the default config of each mode. build_palette
 * reads the same brand list, so a changed primary reaches the toolkit's widgets and the app's own
 * palette together.
 */
#include "ui/theme_colors.hpp"

#include <algorithm>

#include "gui-kit/theme.hpp"

namespace ui {

// The lists are built once and returned by reference. An eight-digit value ends in its alpha: the
// 99 in the dark ring is 153/255, or 60 percent.
const ColorPairs& brand_colors(bool dark) {
    static const ColorPairs kDark = {
        {"primary.active.background", "#c42d31"},
        {"primary.background", "#cf3236"},
        {"primary.foreground", "#ffffff"},
        {"primary.hover.background", "#d93a3e"},
        {"ring", "#e0474b99"},
        {"selection.background", "#cf32364d"},
    };
    static const ColorPairs kLight = {
        {"primary.active.background", "#ad080c"},
        {"primary.background", "#d70a0f"},
        {"primary.foreground", "#ffffff"},
        {"primary.hover.background", "#c2090d"},
        {"ring", "#d70a0f80"},
        {"selection.background", "#d70a0f29"},
    };
    return dark ? kDark : kLight;
}

// Names only the colours that differ from the toolkit's defaults; any key left out keeps the
// default of its mode.
const ColorPairs& theme_overrides(bool dark) {
    static const ColorPairs kLight = {
        {"overlay", "#0000005c"},        {"title_bar.background", "#f4f4f5"},
        {"title_bar.border", "#d9d9dc"}, {"sidebar.background", "#f4f4f5"},
        {"sidebar.border", "#d9d9dc"},   {"sidebar.accent.background", "#e4e4e7"},
    };
    // The danger colours change in the dark mode only.
    static const ColorPairs kDark = {
        {"overlay", "#0000007a"},
        {"background", "#1e1e20"},
        {"border", "#3a3a3d"},
        {"input.border", "#3a3a3d"},
        {"popover.background", "#28282b"},
        {"muted.background", "#323235"},
        {"accent.background", "#323235"},
        {"secondary.background", "#323235"},
        {"title_bar.background", "#2a2a2d"},
        {"title_bar.border", "#0e0e0f"},
        {"sidebar.background", "#2a2a2d"},
        {"sidebar.border", "#0e0e0f"},
        {"sidebar.accent.background", "#3a3a3e"},
        {"danger.background", "#e5484d"},
        {"danger.foreground", "#ffffff"},
        {"danger.hover.background", "#ec5d61"},
        {"danger.active.background", "#d13b40"},
        {"button.danger.background", "#e5484d"},
        {"button.danger.foreground", "#ffffff"},
        {"button.danger.hover.background", "#ec5d61"},
        {"button.danger.active.background", "#d13b40"},
    };
    return dark ? kDark : kLight;
}

// Appends the brand pairs after the overrides without removing duplicates. The lists above share
// no key, and a key added to both would appear twice in the result.
ColorPairs merge_theme_colors(const ColorPairs& overrides, const ColorPairs& brand) {
    ColorPairs merged = overrides;
    merged.insert(merged.end(), brand.begin(), brand.end());
    const auto primary =
        std::find_if(brand.begin(), brand.end(), [](const auto& pair) { return pair.first == "primary.background"; });
    // The text caret follows the brand's primary, "#d70a0f" in light mode; without a primary no
    // caret entry is added.
    if (primary != brand.end()) merged.emplace_back("caret", primary->second);
    return merged;
}

void install_theme_colors(gui::App& app) {
    const auto config = [](bool dark) {
        return gui_kit::default_config(dark ? gui_kit::ThemeMode::Dark : gui_kit::ThemeMode::Light)
            .with(merge_theme_colors(theme_overrides(dark), brand_colors(dark)));
    };
    // Both modes are handed over together, light first, so switching later takes only a mode
    // change and no new merge.
    gui_kit::Theme::install(app, config(false), config(true));
}

}  // namespace ui
