#include "editor/commands/shape_contents_edits.hpp"

#include <variant>
#include <vector>

#include "document/editable_layer.hpp"
#include "document/sessions/session_view.hpp"
#include "document/shape_item_edits.hpp"
#include "editor/commands/edit_frame.hpp"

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
        case NewShapeItem::Fill: break;
    }
    return {model::FillItem{model::SolidPaint{kWhite}, 1.0, model::FillRule::NonZero}};
}

// The list a new item joins: the items of the layer's first item when it is a group, else
// the layer's own.
std::vector<model::ShapeItem>& list_for_new_item(model::content::Shape& shape) {
    if (!shape.items.empty())
        if (auto* group = std::get_if<model::Group>(&shape.items.front().v)) return group->items;
    return shape.items;
}

}  // namespace

void add_shape_item(Editor& editor, EditorHost& host, std::uint64_t layer, NewShapeItem kind) {
    const EditOutcome outcome = run_edit(editor, host, ui_text(model::UiRow::StepChangeShape),
                                         [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                                             const document::EditableLayer found =
                                                 document::find_editable_layer(copy.comps, session.comp_in_view, layer);
                                             if (!found.layer) return refuse(found.refusal);
                                             auto* shape = std::get_if<model::content::Shape>(&found.layer->content);
                                             if (!shape) return refuse(Refusal::NotShape);
                                             list_for_new_item(*shape).push_back(new_item(kind));
                                             return document::clone_selection(session.selection);
                                         });
    if (outcome != EditOutcome::Done) return;
    document::DocumentSession* session = current_session(editor);
    session->unfolded_rows.insert({session->comp_in_view, layer});
    document::advance_tour(editor.documents, host, "modifier");
}

void choose_shape_paint(Editor& editor, EditorHost& host, std::uint64_t layer, std::span<const std::size_t> path,
                        std::optional<document::PaintKind> paint, std::optional<model::LineCap> cap) {
    (void)run_edit(editor, host, ui_text(model::UiRow::StepChangeShape),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       const Refusal done = document::set_shape_paint_style(copy.comps, session.comp_in_view, layer,
                                                                            path, paint, cap, std::nullopt);
                       if (done != Refusal::Done) return refuse(done);
                       return document::clone_selection(session.selection);
                   });
}

void scrub_stroke_dashes(Editor& editor, EditorHost& host, std::uint64_t layer, std::span<const std::size_t> path,
                         double value) {
    (void)run_gesture_edit(editor, host, ui_text(model::UiRow::StepChangeShape),
                           [&](model::Project& copy, const document::DocumentSession& session) -> GestureChange {
                               const Refusal done = document::set_shape_paint_style(
                                   copy.comps, session.comp_in_view, layer, path, std::nullopt, std::nullopt, value);
                               if (done != Refusal::Done) return refuse(done);
                               return {};
                           });
}

}  // namespace editor::commands
