/*
 * Duplicates and deletes shape items through one shared edit, and switches point editing of a path
 * on and off. The shared edit works on the project copy that the edit frame hands in and answers a
 * selection with it, so that the selected item still fits the changed item list. Point editing
 * sets the live selection directly and runs no edit of the project.
 */
#include "editor/commands/shape_item_commands.hpp"

#include "document/history/live_selection.hpp"
#include "document/sessions/session_view.hpp"
#include "document/shape_item_edits.hpp"
#include "editor/commands/card_edits.hpp"

namespace editor::commands {

namespace {

void change_shape_item(Editor& editor, EditorHost& host, const LayerControl& layer, std::span<const std::size_t> path,
                       bool duplicate) {
    (void)run_edit_in(editor, host, layer.session_number, ui_text(model::UiRow::StepChangeShape),
                      [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                          const Refusal changed =
                              duplicate ? cards::duplicate_shape_item(copy.comps, layer.comp, layer.layer, path)
                                        : cards::delete_shape_item(copy.comps, layer.comp, layer.layer, path);
                          // A refusal leaves before the selection is cloned, so a failed change
                          // answers no selection at all.
                          if (changed != Refusal::Done) return refuse(changed);
                          document::Selection selection = document::clone_selection(session.selection);
                          // The clone goes back as it was when the control's layer is not in view
                          // in this session; the selected item then has nothing to do with `path`.
                          if (in_view(session, layer))
                              document::shape_item_after_edit(selection.shape_item, layer.layer, path, duplicate);
                          return selection;
                      });
}

}  // namespace

void duplicate_shape_item(Editor& editor, EditorHost& host, const LayerControl& layer,
                          std::span<const std::size_t> path) {
    change_shape_item(editor, host, layer, path, true);
}

void delete_shape_item(Editor& editor, EditorHost& host, const LayerControl& layer, std::span<const std::size_t> path) {
    change_shape_item(editor, host, layer, path, false);
}

void toggle_point_editing(Editor& editor, EditorHost& host, const LayerControl& layer,
                          std::span<const std::size_t> path, const std::optional<document::ShapeItemRef>& edited) {
    const document::DocumentSession* live = current_session(editor);
    if (!live || !in_view(*live, layer)) return;
    const document::ShapeItemRef item{layer.layer, {path.begin(), path.end()}};
    document::set_selection(editor.documents, host, document::edit_points_selection(&live->selection, item, edited));
}

// Takes the shape item selected in the live session as the edited one. The test that the layer is
// in view is left to the overload above.
void toggle_point_editing(Editor& editor, EditorHost& host, const LayerControl& layer,
                          std::span<const std::size_t> path) {
    const document::DocumentSession* live = current_session(editor);
    if (live) toggle_point_editing(editor, host, layer, path, live->selection.shape_item);
}

}  // namespace editor::commands
