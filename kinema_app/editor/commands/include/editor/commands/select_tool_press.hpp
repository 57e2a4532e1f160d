#pragma once
// The Select tool's press on the viewer.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Starts the drag of the first thing within the hit tolerance of `p`, in this order: a
// square of the follow set-up, a point of the focused mask, a point of the selected shape
// path, a box handle of the first selected layer (resize), a key of its position path
// away from the playhead. Else picks the layer under `p` (pick_layer_at with `extend`):
// a double click types into a text layer or selects a shape layer's first path; any other
// press on a layer moves the selected layers. A press beside every layer starts nothing.
void select_tool_press(Editor& editor, EditorHost& host, bool extend, int click_count, CompPoint p);

}  // namespace editor::commands
