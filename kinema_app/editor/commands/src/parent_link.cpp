/*
 * Makes one layer follow another by dragging a link across the timeline. The press starts a
 * ParentLink drag from the pointer's place in timeline coordinates, and the drop turns a height
 * into a row and makes that row's layer the parent.
 */
#include "editor/commands/parent_link.hpp"

#include "document/editable_layer.hpp"
#include "document/layer_attachment_edits.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/held_drag.hpp"
#include "editor/commands/timeline_geometry.hpp"
#include "editor/commands/timeline_rows.hpp"

namespace editor::commands {

void parent_link_press(Editor& editor, EditorHost& host, std::uint64_t layer, const gui::MouseDownEvent& event) {
    const gui::Point at = timeline_local(editor, event.position);
    start_drag(editor, drag::ParentLink{layer, at.x, at.y});
    host.notify();
}

void drop_follow_link(Editor& editor, EditorHost& host, std::uint64_t layer, float y) {
    const std::optional<TimelineRow> row = timeline_row_at(editor, y);
    // A drop outside the rows, or on the layer's own row, ends quietly without an edit.
    if (!row || row->layer == layer) return;
    const std::uint64_t parent = row->layer;
    (void)run_edit(editor, host, ui_text(model::UiRow::StepFollow),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       // Looked up again inside the edit, so that a layer which cannot be edited
                       // gives its own refusal before set_parent is tried.
                       const document::EditableLayer found =
                           document::find_editable_layer(copy.comps, session.comp_in_view, layer);
                       if (!found.layer) return refuse(found.refusal);
                       const Refusal linked = document::set_parent(copy.comps, session.comp_in_view, layer, parent);
                       if (linked != Refusal::Done) return refuse(linked);
                       return document::clone_selection(session.selection);
                   });
}

}  // namespace editor::commands
