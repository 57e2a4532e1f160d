#include "editor/commands/layer_rename.hpp"

#include <string>

#include "editor/commands/edit_frame.hpp"
#include "model/edit_access.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"

namespace editor::commands {

namespace {

// Drops the rename when it is the one of `layer`; whether it was, and still in the view it
// started in (after an undo that shows another composition the same id is another layer).
bool end_rename(Editor& editor, EditorHost& host, std::uint64_t layer) {
    if (!editor.rename || editor.rename->layer != layer) return false;
    editor.rename.reset();
    host.notify();
    return current_view(editor) == editor.rename_of;
}

}  // namespace

void rename_layer_from_input(Editor& editor, EditorHost& host, std::uint64_t layer, std::string_view typed) {
    if (!end_rename(editor, host, layer)) return;
    const std::string name(platform::utf8_prefix(platform::trim_white_space(typed), kLayerNameLength));
    (void)run_edit(editor, host, ui_text(model::UiRow::StepRename),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       const std::size_t l = model::position_of(comp->layers, layer);
                       if (l == comp->layers.size()) return refuse(Refusal::NoLayer);
                       model::mut(comp->layers, l).name = name;
                       return document::clone_selection(session.selection);
                   });
}

void cancel_layer_rename(Editor& editor, EditorHost& host, std::uint64_t layer) {
    (void)end_rename(editor, host, layer);
}

}  // namespace editor::commands
