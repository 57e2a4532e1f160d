#pragma once
// Choosing the viewer's tool.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Makes `tool` current and leaves the region mode; another tool than the current one
// drops the pen path in progress. Tells no view.
void set_tool(Editor& editor, Tool tool);

// `set_tool`, then the views are told.
void choose_tool(Editor& editor, EditorHost& host, Tool tool);

// The rectangle from any tool but a shape tool, else the next shape tool: rectangle,
// ellipse, polygon, star, and the rectangle again.
void cycle_shape_tool(Editor& editor, EditorHost& host);

}  // namespace editor::commands
