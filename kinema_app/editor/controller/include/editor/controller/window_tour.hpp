#pragma once
// The editor window's guided tour: made with the window, kept in the editor's views and drawn
// over the window, and what the host learns of it.

#include "editor/controller/app_editor_host.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"

namespace editor::controller {

// Makes the tour of the editor's window (`attach_window` first). `parts` answer whether a
// step shows and end it (skipped, focus back where it was); going to the start screen ends
// it too. Each does nothing once the tour or the window is gone.
void attach_tour(Editor& editor, gui::Context<Editor>& cx, WindowParts& parts);

}  // namespace editor::controller
