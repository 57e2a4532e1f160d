#pragma once
// Choosing the viewer's tool.

#include <cstdint>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// The values of `Editor::tool`.
enum class Tool : std::uint8_t {
    Select = 0,
    Hand = 1,
    Zoom = 2,
    Rotate = 3,
    Orbit = 4,
    PanBehind = 5,
    Pin = 6,
    Rectangle = 7,
    Ellipse = 8,
    Polygon = 9,
    Star = 10,
    Pen = 11,
    Type = 12,
};

// Makes `tool` current and leaves the region mode; another tool than the current one
// drops the pen path in progress.
void choose_tool(Editor& editor, EditorHost& host, Tool tool);

// The rectangle from any tool but a shape tool, else the next shape tool: rectangle,
// ellipse, polygon, star, and the rectangle again.
void cycle_shape_tool(Editor& editor, EditorHost& host);

}  // namespace editor::commands
