#pragma once
// The pointer's moves and releases in the window, for the drag the viewer's press began.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/input/events.hpp"

namespace editor::commands {

// Updates the pointer readout (notifying only when its whole-pixel position changes); then,
// while the primary button is held over the viewer, turns the pointer's progress into the
// drag's edit: each move is one gesture edit of the current document, and the moves of one
// drag coalesce into one undo step. A refused gesture is shown as a toast and the drag goes on.
void viewer_drag_move(Editor& editor, EditorHost& host, const gui::MouseMoveEvent& event);

// Ends the drag: a drawn shape is made, a drawn region becomes the region of interest (or
// clears it when it is 4 pixels or less on a side) and leaves region mode, and the edits
// end their undo step, so that the next drag opens a new one.
void viewer_drag_end(Editor& editor, EditorHost& host, const gui::MouseUpEvent& event);

}  // namespace editor::commands
