/*
 * Creates the start screen, keeps it in the editor's views and moves the keyboard focus to and
 * from it. The observer and the window part hold it weakly and look the window up by handle on
 * each call.
 */
#include "editor/controller/window_start_screen.hpp"

#include <optional>

#include "shell/home/view/start_screen.hpp"

namespace editor::controller {

using shell::home::view::StartScreen;

void attach_start_screen(Editor& editor, gui::Window& window, gui::Context<Editor>& cx, WindowParts& parts) {
    gui::App* const app = &cx.app();
    const gui::Entity<StartScreen> screen =
        app->new_entity<StartScreen>([&](gui::Context<StartScreen>& c) { return StartScreen(window, c); });
    editor.views.start_screen = screen;
    // With a document already open the focus stays where it is.
    if (!current_session(editor)) window.focus(app->read(screen).focus);
    // A document that becomes current hands the keyboard on from the screen it replaces.
    if (const std::optional<gui::Entity<Editor>> self = cx.entity()) {
        editor.subscriptions.push_back(
            cx.observe(*self, [weak = screen.downgrade(), shown = window.handle()](Editor& e, gui::Context<Editor>& c) {
                const std::optional<gui::Entity<StartScreen>> strong = weak.upgrade();
                gui::Window* open = c.app().window(shown);
                if (!strong || !open || !current_session(e)) return;
                // Only a focus inside the start screen is handed on; one placed elsewhere is left
                // alone.
                if (open->contains_focus(c.app().read(*strong).focus.id())) e.refocus = true;
            }));
    }
    // end_tour is copied now, so it has to be set in parts before this call to be run here. This
    // also replaces a show_start_screen set earlier.
    parts.show_start_screen = [app, weak = screen.downgrade(), shown = window.handle(), end_tour = parts.end_tour] {
        if (end_tour) end_tour();
        const std::optional<gui::Entity<StartScreen>> strong = weak.upgrade();
        gui::Window* open = app->window(shown);
        if (strong && open) open->focus(app->read(*strong).focus);
    };
}

}  // namespace editor::controller
