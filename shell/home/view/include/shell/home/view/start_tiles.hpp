#pragma once
// The tiles of the start screen's New row and Templates page, and its task cards.

#include "gui/app/app.hpp"
#include "gui/color.hpp"
#include "gui/element/div.hpp"
#include "shell/start_item.hpp"

namespace shell::home {

// The tile "preset-{id}": the item's icon in a small box, its title and its description.
// Choosing it runs the item's action.
gui::Div size_tile(const StartItem& item, gui::Window& window, gui::App& app);

// The card "task-{id}": the item's icon on `accent`, its title and its description, which
// its tooltip repeats with a note that a guide opens. Choosing it runs the item's action.
gui::Div task_card(const StartItem& item, gui::Hsla accent, gui::Window& window, gui::App& app);

}  // namespace shell::home
