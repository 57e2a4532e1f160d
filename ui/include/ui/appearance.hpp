#pragma once
// Light or dark: the appearance setting (follow the desktop, light, dark), the kit theme's
// mode that follows from it, and the advanced-mode flag the widgets read. All three are
// application globals, set on the UI thread.

#include "gui/app/app.hpp"
#include "gui/platform/platform.hpp"

namespace ui {

// The stored setting; absent until the first `set_appearance`.
struct AppearanceSetting {
    gui::AppAppearance mode = gui::AppAppearance::System;
};

// Stores the setting (notifying its observers), tells the desktop and switches the kit
// theme: dark for dark, light for light, and for system whatever the desktop shows.
void set_appearance(gui::AppAppearance mode, gui::App& app);

// Switches the kit theme to dark or light, notifies its observers and redraws every window.
void apply_theme_mode(bool dark, gui::App& app);

// A window reported the desktop's appearance: the theme follows it only while the setting
// is system (or unset).
void follow_system_appearance(gui::WindowAppearance appearance, gui::App& app);

struct AdvancedMode {
    bool on = false;
};

// The advanced-mode flag; false until set. Setting the value it holds does nothing,
// otherwise it notifies and redraws every window.
void set_advanced_mode(bool on, gui::App& app);
bool is_advanced_mode(gui::App& app);

}  // namespace ui
