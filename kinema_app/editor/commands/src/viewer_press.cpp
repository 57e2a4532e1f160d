/*
 * Decides what a mouse press in the viewer begins. viewer_press checks that the point can be
 * placed in the composition, drops the drag held before, and then either starts a region or passes
 * the point to the tool in use. Tools act at once, as zooming does, or store a drag that
 * viewer_drag_move carries on and viewer_drag_end finishes. Picking a layer for a tool can change
 * the selection too.
 */
#include "editor/commands/viewer_press.hpp"

#include <cmath>
#include <optional>

#include "editor/commands/comp_space_points.hpp"
#include "editor/commands/drawn_shape.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/held_drag.hpp"
#include "editor/commands/select_tool_press.hpp"
#include "editor/commands/viewer_coords.hpp"
#include "editor/commands/viewer_hit_tests.hpp"
#include "editor/commands/viewer_tools.hpp"

namespace editor::commands {

namespace {

constexpr double kZoomStep = 1.5;

void zoom_about(EditorHost& host, const canvas::surface::ViewTransform& view, CompPoint p, bool out) {
    // The host takes its anchor in view pixels, so the composition point is mapped forward first.
    // The point pressed is then the one the zoom is centred on.
    const canvas::surface::ViewPoint v = canvas::surface::forward_view_point(view, p.x, p.y);
    host.zoom_viewer_by(out ? 1 / kZoomStep : kZoomStep, ViewerPoint{v.x, v.y});
}

void press_with_tool(Editor& editor, EditorHost& host, const gui::MouseDownEvent& event,
                     const canvas::surface::ViewTransform& view, CompPoint p) {
    // For the rotate and pan behind tools this is the extend flag of pick_layer_at.
    const bool command = event.modifiers.control;
    switch (editor.tool) {
        case Tool::Select: select_tool_press(editor, host, command, event.click_count, p); break;
        case Tool::Hand: start_drag(editor, drag::Pan{p}); break;
        case Tool::Zoom: zoom_about(host, view, p, event.modifiers.shift); break;
        case Tool::Rotate:
            if (const std::optional<std::uint64_t> layer = pick_layer_at(editor, host, p, command)) {
                const CompPoint c = layer_pivot_in_comp(editor, *layer);
                // The press angle is stored as the starting angle, so the first move turns the
                // layer by the pointer's travel and not by its whole angle. The pivot is fixed
                // here for the length of the drag.
                start_drag(editor, drag::Rotate{*layer, std::atan2(p.y - c.y, p.x - c.x), c});
            }
            break;
        case Tool::Orbit:
            // The camera is found from the composition, not from the point pressed, so a press
            // anywhere in the viewer orbits it.
            if (const std::optional<std::uint64_t> camera = orbit_camera_target(editor))
                start_drag(editor, drag::OrbitCamera{*camera, p});
            else show_text_toast(host, model::UiRow::AddACameraFirst);
            break;
        case Tool::PanBehind:
            if (const std::optional<std::uint64_t> layer = pick_layer_at(editor, host, p, command))
                start_drag(editor, drag::MovePivot{*layer, p});
            break;
        case Tool::Pin: pin_tool_press(editor, host, event.click_count, p); break;
        case Tool::Rectangle:
        case Tool::Ellipse:
        case Tool::Polygon:
        // Start and end are both the press point, so the shape has no size until the pointer
        // moves.
        case Tool::Star: start_drag(editor, drag::DrawShape{shape_kind(editor.tool), p, p}); break;
        case Tool::Pen: pen_tool_click(editor, host, p); break;
        case Tool::Type: text_tool_click(editor, host, p); break;
    }
}

}  // namespace

void viewer_press(Editor& editor, EditorHost& host, const gui::MouseDownEvent& event) {
    // These two happen before the bounds test, so a press outside the viewer also closes the layer
    // menu.
    editor.refocus = true;
    editor.layer_menu.reset();
    if (!in_viewer(host, event.position)) return;
    const std::optional<canvas::surface::ViewTransform> view = host.viewer_view();
    const std::optional<CompPoint> p = viewer_point_to_comp(host, event.position);
    if (!view || !p) return;
    drop_drag(editor);
    // Region drawing comes before the chosen tool. The mode stays on during the drag and is
    // switched off by end_region.
    if (editor.region_mode) {
        start_drag(editor, drag::DrawRegion{*p, *p});
        return;
    }
    press_with_tool(editor, host, event, *view, *p);
    host.notify();
}

}  // namespace editor::commands
