#pragma once
// The Project tab of the left panel: the search field, the new-composition and import
// buttons, then the current document's compositions and files that match the search.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

// An empty element without a current document. The search input is made on the first call
// and kept on the editor.
gui::AnyElement render_project_panel(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                     gui::App& app);

}  // namespace editor::views
