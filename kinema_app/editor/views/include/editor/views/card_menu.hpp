#pragma once
// The menu of one inspector card: a mask, an effect, a text animator or a shape item of a
// layer. It is built from the layer as the current step holds it; a choice closes the menu,
// then edits the document as one undo step, or changes what is being edited.

#include <optional>
#include <string>
#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "ui/components/menu.hpp"

namespace editor::views {

// The panel id of the target's menu: "card-menu-mask-0", or "card-menu-shape-0-2" for the
// shape item at index path 0, 2.
std::string card_menu_id(const CardTarget& target);

// The entries of the editor's open card menu; none without one, when it was opened in
// another view, or when its layer or item is gone.
std::optional<std::vector<ui::components::menu::MenuItem>> card_menu_items(const Editor& editor,
                                                                           const controller::WeakEditor& weak);

// The open card menu at its point, above everything else, closed by a press outside it;
// nothing while none is open. When `card_menu_items` has none, no menu is drawn and the
// next press closes it.
gui::AnyElement card_menu(const Editor& editor, const controller::WeakEditor& weak, gui::App& app);

}  // namespace editor::views
