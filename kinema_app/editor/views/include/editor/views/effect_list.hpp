#pragma once
// The Effects tab of the left panel: the search field, a hint while no layer is selected,
// and the catalogue's entries that the search and the simple or advanced mode let through,
// under their category headings. A click on an entry adds its effect to the selected
// layers. The entries' pictures are drawn once per editor, in the background, the first
// time the list shows; until they arrive the rows show empty boxes.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

// The search input is made on the first call and kept on the editor.
gui::AnyElement render_effect_list(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                   gui::App& app);

}  // namespace editor::views
