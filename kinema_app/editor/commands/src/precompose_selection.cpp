/*
 * Moves the selected layers into a new composition and leaves the layer that stands for it as the
 * only selection. With nothing selected it shows a toast, and the tour advances only when the edit
 * succeeds.
 */
#include <string>
#include <vector>

#include "document/ops/precompose.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/layer_edits.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"

namespace editor::commands {

void precompose_selection(Editor& editor, EditorHost& host) {
    const document::DocumentSession* live = current_session(editor);
    if (!live || live->selection.layers.empty()) {
        show_text_toast(host, model::UiRow::SelectALayerFirst);
        return;
    }
    // A copy, so the edit and the count in the name both use the selection as it stood at the
    // call.
    const std::vector<std::uint64_t> ids = live->selection.layers;
    const std::string count = std::to_string(ids.size());
    std::string name = platform::fill_placeholders(ui_text(model::UiRow::GroupOfN), {{"n", count}});
    const EditOutcome outcome =
        run_edit(editor, host, ui_text(model::UiRow::StepMakeComposition),
                 [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                     const auto made = document::precompose(copy, session.comp_in_view, ids, std::move(name));
                     // A failed precompose passes its own reason on as the refusal.
                     if (!made) return refuse(made.error());
                     return only_layer(made->layer_id);
                 });
    if (outcome == EditOutcome::Done) document::advance_tour(editor.documents, host, "precompose");
}

}  // namespace editor::commands
