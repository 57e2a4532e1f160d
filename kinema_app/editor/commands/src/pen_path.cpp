/*
 * Turns the points collected by the pen into a mask or a new shape layer. A closed path becomes a
 * mask when the focused layer takes masks and has a drawn outline. An open path, or a closed one
 * without such a layer, becomes a shape layer in composition coordinates.
 */
#include "editor/commands/pen_path.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/sessions/session_view.hpp"
#include "editor/commands/canvas_drawings.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/new_layers.hpp"
#include "model/ui_rows.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

// Straight sides through the points.
animation::Path path_through(const std::vector<animation::Vec2>& points, bool closed) {
    animation::Path path;
    path.closed = closed;
    for (const animation::Vec2& p : points) path.vertices.push_back({p, {}, {}});
    return path;
}

// The closed path in the layer's own coordinates, as a mask; none when the drawn placement
// cannot be undone or the points land out of range.
std::optional<model::Mask> mask_in_layer(const std::vector<CompPoint>& points, const render::LayerOutline& outline) {
    // A mask lives in its layer's space, so the clicked composition points are taken back through
    // the drawn placement first.
    const std::optional<std::vector<animation::Vec2>> own = points_in_layer(points, outline);
    if (!own) return std::nullopt;
    model::Mask mask;
    mask.path = path_through(*own, true);
    return mask;
}

// The group "Path" holding the path as drawn, filled when closed, else stroked.
model::ShapeItem pen_group(const std::vector<CompPoint>& points, bool closed) {
    std::vector<animation::Vec2> drawn;
    // No conversion here: the shape keeps the composition coordinates of the clicks.
    for (const CompPoint& p : points) drawn.push_back({p.x, p.y});
    model::Group group;
    group.name = std::string(ui_text(UiRow::ShapePath));
    group.items.push_back({model::shape::Path{path_through(drawn, closed)}});
    if (closed) {
        group.items.push_back({model::FillItem{model::SolidPaint{kNewShapeColor}, 1.0, model::FillRule::NonZero}});
    } else {
        model::StrokeItem stroke;
        stroke.paint = model::SolidPaint{kNewShapeColor};
        stroke.width = 8.0;
        stroke.cap = model::LineCap::Round;
        stroke.join = model::LineJoin::Round;
        stroke.miter_limit = 4;
        group.items.push_back({std::move(stroke)});
    }
    return {std::move(group)};
}

}  // namespace

void commit_pen_path(Editor& editor, EditorHost& host, bool closed) {
    // The exchange empties the pen before anything can return, so the next click starts a new path
    // even when this one is too short to keep.
    const std::vector<CompPoint> points = std::exchange(editor.pen_points, {});
    if (points.size() < 2) {
        host.notify();
        return;
    }
    // An open path never looks for a focused layer, which leaves `outline` null and sends it to
    // the shape branch.
    const model::Layer* focused = closed ? document::focused_layer(editor.documents) : nullptr;
    const render::LayerOutline* outline = focused && takes_masks(*focused) ? drawn_outline(editor, focused->id) : nullptr;
    if (outline) {
        // An empty result from mask_in_layer is passed on as it is, and no shape layer is made in
        // its place.
        add_drawn_mask(editor, host, focused->id, mask_in_layer(points, *outline));
    } else {
        add_drawn_shape_layer(editor, host, pen_group(points, closed), std::string(ui_text(UiRow::ShapePath)));
        document::advance_tour(editor.documents, host, "shape");
    }
}

}  // namespace editor::commands
