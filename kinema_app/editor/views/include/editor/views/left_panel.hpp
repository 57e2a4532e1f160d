#pragma once
// The window's left column: a strip of three tabs over a scroll area with the chosen tab's
// content. The Animations tab offers the ready-made animations as cards in three groups; a
// click on a card writes that animation into the selected layers at the playhead.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

// The panel in the app's current theme; its tabs, groups and cards change the editor through
// `weak`.
gui::AnyElement left_panel(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                           gui::App& app);

}  // namespace editor::views
