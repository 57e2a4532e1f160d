/*
 * Subscribes the application-wide handlers; quitting and the update check are deferred past the
 * dispatch, while hiding acts at once on each window.
 */
#include "shell/actions/app_action_handlers.hpp"

#include "gui/window/window.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/host.hpp"
#include "shell/update/updates.hpp"

namespace shell {

namespace {

void quit(const Quit&, gui::App& app) {
    // The host is looked up only when the deferred call runs, so one must be installed by then.
    app.defer([](gui::App& a) { host(a)->request_quit(a); });
}

void hide(const Hide&, gui::App& app) {
    for (const gui::WindowHandle handle : app.windows()) {
        if (gui::Window* window = app.window(handle)) window->minimize();
    }
}

void check_for_updates(const CheckForUpdates&, gui::App& app) { app.defer(&update::check_now); }

}  // namespace

std::vector<gui::Subscription> handle_app_actions(gui::App& app) {
    std::vector<gui::Subscription> handlers;
    handlers.push_back(app.on_action<Quit>(&quit));
    handlers.push_back(app.on_action<Hide>(&hide));
    // The empty body still takes the action, so Ctrl+Alt+H does not go on to an element's key-down
    // listener.
    handlers.push_back(app.on_action<HideOthers>([](const HideOthers&, gui::App&) {}));
    handlers.push_back(app.on_action<ShowAll>([](const ShowAll&, gui::App&) {}));
    handlers.push_back(app.on_action<CheckForUpdates>(&check_for_updates));
    return handlers;
}

}  // namespace shell
