/*
 * Opens the one settings window, or brings the existing one forward, and can switch it to a given
 * page. The SettingsWindow global links the calls: it keeps the window's handle and a weak
 * reference to its view.
 */
#include "shell/settings/settings_window.hpp"

#include <memory>
#include <utility>

#include "gui-kit/root.hpp"
#include "gui-kit/tooltip.hpp"
#include "shell/start_text.hpp"

namespace shell::settings {

namespace {

constexpr gui::Size kWindowSize{760, 540};
constexpr gui::Size kMinimumSize{480, 400};

}  // namespace

void open_settings(gui::App& app) {
    // The window is found by its handle, so one busy with the event that asks is found too.
    if (const SettingsWindow* known = app.try_global<SettingsWindow>()) {
        // The global can outlast its window. A handle that no longer finds one falls through to
        // opening a new window, whose record then replaces the old.
        if (gui::Window* window = app.window(known->window)) {
            window->activate();
            return;
        }
    }
    gui::WindowOptions options;
    options.size = kWindowSize;
    options.title = std::string(start_text(StartText::Settings));
    options.min_size = kMinimumSize;
    // The view is made inside the callback while open_window hands back only the window, so this
    // shared cell carries the view out.
    auto view = std::make_shared<gui::WeakEntity<Settings>>();
    const auto opened = app.open_window(options, [view](gui::Window& window, gui::App& a) {
        const gui::Entity<Settings> made = make_settings_view(window, a);
        *view = made;
        return gui_kit::kit_root(gui::AnyView(made), window, a);
    });
    if (!opened) return;
    app.set_global(SettingsWindow{*opened, *view});
}

void open_settings_page(SettingsPage section, gui::App& app) {
    open_settings(app);
    const SettingsWindow* known = app.try_global<SettingsWindow>();
    // Nothing is recorded when the first opening failed, and the weak view below may be gone too;
    // in both cases the request is dropped.
    if (known == nullptr) return;
    const std::optional<gui::Entity<Settings>> view = known->view.upgrade();
    if (!view) return;
    app.update(*view, [&](Settings& settings, gui::Context<Settings>& cx) {
        settings.section = std::move(section);
        cx.notify();
    });
}

void ai_connect_chip_click(const gui::ClickEvent&, gui::Window&, gui::App& app) {
    open_settings_page({SettingsPage::Kind::AiConnect}, app);
}

std::function<gui::AnyView(gui::Window&, gui::App&)> ai_connect_chip_tooltip(std::string hint) {
    return gui_kit::tooltip(std::move(hint));
}

}  // namespace shell::settings
