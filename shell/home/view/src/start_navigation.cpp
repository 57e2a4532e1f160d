/*
 * Moves the start screen between pages and empties its search field. Choosing a section clears the
 * search first, because a running search would otherwise cover the page; show_page alone keeps the
 * text. The weak overload does nothing once the screen is gone.
 */
#include "shell/home/view/start_navigation.hpp"

#include <optional>

namespace shell::home::view {

void clear_search_input(const gui::Entity<gui_kit::InputState>& input, gui::App& app) {
    app.update(input,
               [](gui_kit::InputState& state, gui::Context<gui_kit::InputState>& cx) { state.set_text("", cx); });
}

void show_page(StartScreen& screen, StartPage page, gui::Context<StartScreen>& cx) {
    // Compare before assigning: a new page starts at its top, while the page already showing keeps
    // its scroll position.
    if (screen.page != page) screen.main_scroll->offset = {0, 0};
    screen.page = page;
    cx.notify();
}

void select_section(StartScreen& screen, StartPage page, gui::Context<StartScreen>& cx) {
    clear_search_input(screen.search_input, cx.app());
    show_page(screen, page, cx);
}

void select_section(const gui::WeakEntity<StartScreen>& screen, StartPage page, gui::App& app) {
    const std::optional<gui::Entity<StartScreen>> strong = screen.upgrade();
    if (!strong) return;
    app.update(*strong, [page](StartScreen& s, gui::Context<StartScreen>& cx) { select_section(s, page, cx); });
}

}  // namespace shell::home::view
