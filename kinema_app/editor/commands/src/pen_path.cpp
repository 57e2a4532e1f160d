#include "editor/commands/pen_path.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/gestures/affine2.hpp"
#include "document/layer_builders.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/focused_mask.hpp"
#include "editor/commands/layer_arrangement.hpp"
#include "editor/commands/new_layers.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

bool takes_masks(const model::Layer& layer) {
    switch (model::content_kind(layer.content)) {
        case model::ContentKind::Audio:
        case model::ContentKind::Shape:
        case model::ContentKind::Null:
        case model::ContentKind::Camera:
        case model::ContentKind::Light: return false;
        default: return true;
    }
}

// The points through `to`, with straight sides.
animation::Path path_through(const std::vector<CompPoint>& points, bool closed, const document::Affine2& to) {
    animation::Path path;
    path.closed = closed;
    for (const CompPoint& p : points) path.vertices.push_back({document::apply(to, {p.x, p.y}), {}, {}});
    return path;
}

// The closed path in the layer's own coordinates, as a mask; none when the drawn placement
// cannot be undone or the points land out of range.
std::optional<model::Mask> mask_in_layer(const std::vector<CompPoint>& points, const render::LayerOutline& outline) {
    const std::optional<document::Affine2> inverse =
        platform::geometry::invert(placement(outline));
    if (!inverse) return std::nullopt;
    animation::Path path = path_through(points, true, *inverse);
    for (const animation::Vertex& v : path.vertices)
        if (!std::isfinite(v.point.x) || !std::isfinite(v.point.y)) return std::nullopt;
    model::Mask mask;
    mask.path = std::move(path);
    return mask;
}

// The group "Path" holding the path as drawn, filled when closed, else stroked.
model::ShapeItem pen_group(const std::vector<CompPoint>& points, bool closed) {
    model::Group group;
    group.name = std::string(ui_text(UiRow::ShapePath));
    group.items.push_back({model::shape::Path{path_through(points, closed, {})}});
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

void add_pen_mask(Editor& editor, EditorHost& host, std::uint64_t layer, std::optional<model::Mask> mask) {
    (void)run_edit(editor, host, ui_text(UiRow::StepNewMask),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       if (!mask) return refuse(Refusal::Invalid);
                       return append_focused_mask(copy, session, layer, std::move(*mask));
                   });
}

void add_pen_shape(Editor& editor, EditorHost& host, const std::vector<CompPoint>& points, bool closed) {
    (void)run_edit(editor, host, ui_text(UiRow::StepNewShape),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       model::Layer layer = document::new_layer_record(*comp, {pen_group(points, closed)},
                                                                       std::string(ui_text(UiRow::ShapePath)));
                       return only_layer(add_on_top(*comp, std::move(layer)));
                   });
    document::advance_tour(editor.documents, host, "shape");
}

}  // namespace

void commit_pen_path(Editor& editor, EditorHost& host, bool closed) {
    const std::vector<CompPoint> points = std::exchange(editor.pen_points, {});
    if (points.size() < 2) {
        host.notify();
        return;
    }
    const model::Layer* focused = closed ? document::focused_layer(editor.documents) : nullptr;
    const render::LayerOutline* outline = focused && takes_masks(*focused) ? drawn_outline(editor, focused->id) : nullptr;
    if (outline) {
        add_pen_mask(editor, host, focused->id, mask_in_layer(points, *outline));
    } else {
        add_pen_shape(editor, host, points, closed);
    }
}

}  // namespace editor::commands
