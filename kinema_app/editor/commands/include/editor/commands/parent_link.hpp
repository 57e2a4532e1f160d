#pragma once
// Linking a layer to a parent by dragging from its row's link control onto another row.

#include <cstdint>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/input/events.hpp"

namespace editor::commands {

// A press on the link control of `layer`'s row starts the link drag, replacing any other.
// The view stops the press there, so that the row behind the control does not see it.
void parent_link_press(Editor& editor, EditorHost& host, std::uint64_t layer, const gui::MouseDownEvent& event);

// The link of `layer` dropped at the window's `y`: over another layer's row, that layer
// becomes its parent as one undo step; over its own row or no row nothing changes.
void drop_follow_link(Editor& editor, EditorHost& host, std::uint64_t layer, float y);

}  // namespace editor::commands
