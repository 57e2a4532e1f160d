/*
 * Adds each click to the pen path, except that with three or more points a click within tolerance
 * of the first one commits the path closed.
 */
#include "editor/commands/pen_path.hpp"
#include "editor/commands/viewer_coords.hpp"
#include "editor/commands/viewer_tools.hpp"

namespace editor::commands {

void pen_tool_click(Editor& editor, EditorHost& host, CompPoint p) {
    const std::vector<CompPoint>& points = editor.pen_points;
    if (points.size() > 2 && platform::geometry::length(p - points.front()) <= hit_tolerance(host)) {
        commit_pen_path(editor, host, true);
        return;
    }
    editor.pen_points.push_back(p);
    host.notify();
}

}  // namespace editor::commands
