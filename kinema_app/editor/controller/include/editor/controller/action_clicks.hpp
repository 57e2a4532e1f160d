#pragma once
// Click handlers that only send an editor action into the window, along the focused element's
// path as a key binding's action goes, so that the editor's listeners do the work.

#include <cstddef>

#include "gui/input/action.hpp"
#include "ui/handler.hpp"

namespace editor::controller {

// Dispatches a copy of `action` on each click.
ui::Handler dispatch_editor_action(const gui::Action& action);

// A layer menu item that carries its own action: the action first, then `kinema::CloseMenu`.
ui::Handler run_menu_item_action(const gui::Action& action);

// The viewer bar's zoom control: fit for the first choice, actual size for the second.
ui::ValueHandler<std::size_t> dispatch_zoom_mode();

}  // namespace editor::controller
