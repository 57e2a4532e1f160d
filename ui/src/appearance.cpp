/*
 * Holds the chosen appearance and the advanced-mode flag as app globals and derives the theme's
 * light or dark mode from the first. set_appearance stores the choice and applies it at once,
 * while follow_system_appearance works the mode out again for a given system appearance.
 */
#include "ui/appearance.hpp"

#include "gui-kit/theme.hpp"

namespace ui {

namespace {

// Dark when chosen, or when following a system that shows dark windows.
bool wants_dark(gui::AppAppearance mode, gui::WindowAppearance system) {
    return mode == gui::AppAppearance::Dark || (mode == gui::AppAppearance::System && gui::is_dark(system));
}

}  // namespace

void set_appearance(gui::AppAppearance mode, gui::App& app) {
    app.set_global(AppearanceSetting{mode});
    app.set_appearance(mode);
    apply_theme_mode(wants_dark(mode, app.window_appearance()), app);
}

void apply_theme_mode(bool dark, gui::App& app) {
    gui_kit::Theme::change(app, dark ? gui_kit::ThemeMode::Dark : gui_kit::ThemeMode::Light);
}

void follow_system_appearance(gui::WindowAppearance appearance, gui::App& app) {
    const AppearanceSetting* setting = app.try_global<AppearanceSetting>();
    // With no choice stored yet, the system decides.
    const gui::AppAppearance mode = setting != nullptr ? setting->mode : gui::AppAppearance::System;
    const bool dark = wants_dark(mode, appearance);
    // An explicit Dark choice stays dark when the system turns light, so nothing is applied again.
    if (gui_kit::Theme::global(app).is_dark() != dark) apply_theme_mode(dark, app);
}

void set_advanced_mode(bool on, gui::App& app) {
    const AdvancedMode* held = app.try_global<AdvancedMode>();
    // Skips the window refresh when the value is unchanged.
    if (held != nullptr && held->on == on) return;
    app.set_global(AdvancedMode{on});
    app.refresh_windows();
}

bool is_advanced_mode(gui::App& app) {
    const AdvancedMode* held = app.try_global<AdvancedMode>();
    return held != nullptr && held->on;
}

}  // namespace ui
