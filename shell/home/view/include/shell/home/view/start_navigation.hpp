#pragma once
// Moving between the start screen's pages and emptying its search box.

#include "gui-kit/text_input.hpp"
#include "gui/app/app.hpp"
#include "shell/home/view/start_screen.hpp"

namespace shell::home::view {

// Empties the search box; its caret and selection go with the text.
void clear_search_input(const gui::Entity<gui_kit::InputState>& input, gui::App& app);

// Shows `page`, keeping the search; the main column scrolls back to its top only when the
// page changes.
void show_page(StartScreen& screen, StartPage page, gui::Context<StartScreen>& cx);

// Ends the search and shows `page` as `show_page` does.
void select_section(StartScreen& screen, StartPage page, gui::Context<StartScreen>& cx);

// `select_section` on the screen behind `screen`; nothing once it is gone.
void select_section(const gui::WeakEntity<StartScreen>& screen, StartPage page, gui::App& app);

}  // namespace shell::home::view
