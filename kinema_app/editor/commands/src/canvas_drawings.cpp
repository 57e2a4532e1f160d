/*
 * Turns shapes drawn on the canvas into project edits. Points arrive in composition space and are
 * mapped into a layer's own space by points_in_layer; the finished mask or shape item then goes
 * through run_edit, whose callback changes a copy of the project and answers either a change or a
 * refusal.
 */
#include "editor/commands/canvas_drawings.hpp"

#include <cmath>
#include <utility>

#include "document/gestures/affine2.hpp"
#include "document/layer_builders.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/focused_mask.hpp"
#include "editor/commands/layer_arrangement.hpp"
#include "model/ui_rows.hpp"

namespace editor::commands {

// Content kinds not listed here take masks by default, so a new kind that must not have them needs
// its own case.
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

// All or nothing: a placement that cannot be inverted, or a single point that maps to a non-finite
// coordinate, gives no result at all rather than a partial outline. No points give an empty list.
std::optional<std::vector<animation::Vec2>> points_in_layer(std::span<const CompPoint> points,
                                                            const render::LayerOutline& outline) {
    const std::optional<document::Affine2> inverse = platform::geometry::invert(placement(outline));
    if (!inverse) return std::nullopt;
    std::vector<animation::Vec2> mapped;
    for (const CompPoint& p : points) {
        const animation::Vec2 q = document::apply(*inverse, {p.x, p.y});
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return std::nullopt;
        mapped.push_back(q);
    }
    return mapped;
}

void add_drawn_mask(Editor& editor, EditorHost& host, std::uint64_t layer, std::optional<model::Mask> mask) {
    (void)run_edit(editor, host, ui_text(model::UiRow::StepNewMask),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       if (!mask) return refuse(Refusal::Invalid);
                       // The mask is moved out of the capture, so a second run of this callback
                       // would append an emptied one.
                       return append_focused_mask(copy, session, layer, std::move(*mask));
                   });
}

void add_drawn_shape_layer(Editor& editor, EditorHost& host, model::ShapeItem item, std::string name) {
    (void)run_edit(editor, host, ui_text(model::UiRow::StepNewShape),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       std::vector<model::ShapeItem> items;
                       // Pushed by move, since an initializer list would copy the item.
                       items.push_back(std::move(item));
                       model::Layer layer = document::new_layer_record(*comp, std::move(items), std::move(name));
                       return only_added_layer(add_on_top(*comp, std::move(layer)));
                   });
}

}  // namespace editor::commands
