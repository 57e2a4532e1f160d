#pragma once
// A press of the primary button on the viewer: what the current tool does with it.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/input/events.hpp"

namespace editor::commands {

// The key area takes the focus and the layer menu closes. A press off the viewer does
// nothing more; otherwise it ends any drag still held and, in region mode, starts drawing
// the region; else the tool decides (Control extends the Select tool's pick, Shift turns
// the zoom tool's zoom in into a zoom out), and the views are told.
void viewer_press(Editor& editor, EditorHost& host, const gui::MouseDownEvent& event);

}  // namespace editor::commands
