/*
 * Commits edits and reports how they ended. A plain edit arrives as a changed project copy with
 * either a selection or a refusal; refusals are logged and shown as a toast, and the views are
 * refreshed in both cases. Gesture edits take their own path, since one drag can be refused again
 * and again: they limit the toasts and refresh only after a real change.
 */
#include "editor/commands/edit_frame.hpp"

#include <fmt/format.h>

#include "document/sessions/session_list.hpp"
#include "model/edit_access.hpp"
#include "platform/log.hpp"

namespace editor::commands {

namespace {

constexpr std::string_view kLogTarget = "kinema_app::editor";

// The views after an edit of `session`, or an attempt at one.
void refresh_after_edit_of(Editor& editor, EditorHost& host, document::DocumentSession& session) {
    // Compared by address, because an edit may land in a document that is not the current one; the
    // host is then only notified.
    if (&session == current_session(editor)) {
        document::refresh_after_edit(editor.documents, host);
        return;
    }
    host.notify();
}

EditOutcome report(Editor& editor, EditorHost& host, document::DocumentSession& session, std::string_view text) {
    report_refusal(host, text);
    refresh_after_edit_of(editor, host, session);
    return EditOutcome::Refused;
}

// The views after a commit of `session`, or its refusal.
EditOutcome finish_commit(Editor& editor, EditorHost& host, document::DocumentSession& session,
                          const document::CommitResult& committed) {
    // There are three results: an error is a refusal, true means Done, and false means the commit
    // changed nothing. The views are refreshed even for the last.
    if (!committed) return report(editor, host, session, committed.error());
    refresh_after_edit_of(editor, host, session);
    return *committed ? EditOutcome::Done : EditOutcome::Unchanged;
}

}  // namespace

void report_refusal(EditorHost& host, std::string_view text) {
    using platform::log::Level;
    // Asking first avoids formatting a message that would not be written.
    if (platform::log::enabled(Level::Info, kLogTarget))
        platform::log::write(Level::Info, kLogTarget, fmt::format("an edit was refused: {}", text));
    host.show_toast(std::string(text));
}

void show_gesture_refusal(Editor& editor, EditorHost& host, std::string_view text) {
    if (editor.drag) {
        // During a drag only the first refusal shows a toast, and later ones stay silent while the
        // flag is set. Outside a drag each refusal shows.
        if (editor.drag_refused) return;
        editor.drag_refused = true;
    }
    host.show_toast(std::string(text));
}

void show_text_toast(EditorHost& host, model::UiRow row) { host.show_toast(std::string(ui_text(row))); }

model::Composition* comp_in_view(model::Project& copy, const document::DocumentSession& session) {
    return model::find_comp_mut(copy.comps, session.comp_in_view);
}

EditOutcome commit_change_to(Editor& editor, EditorHost& host, document::DocumentSession& session,
                             std::string_view label, model::Project copy, Change change) {
    // A refusal ends here, before any commit, so the edited copy is dropped and the session keeps
    // its project.
    if (!change) return report(editor, host, session, change.error());
    return finish_commit(editor, host, session,
                         document::commit_edit(session, label, std::move(copy), std::move(*change), host.now()));
}

EditOutcome commit_owned_label_change_to(Editor& editor, EditorHost& host, document::DocumentSession& session,
                                         std::string label, model::Project copy, Change change) {
    if (!change) return report(editor, host, session, change.error());
    // Takes the label as an owned string and moves it into the commit, for text put together at
    // run time.
    return finish_commit(
        editor, host, session,
        document::commit_edit_with_label(session, std::move(label), std::move(copy), std::move(*change), host.now()));
}

EditOutcome commit_gesture_change(Editor& editor, EditorHost& host, std::string_view label, model::Project copy,
                                  GestureChange change) {
    document::DocumentSession* session = current_session(editor);
    if (!session) return EditOutcome::NoDocument;
    if (!change) {
        show_gesture_refusal(editor, host, change.error());
        return EditOutcome::Refused;
    }
    // Only the success of `change` matters here; unlike commit_change_to, no selection is handed
    // to the commit.
    return finish_gesture_commit(editor, host,
                                 document::commit_gesture_edit(*session, label, std::move(copy), host.now()));
}

EditOutcome finish_gesture_commit(Editor& editor, EditorHost& host, const document::CommitResult& committed) {
    if (!committed) {
        show_gesture_refusal(editor, host, committed.error());
        return EditOutcome::Refused;
    }
    // Skips the refresh that finish_commit would still do.
    if (!*committed) return EditOutcome::Unchanged;
    document::refresh_after_edit(editor.documents, host);
    return EditOutcome::Done;
}

void end_gesture_run(Editor& editor, std::uint32_t session_number) {
    // With the time of the last gesture cleared, the next gesture commit starts an undo step of
    // its own. A document closed in the meantime is ignored.
    if (document::DocumentSession* session = document::find_session(editor.documents, session_number))
        session->history.last_gesture.reset();
}

document::Selection live_selection(const Editor& editor) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    return session ? document::clone_selection(session->selection) : document::Selection{};
}

document::Selection only_layer(std::uint64_t layer) {
    document::Selection selection;
    selection.layers.push_back(layer);
    return selection;
}

}  // namespace editor::commands
