/*
 * Backs out of one thing per call, in a fixed order: an open text edit, a pen path, the open
 * menus, region mode, a running tour, and last the selection of the current session.
 */
#include "editor/commands/cancel.hpp"

#include "document/sessions/session_view.hpp"
#include "editor/commands/canvas_text.hpp"
#include "editor/commands/pen_path.hpp"

namespace editor::commands {

void cancel(Editor& editor, EditorHost& host) {
    if (editor.text_edit) {
        // end_text_edit notifies the host itself, so this branch leaves before the notify below.
        end_text_edit(editor, host);
        return;
    }
    if (!editor.pen_points.empty()) {
        commit_pen_path(editor, host, false);
    } else if (editor.layer_menu || editor.card_menu) {
        editor.layer_menu.reset();
        editor.card_menu.reset();
    } else if (editor.region_mode) {
        editor.region_mode = false;
    } else if (host.tour_running()) {
        host.end_tour();
    } else if (current_session(editor)) {
        document::set_selection(editor.documents, host, {});
    }
    host.notify();
}

}  // namespace editor::commands
