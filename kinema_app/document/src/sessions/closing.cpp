/*
 * Asks about unsaved changes before documents close, and carries on through continuations because
 * answers come back by callback. The walk over all documents asks about one at a time, and each
 * answer that goes ahead starts the walk again for the next. Sessions are passed along by number
 * and looked up anew, as the list may change while a question is open.
 */
#include "document/sessions/closing.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "document/sessions/autosave.hpp"
#include "document/sessions/saving.hpp"
#include "document/sessions/session_list.hpp"
#include "platform/placeholders.hpp"
#include "row_text.hpp"
#include "sessions/session_texts.hpp"

namespace document {

namespace {

// The values are positions in the list of answers built in ask_save_before_closing, so both must
// keep the same order.
enum Answer : std::size_t { kSave = 0, kDontSave = 1 };

void discard_changes(Documents& documents, std::uint32_t session_number, Continuation then) {
    DocumentSession* session = find_session(documents, session_number);
    // The session may have gone before the answer came; the continuation is then dropped.
    if (!session) return;
    session->discarded_revision = session->content_revision;
    forget_journal(*session);
    if (then) then();
}

}  // namespace

void confirm_unsaved_documents(Documents& documents, DocumentHost& host, std::vector<std::uint32_t> asked,
                               Continuation then) {
    const auto& sessions = documents.sessions;
    // The search starts from the front each time, and the asked numbers keep a document that is
    // still changed from being asked about twice. With 1 unchanged and 2 and 3 changed, it asks
    // about 2, then 3, then runs the continuation.
    const auto next = std::find_if(sessions.begin(), sessions.end(), [&](const DocumentSession& s) {
        return !is_unchanged(s) && std::find(asked.begin(), asked.end(), s.session_number) == asked.end();
    });
    if (next == sessions.end()) {
        if (then) then();
        return;
    }
    // Taken before the calls below, so nothing later relies on the iterator into the session list.
    const std::uint32_t number = next->session_number;
    activate_document(documents, host, static_cast<std::size_t>(next - sessions.begin()));
    asked.push_back(number);
    ask_save_before_closing(documents, host, number,
                            [&documents, &host, asked = std::move(asked), then = std::move(then)] {
                                confirm_unsaved_documents(documents, host, asked, then);
                            });
}

void ask_save_before_closing(Documents& documents, DocumentHost& host, std::uint32_t session_number,
                             Continuation then) {
    const DocumentSession* session = find_session(documents, session_number);
    if (!session) return;
    std::vector<std::string> answers{row_text(model::UiRow::Save), row_text(model::UiRow::DontSave),
                                     std::string(texts::kCancel)};
    host.ask(platform::fill_placeholders(model::ui_strings().text(model::UiRow::SaveBeforeClosing),
                                         {{"name", session->name}}),
             std::move(answers),
             [&documents, &host, session_number, then = std::move(then)](std::optional<std::size_t> answer) {
                 // Cancel, at position 2, and a question closed without an answer match neither
                 // case: the continuation never runs, which also ends a walk over several
                 // documents.
                 if (answer == kSave) save_document(documents, host, session_number, false, then);
                 else if (answer == kDontSave) discard_changes(documents, session_number, then);
             });
}

void close_document_if_clean(Documents& documents, DocumentHost& host, std::uint32_t session_number) {
    const std::optional<std::size_t> index = session_index(documents, session_number);
    // Checked at the time of the call, so a document with unsaved changes stays open.
    if (!index || !is_unchanged(documents.sessions[*index])) return;
    close_document(documents, host, *index);
}

}  // namespace document
