#pragma once
// Where a window point falls on the viewer, and how near a press must come to what it
// grabs.

#include <optional>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/geometry.hpp"

namespace editor::commands {

// The composition point under a window point; none before the canvas was laid out and
// painted. A view that cannot be inverted leaves the point as it is.
std::optional<CompPoint> viewer_point_to_comp(const EditorHost& host, gui::Point window);

// Whether the window point lies on the viewer's viewport (left and top edges included).
bool in_viewer(const EditorHost& host, gui::Point window);

// The viewer's zoom, at least 1e-6; 1 before the canvas painted.
double viewer_zoom(const EditorHost& host);

// Eight viewer pixels in composition units: how far a press may miss a point or an edge.
double hit_tolerance(const EditorHost& host);

}  // namespace editor::commands
