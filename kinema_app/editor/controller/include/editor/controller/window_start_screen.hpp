#pragma once
// The editor window's start screen: made with the window, kept in the editor's views and
// shown as the window's body while no document is current.

#include "editor/controller/app_editor_host.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/window/window.hpp"

namespace editor::controller {

// Makes the start screen of `window` (`attach_tour` first) and focuses it while no document
// is current; a document that becomes current while the screen holds the keyboard hands it
// to the canvas. Going back to the screen through `parts` ends the tour and focuses it
// again; that does nothing once the screen or the window is gone.
void attach_start_screen(Editor& editor, gui::Window& window, gui::Context<Editor>& cx, WindowParts& parts);

}  // namespace editor::controller
