#pragma once
// Ending the pen tool's path.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Takes `Editor::pen_points`, which stay empty whatever follows. Two or more points become,
// when `closed` and the focused layer is drawn and takes masks, a mask of that layer in its
// own coordinates ("New mask", focused); otherwise a shape layer "Path" on top, drawn where
// the points lie, filled when closed and stroked when open ("New shape", selected alone),
// after which the tour hears "shape".
void commit_pen_path(Editor& editor, EditorHost& host, bool closed);

}  // namespace editor::commands
