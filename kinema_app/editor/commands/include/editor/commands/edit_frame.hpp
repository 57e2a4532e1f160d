#pragma once
// The frame every edit command shares: copy the current step's project, change the copy,
// commit it as one undo step, then refresh the views or report the refusal. A refused or
// unchanged edit leaves the document exactly as it was: the step's project is only read.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "animation/refusal.hpp"
#include "document/history/commit.hpp"
#include "document/history/edit_history.hpp"
#include "document/history/selection.hpp"
#include "document/sessions/documents.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/copy.hpp"
#include "model/project.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "platform/expected.hpp"

namespace editor::commands {

using animation::Refusal;

// What a change of the working copy answers: the selection after the edit, or the
// sentence that refuses it.
using Change = tl::expected<document::Selection, std::string>;
// The same for a gesture, whose commit keeps the live selection.
using GestureChange = tl::expected<void, std::string>;

enum class EditOutcome : std::uint8_t { NoDocument, Done, Unchanged, Refused };

// The refusal of `code`, in the UI language in force.
inline tl::unexpected<std::string> refuse(Refusal code) {
    return tl::unexpected(std::string(animation::refusal_text(code)));
}

using model::ui_text;

// Shows the row's text as a toast, without a log record.
void show_text_toast(EditorHost& host, model::UiRow row);

// Writes "an edit was refused: {}" at level info under "kinema_app::editor" when the log
// admits it, then shows `text` as a toast.
void report_refusal(EditorHost& host, std::string_view text);

// A gesture's refusal as a toast, without a log record; while a drag is held, only the
// drag's first refusal shows, so a refused drag does not toast on every move.
void show_gesture_refusal(Editor& editor, EditorHost& host, std::string_view text);

// The composition in view of the working copy, ready for writing, or null.
model::Composition* comp_in_view(model::Project& copy, const document::DocumentSession& session);

// Commits `copy` to `session` as `label` with the selection `change` answered, or reports
// its refusal; the views are refreshed either way. Another document than the current one
// only stops counting as kept safe, when a step was made; its views catch up when it is shown.
EditOutcome commit_change_to(Editor& editor, EditorHost& host, document::DocumentSession& session,
                             std::string_view label, model::Project copy, Change change);
// As `commit_change_to`, with a label made at run time, which the step owns.
EditOutcome commit_owned_label_change_to(Editor& editor, EditorHost& host, document::DocumentSession& session,
                                         std::string label, model::Project copy, Change change);
// A gesture's commit: coalesced with the previous gesture commit when it came less than
// 0.6 s before. A refusal is shown as `show_gesture_refusal` shows it; the views refresh
// only when a step was made or replaced.
EditOutcome commit_gesture_change(Editor& editor, EditorHost& host, std::string_view label, model::Project copy,
                                  GestureChange change);
// What a gesture commit answered, shown: a refusal by `show_gesture_refusal`, a made or
// replaced step by refreshing the views.
EditOutcome finish_gesture_commit(Editor& editor, EditorHost& host, const document::CommitResult& committed);

namespace frame_detail {

// `change(copy, session)` on a copy of the project of the document numbered
// `session_number`, handed to `commit(session, copy, changed)`; nothing when that document
// was closed.
template <class F, class Commit>
EditOutcome change_copy_in(Editor& editor, std::uint32_t session_number, F&& change, Commit&& commit) {
    document::DocumentSession* session = document::find_session(editor.documents, session_number);
    if (!session) return EditOutcome::NoDocument;
    model::Project copy = model::clone_project(document::current_project(*session));
    Change changed = std::forward<F>(change)(copy, std::as_const(*session));
    return std::forward<Commit>(commit)(*session, std::move(copy), std::move(changed));
}

}  // namespace frame_detail

// The edit frame on the document numbered `session_number`, current or not, for work that
// answers later: nothing when that document was closed; otherwise `change(copy, session)`
// changes the working copy and answers a Change, and the result is committed with `label`.
template <class F>
EditOutcome run_edit_in(Editor& editor, EditorHost& host, std::uint32_t session_number, std::string_view label,
                        F&& change) {
    return frame_detail::change_copy_in(editor, session_number, std::forward<F>(change),
                                        [&](document::DocumentSession& session, model::Project copy, Change changed) {
                                            return commit_change_to(editor, host, session, label, std::move(copy),
                                                                    std::move(changed));
                                        });
}

// As `run_edit_in`, with a label made at run time, which the step owns.
template <class F>
EditOutcome run_owned_label_edit_in(Editor& editor, EditorHost& host, std::uint32_t session_number, std::string label,
                                    F&& change) {
    return frame_detail::change_copy_in(editor, session_number, std::forward<F>(change),
                                        [&](document::DocumentSession& session, model::Project copy, Change changed) {
                                            return commit_owned_label_change_to(editor, host, session, std::move(label),
                                                                                std::move(copy), std::move(changed));
                                        });
}

// The edit frame on the current document: nothing without one.
template <class F>
EditOutcome run_edit(Editor& editor, EditorHost& host, std::string_view label, F&& change) {
    const document::DocumentSession* session = current_session(editor);
    if (!session) return EditOutcome::NoDocument;
    return run_edit_in(editor, host, session->session_number, label, std::forward<F>(change));
}

// The gesture form of the frame: `change(copy, session)` answers a GestureChange.
template <class F>
EditOutcome run_gesture_edit(Editor& editor, EditorHost& host, std::string_view label, F&& change) {
    document::DocumentSession* session = current_session(editor);
    if (!session) return EditOutcome::NoDocument;
    model::Project copy = model::clone_project(document::current_project(*session));
    GestureChange changed = std::forward<F>(change)(copy, std::as_const(*session));
    return commit_gesture_change(editor, host, label, std::move(copy), std::move(changed));
}

// Ends the gesture run of the document numbered `session_number`: its next gesture edit
// opens a new undo step. Nothing when that document was closed.
void end_gesture_run(Editor& editor, std::uint32_t session_number);

// A copy of the current document's live selection (empty without one).
document::Selection live_selection(const Editor& editor);

// The selection of exactly one layer.
document::Selection only_layer(std::uint64_t layer);

}  // namespace editor::commands
