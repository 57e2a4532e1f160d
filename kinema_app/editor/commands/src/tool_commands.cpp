#include "editor/commands/tool_commands.hpp"

namespace editor::commands {

void choose_tool(Editor& editor, EditorHost& host, Tool tool) {
    const auto chosen = static_cast<std::uint8_t>(tool);
    if (chosen != editor.tool) editor.pen_points.clear();
    editor.tool = chosen;
    editor.region_mode = false;
    host.notify();
}

void cycle_shape_tool(Editor& editor, EditorHost& host) {
    Tool next = Tool::Rectangle;
    switch (static_cast<Tool>(editor.tool)) {
    case Tool::Rectangle: next = Tool::Ellipse; break;
    case Tool::Ellipse: next = Tool::Polygon; break;
    case Tool::Polygon: next = Tool::Star; break;
    default: break;
    }
    choose_tool(editor, host, next);
}

}  // namespace editor::commands
