#pragma once
// The timeline's context menu: the keyframe menu or the layer menu, open while the editor
// holds a layer menu for the composition in view. Its entries send editor actions into the
// window, then close the menu.

#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "ui/components/menu.hpp"

namespace editor::views {

// Easing, copy, reverse, wiggle, then delete of the selected keyframes.
std::vector<ui::components::menu::MenuItem> keyframe_menu_items();
// Duplicate, split, precompose, order, pivot, fit, mask, time changes, then delete of the
// selected layers.
std::vector<ui::components::menu::MenuItem> layer_menu_items();

// The open menu "layer-menu" at the editor's menu point, above everything else, closed by a
// press outside it; nothing while none is open. One opened in another view is not drawn,
// and the next press closes it.
gui::AnyElement context_menu(const Editor& editor, const controller::WeakEditor& weak, gui::App& app);

}  // namespace editor::views
