/*
 * Turns a recovery entry into an open document that counts as unsaved, and drops the entry once a
 * fresh autosave has replaced it.
 */
#include "document/sessions/recover_journal.hpp"

#include <memory>
#include <utility>

#include "document/journal/journal_reader.hpp"
#include "document/sessions/autosave.hpp"
#include "document/sessions/session_list.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"

namespace document {

void read_journal(Documents& documents, DocumentHost& host, const shell::recovery::RecoveryEntry& entry) {
    auto opened = read_journal_project(entry.companion);
    if (!opened) {
        host.show_toast(open_error_message(opened.error()));
        return;
    }
    SessionPackageData data{.manifest = std::move(opened->loaded.manifest),
                            .extra = std::move(opened->loaded.extra),
                            .kept = std::move(opened->kept)};
    auto project = std::make_shared<const model::Project>(std::move(opened->loaded.project));
    // The session gets the original file's path, so a plain save goes there and not to the
    // journal.
    DocumentSession session = new_document_session(
        std::move(project), entry.info.original,
        platform::fill_placeholders(model::ui_strings().text(model::UiRow::RecoveredName), {{"name", entry.info.name}}),
        std::move(data));
    const EditClock::time_point now = host.now();
    // With no saved step and both edit times set to now, the session looks freshly edited.
    // add_document leaves these fields alone.
    session.saved_step.reset();
    session.first_unjournaled_edit_at = now;
    session.last_edit_at = now;
    const auto index = session_index(documents, add_document(documents, host, std::move(session), kNoTemplateOrigin));
    // The old entry goes only after the new journal is reported written; with another outcome it
    // stays for a later recovery.
    if (index && autosave_document(documents, host, *index) == AutosaveOutcome::Written)
        shell::recovery::discard_recovery(entry);
}

}  // namespace document
