#pragma once
// The viewer tools that change the project with a single press: the pen, the text and the
// puppet pin tool. Points are composition units.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Closes the pen path (commit_pen_path) when it has more than two points and `p` lies
// within eight viewer pixels of the first; else adds `p` to it.
void pen_tool_click(Editor& editor, EditorHost& host, CompPoint p);

// Types into the text layer whose drawn box is topmost under `p`, selected alone; on any
// other layer or beside every layer, a new empty left-aligned text layer "Text" at `p`
// goes on top ("New text"), selected alone, and typing begins in it.
void text_tool_click(Editor& editor, EditorHost& host, CompPoint p);

// On the first selected layer, else the layer under `p` (selected): grabs the pin within
// the hit tolerance, or removes it on a double click; beside every pin adds one there and
// grabs it, adding a puppet effect when the layer has none. "Move a pin" either way.
void pin_tool_press(Editor& editor, EditorHost& host, int click_count, CompPoint p);

}  // namespace editor::commands
