/*
 * Finds the app's window and editor, and gathers from the editor what a tool call needs to know
 * about the document in view. Having no document is not an error here: the snapshot comes back
 * with a null comp, which the checks turn into no_document_error.
 */
#include "ai/document_snapshot.hpp"

#include <optional>

#include "document/history/edit_history.hpp"
#include "model/edit_access.hpp"
#include "shell/main_window.hpp"

namespace ai {

tl::expected<AppWindow, bridge::ToolError> find_app_window(gui::App& app) {
    const std::optional<gui::WindowHandle> handle = shell::main_window(app);
    std::optional<editor::controller::EditorEntity> editor = editor::controller::find_editor(app);
    if (!handle || app.window(*handle) == nullptr || !editor)
        return tl::unexpected(bridge::ToolError{bridge::ToolErrorCode::Failed, "The app's window is not open."});
    return AppWindow{*handle, std::move(*editor)};
}

bridge::ToolError no_document_error() {
    return {bridge::ToolErrorCode::NoDocument, "Nothing is open. Ask the user to open or start a kinema project."};
}

DocumentSnapshot take_snapshot(const editor::Editor& editor) {
    DocumentSnapshot snapshot;
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return snapshot;
    snapshot.document_id = session->session_number;
    snapshot.document_name = session->name;
    snapshot.project = document::current_state(*session);
    const model::Comps& comps = snapshot.project->comps;
    // The search runs in the snapshot's own project state, so comp points into what the snapshot
    // holds. An id that is not found gives the list's size, and comp then stays null.
    const std::size_t c = model::position_of(comps, session->comp_in_view);
    if (c < comps.size()) snapshot.comp = &comps[c];
    snapshot.playhead = session->playhead;
    snapshot.missing_files = session->missing_assets.size();
    return snapshot;
}

}  // namespace ai
