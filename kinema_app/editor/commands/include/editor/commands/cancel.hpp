#pragma once
// The Escape key.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Ends the first of: typing on the canvas, the pen path (kept as an open path), the open
// menus, the region mode, the guided tour; with none of them, empties the selection of
// the active document.
void cancel(Editor& editor, EditorHost& host);

}  // namespace editor::commands
