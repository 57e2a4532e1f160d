#pragma once
// The timeline's pointer work: presses start scrubbing, work-area, layer-bar, trim,
// keyframe and ease-handle drags or open the layer menu; the window's moves and releases
// continue and end the timeline's drags. Edits made while dragging are gesture commits, one
// undo step per drag; a refused step shows its toast and the drag goes on.

#include <cstdint>
#include <string_view>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/input/events.hpp"

namespace editor::commands {

// A primary press on the timeline area.
void timeline_press(Editor& editor, EditorHost& host, const gui::MouseDownEvent& event);

// A secondary press on the timeline area: the layer menu at the pointer, for the keyframe
// under it or the layer of the row under it.
void timeline_context_press(Editor& editor, EditorHost& host, const gui::MouseDownEvent& event);

// A press on a property row's graph control: the value graph shows that property.
void pick_graph_property(Editor& editor, EditorHost& host, std::uint64_t layer, std::string_view path);

// Every pointer move in the window: continues the timeline's drag while the primary button
// is held.
void timeline_drag_move(Editor& editor, EditorHost& host, const gui::MouseMoveEvent& event);

// Every button release in the window: ends the timeline's drag; the viewer's drags are left
// to the viewer.
void timeline_drag_end(Editor& editor, EditorHost& host, const gui::MouseUpEvent& event);

}  // namespace editor::commands
