#pragma once
// The one Settings window: opened, or brought to the front with the page it shows, and
// switched to a page from elsewhere in the program. UI thread only.

#include <functional>
#include <string>

#include "gui/app/app.hpp"
#include "gui/element/view.hpp"
#include "gui/input/events.hpp"
#include "gui/window/window.hpp"
#include "shell/host.hpp"
#include "shell/settings/settings_view.hpp"

namespace shell::settings {

// The window last opened; its handle reaches no window once that window closed.
struct SettingsWindow {
    gui::WindowHandle window;
    gui::WeakEntity<Settings> view;
};

// Activates the Settings window, keeping its page, even while it handles the event that
// asks; without one, opens it (760 by 540, centred) on General. A window the platform
// refuses to open is left unreported.
void open_settings(gui::App& app);

// `open_settings`, then the window shows `section`.
void open_settings_page(SettingsPage section, gui::App& app);

// The AI Connect chip of the title bar: a click opens the AI Connect page, and its tooltip
// shows `hint`.
void ai_connect_chip_click(const gui::ClickEvent& event, gui::Window& window, gui::App& app);
std::function<gui::AnyView(gui::Window&, gui::App&)> ai_connect_chip_tooltip(std::string hint);

}  // namespace shell::settings
