/*
 * Edits the contents of a shape layer: adds an item with starting values, sets a paint kind or
 * line cap, or scrubs the stroke dashes. Each edit runs as a callback inside a shared helper that
 * takes the layer control and the step's label. The two paint functions share
 * set_shape_paint_style, which takes paint, cap and dashes as optional values, and each passes
 * nullopt for what it does not deal with.
 */
#include "editor/commands/shape_contents_edits.hpp"

#include <variant>
#include <vector>

#include "document/sessions/session_view.hpp"
#include "document/shape_item_edits.hpp"

namespace editor::commands {

namespace {

constexpr model::Color kWhite{1, 1, 1, 1};

model::ShapeItem new_item(NewShapeItem kind) {
    using model::Vec2;
    switch (kind) {
        case NewShapeItem::DrawOn: return {model::shape::Trim{0.0, 1.0, model::Angle{0}, false}};
        case NewShapeItem::Repeat:
            return {model::Repeater{3.0, 0.0, Vec2{0, 0}, Vec2{100, 0}, Vec2{1, 1}, model::Angle{0}, 1.0, 1.0, false}};
        case NewShapeItem::GrowOrShrink: return {model::shape::Offset{10.0, model::LineJoin::Miter, 4}};
        case NewShapeItem::Wobble: return {model::shape::Wiggle{10.0, 3.0, 1.0, 0}};
        case NewShapeItem::RoundCorners: return {model::shape::RoundCorners{20.0}};
        case NewShapeItem::Outline:
            return {model::StrokeItem{
                model::SolidPaint{kWhite}, 1.0, 6.0, model::LineCap::Round, model::LineJoin::Round, 4, {}, 0.0}};
        // Fill leaves the switch for the return below, which also covers a value outside the
        // enumeration, so the function returns an item on every route.
        case NewShapeItem::Fill: break;
    }
    return {model::FillItem{model::SolidPaint{kWhite}, 1.0, model::FillRule::NonZero}};
}

// The list a new item joins: the items of the layer's first item when it is a group, else
// the layer's own.
std::vector<model::ShapeItem>& list_for_new_item(model::content::Shape& shape) {
    // Only the first item is examined. With a group followed by a fill, the new item joins the
    // group; with the fill first, it goes into the layer's own list and the later group is not
    // used.
    if (!shape.items.empty())
        if (auto* group = std::get_if<model::Group>(&shape.items.front().v)) return group->items;
    return shape.items;
}

}  // namespace

void add_shape_item(Editor& editor, EditorHost& host, const LayerControl& layer, NewShapeItem kind) {
    const EditOutcome outcome =
        change_control_layer(editor, host, ui_text(model::UiRow::StepChangeShape), layer, [&](model::Layer& found) {
            auto* shape = std::get_if<model::content::Shape>(&found.content);
            if (!shape) return Refusal::NotShape;
            // Items are appended, so the new one comes after those already in the chosen list.
            list_for_new_item(*shape).push_back(new_item(kind));
            return Refusal::Done;
        });
    // A refused edit added nothing, so it must neither unfold the layer nor advance the tour.
    if (outcome != EditOutcome::Done) return;
    // The control names its session by number, which need not be the current one. The pointer is
    // used untested and relies on the Done outcome above.
    document::DocumentSession* session = document::find_session(editor.documents, layer.session_number);
    session->unfolded_rows.insert({layer.comp, layer.layer});
    document::advance_tour(editor.documents, host, "modifier");
}

void choose_shape_paint(Editor& editor, EditorHost& host, const LayerControl& layer, std::span<const std::size_t> path,
                        std::optional<document::PaintKind> paint, std::optional<model::LineCap> cap) {
    (void)change_control_comps(editor, host, ui_text(model::UiRow::StepChangeShape), layer, [&](model::Comps& comps) {
        // paint and cap may each be empty, so one call can carry either or both; the final nullopt
        // carries no dash value.
        return document::set_shape_paint_style(comps, layer.comp, layer.layer, path, paint, cap, std::nullopt);
    });
}

void scrub_stroke_dashes(Editor& editor, EditorHost& host, const LayerControl& layer, std::span<const std::size_t> path,
                         double value) {
    (void)scrub_control_comps(editor, host, ui_text(model::UiRow::StepChangeShape), layer, [&](model::Comps& comps) {
        // Only the dash value is filled in, and it goes through the scrub helper where the other
        // edits use the change helpers.
        return document::set_shape_paint_style(comps, layer.comp, layer.layer, path, std::nullopt, std::nullopt, value);
    });
}

}  // namespace editor::commands
