#pragma once
// Ending the pen tool's path.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Takes `Editor::pen_points`; two or more points become a new mask of the focused layer
// (closed, when it takes masks) or a new shape layer, filled when closed and stroked
// when open, as one edit.
void finish_pen_path(Editor& editor, EditorHost& host, bool closed);

}  // namespace editor::commands
