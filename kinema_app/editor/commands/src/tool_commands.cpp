/*
 * Switches the active tool, dropping pen points when the tool really changes, and steps through
 * the shape tools.
 */
#include "editor/commands/tool_commands.hpp"

namespace editor::commands {

void set_tool(Editor& editor, Tool tool) {
    if (tool != editor.tool) editor.pen_points.clear();
    editor.tool = tool;
    editor.region_mode = false;
}

void choose_tool(Editor& editor, EditorHost& host, Tool tool) {
    set_tool(editor, tool);
    host.notify();
}

void cycle_shape_tool(Editor& editor, EditorHost& host) {
    // Star, like any tool that is not a shape, takes the default case and leads to Rectangle,
    // closing the cycle.
    Tool next = Tool::Rectangle;
    switch (editor.tool) {
    case Tool::Rectangle: next = Tool::Ellipse; break;
    case Tool::Ellipse: next = Tool::Polygon; break;
    case Tool::Polygon: next = Tool::Star; break;
    default: break;
    }
    choose_tool(editor, host, next);
}

}  // namespace editor::commands
