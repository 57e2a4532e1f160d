#pragma once
// The content of the Settings window: a title bar over the navigation of the pages that
// apply now and the body of the page on show. The view re-renders when the preferences
// change and, when they existed as it was made, on each notification of the update checker.

#include <vector>

#include "gui/app/app.hpp"
#include "gui/app/subscription.hpp"
#include "gui/element/element.hpp"
#include "gui/input/focus.hpp"
#include "gui/window/window.hpp"
#include "shell/host.hpp"

namespace shell::settings {

// Narrower content than this shows the icon-only navigation.
inline constexpr float kCompactBelow = 640;

class Settings {
public:
    SettingsPage section;  // the page on show; General at first
    std::vector<SettingsSection> pages;  // the host's pages, taken once when the view is made
    std::vector<gui::Subscription> subscriptions;
    gui::FocusHandle focus_handle;

    // Re-titles the window in the current UI language and lays the window out.
    gui::AnyElement render(gui::Window& window, gui::Context<Settings>& cx);
};

// A new view for `window`, which takes its keyboard focus at once.
gui::Entity<Settings> make_settings_view(gui::Window& window, gui::App& app);

}  // namespace shell::settings
