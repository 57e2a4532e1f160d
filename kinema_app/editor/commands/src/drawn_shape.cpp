/*
 * Turns a drag of a shape tool into an edit. The drag becomes a box in composition units, and the
 * focused layer decides where it goes: into a shape layer as a new group, onto a layer that takes
 * masks as a mask, or otherwise into a new shape layer. The first two need a usable outline of
 * that layer from the rendered frame, and they convert the box to the layer's own units before
 * storing it.
 */
#include "editor/commands/drawn_shape.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animation/path_builders.hpp"
#include "document/editable_layer.hpp"
#include "document/gestures/world_transform.hpp"
#include "document/sessions/session_view.hpp"
#include "document/shape_builder.hpp"
#include "document/shape_item_label.hpp"
#include "editor/commands/canvas_drawings.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/new_layers.hpp"
#include "model/ui_rows.hpp"

namespace editor::commands {

namespace {

constexpr double kClickBelow = 3.0;  // a drag narrower or lower than this is a click
constexpr double kClickSide = 200.0;
constexpr double kMinScale = 1e-6;

// Centre and size, composition units.
struct Box {
    CompPoint centre;
    double width = 0, height = 0;
};

Box drawn_box(const drag::DrawShape& drawn) {
    const CompPoint centre{(drawn.start.x + drawn.end.x) / 2, (drawn.start.y + drawn.end.y) / 2};
    const double width = std::abs(drawn.end.x - drawn.start.x);
    const double height = std::abs(drawn.end.y - drawn.start.y);
    // One short side is enough: a drag 100 wide and 2 high becomes a 200 by 200 box about its
    // midpoint. A drag from (10, 10) to (110, 60) keeps its 100 by 50 size, centred on (60, 35).
    if (width < kClickBelow || height < kClickBelow) return {centre, kClickSide, kClickSide};
    return {centre, width, height};
}

// The group at the box in the space `world` maps to the composition: the centre through
// its inverse, the size divided by its scale entries; none when it has no inverse.
std::optional<model::ShapeItem> group_in_layer(document::ShapeKind kind, const Box& box,
                                               const document::Affine2& world) {
    // A layer scaled to nothing has no inverse, and the caller then refuses the edit as invalid.
    const std::optional<document::Affine2> inverse = platform::geometry::invert(world);
    if (!inverse) return std::nullopt;
    const animation::Vec2 centre = document::apply(*inverse, {box.centre.x, box.centre.y});
    // The absolute value keeps the size positive on a mirrored layer. At a scale of 2, a box 200
    // wide is stored as 100.
    const double width = box.width / std::max(std::abs(world.a), kMinScale);
    const double height = box.height / std::max(std::abs(world.d), kMinScale);
    return document::new_shape_layer(kind, kNewShapeColor, centre.x, centre.y, width, height);
}

void add_to_shape_layer(Editor& editor, EditorHost& host, std::uint64_t layer_id, document::ShapeKind kind,
                        const Box& box) {
    (void)run_edit(editor, host, ui_text(model::UiRow::StepAddShape),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       // Read from the copy being edited, so the group is placed against the same
                       // state it is added to.
                       const document::Affine2 world = document::layer_world_transform(copy.comps, session.comp_in_view,
                                                                                       layer_id, session.playhead);
                       const document::EditableLayer found =
                           document::find_editable_layer(copy.comps, session.comp_in_view, layer_id);
                       if (!found.layer) return refuse(found.refusal);
                       auto* shape = std::get_if<model::content::Shape>(&found.layer->content);
                       if (!shape) return refuse(Refusal::NotShape);
                       std::optional<model::ShapeItem> group = group_in_layer(kind, box, world);
                       if (!group) return refuse(Refusal::Invalid);
                       // The group goes ahead of the existing items, whose indices each rise by
                       // one.
                       shape->items.insert(shape->items.begin(), std::move(*group));
                       return document::clone_selection(session.selection);
                   });
}

// The box's corners in the outline's own units, spanning a rectangle or the ellipse inside it.
std::optional<model::Mask> mask_around(const Box& box, bool ellipse, const render::LayerOutline& outline) {
    const double x0 = box.centre.x - box.width / 2, x1 = box.centre.x + box.width / 2;
    const double y0 = box.centre.y - box.height / 2, y1 = box.centre.y + box.height / 2;
    const CompPoint corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const std::optional<std::vector<animation::Vec2>> own = points_in_layer(corners, outline);
    if (!own) return std::nullopt;
    // On a rotated layer the mapped corners no longer line up with its axes, so their bounds are
    // taken. Starting from a real corner instead of zero keeps the origin from stretching them.
    animation::Vec2 lo = own->front(), hi = own->front();
    for (const animation::Vec2& p : *own) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    model::Mask mask;
    mask.path = ellipse ? animation::ellipse_path(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y)
                        : animation::rect_path(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    return mask;
}

}  // namespace

document::ShapeKind shape_kind(Tool tool) {
    // A tool without a case of its own draws a rectangle.
    switch (tool) {
        case Tool::Ellipse: return document::ShapeKind::Ellipse;
        case Tool::Polygon: return document::ShapeKind::Polygon;
        case Tool::Star: return document::ShapeKind::Star;
        default: return document::ShapeKind::Rectangle;
    }
}

void make_drawn_shape(Editor& editor, EditorHost& host, const drag::DrawShape& drawn) {
    const Box box = drawn_box(drawn);
    const document::ShapeKind kind = drawn.kind;
    const model::Layer* focused = document::focused_layer(editor.documents);
    // This stays null without a focused layer, so a set `outline` also proves that `focused` can
    // be dereferenced below.
    const render::LayerOutline* outline = focused ? drawn_outline(editor, focused->id) : nullptr;
    if (outline && std::holds_alternative<model::content::Shape>(focused->content)) {
        add_to_shape_layer(editor, host, focused->id, kind, box);
    } else if (outline && takes_masks(*focused)) {
        // Kinds other than the ellipse give a rectangular mask. If the corners cannot be mapped,
        // add_drawn_mask receives an empty optional.
        add_drawn_mask(editor, host, focused->id, mask_around(box, kind == document::ShapeKind::Ellipse, *outline));
    } else {
        model::ShapeItem group =
            document::new_shape_layer(kind, kNewShapeColor, box.centre.x, box.centre.y, box.width, box.height);
        // The label has to be read before the group is moved away on the next line.
        std::string name = document::shape_item_label(group);
        add_drawn_shape_layer(editor, host, std::move(group), std::move(name));
    }
}

}  // namespace editor::commands
