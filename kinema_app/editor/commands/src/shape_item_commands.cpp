#include "editor/commands/shape_item_commands.hpp"

#include "document/sessions/session_view.hpp"
#include "document/shape_item_edits.hpp"
#include "editor/commands/edit_frame.hpp"

namespace editor::commands {

namespace {

void change_shape_item(Editor& editor, EditorHost& host, std::uint64_t layer, std::span<const std::size_t> path,
                       bool duplicate) {
    (void)run_edit(editor, host, ui_text(model::UiRow::StepChangeShape),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       const Refusal done = document::duplicate_or_delete_shape_item(copy.comps, session.comp_in_view,
                                                                                     layer, path, duplicate);
                       if (done != Refusal::Done) return refuse(done);
                       return document::clone_selection(session.selection);
                   });
}

}  // namespace

void duplicate_shape_item(Editor& editor, EditorHost& host, std::uint64_t layer, std::span<const std::size_t> path) {
    change_shape_item(editor, host, layer, path, true);
}

void delete_shape_item(Editor& editor, EditorHost& host, std::uint64_t layer, std::span<const std::size_t> path) {
    change_shape_item(editor, host, layer, path, false);
}

void view_comp(Editor& editor, EditorHost& host, std::uint64_t comp) {
    document::view_comp(editor.documents, host, comp);
}

}  // namespace editor::commands
