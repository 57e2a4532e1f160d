#pragma once
// The pointer drag the editor holds, tied to the composition in view where it started:
// layer ids mean nothing in another one.

#include "editor/canvas_drag.hpp"
#include "editor/editor.hpp"

namespace editor::commands {

// Holds `drag`, started in the current view; a drag held before is dropped.
void start_drag(Editor& editor, CanvasDrag drag);

// Lets go of the held drag, if any; a drag that edits ends its document's gesture run.
void drop_drag(Editor& editor);

// The held drag when the current view is the one it started in, else null; a drag of
// another view is dropped.
CanvasDrag* drag_in_view(Editor& editor);

}  // namespace editor::commands
