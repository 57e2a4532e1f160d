#include "document/sessions/autosave.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "document/journal/journal_writer.hpp"
#include "document/log_target.hpp"
#include "document/sessions/journal_write_ticket.hpp"
#include "document/sessions/session_document.hpp"
#include "journal/journal_layout.hpp"
#include "platform/log.hpp"
#include "platform/scope_guard.hpp"
#include "platform/utf8.hpp"
#include "shell/recovery.hpp"
#include "shell/session_folder.hpp"

namespace document {

namespace {

// The note beside the journal. A path that is not UTF-8 cannot be stored, and would cost
// the note its name and time too: it is left out.
shell::recovery::Info recovery_info(const DocumentSession& session, const DocumentHost& host) {
    std::optional<std::filesystem::path> original = session.path;
    if (original && !platform::is_utf8(original->native())) original.reset();
    return {.name = session.name, .original = std::move(original), .saved_at = host.wall_seconds()};
}

void log_write_failure(const PackageError& error) {
    platform::log::write(platform::log::Level::Warn, kEditorLogTarget,
                         "the autosave journal could not be written: " + error.display());
}

std::optional<Journal> open_journal(std::optional<Journal>& held, std::uint32_t session_number) {
    if (held) return std::exchange(held, std::nullopt);
    const shell::SessionFolder* folder = shell::session_folder();
    return find_journal(folder ? &folder->path : nullptr, session_number);
}

// Calls off a background write of the session that has not begun, or waits for one under
// way; its end then changes nothing.
void settle_journal_write(DocumentSession& s) {
    if (!s.journal_write) return;
    s.journal_write->call_off_or_wait();
    s.journal_write.reset();
}

// Time since `then`; a clock that went back counts as no time.
EditClock::duration since(EditClock::time_point now, EditClock::time_point then) {
    return std::max(now - then, EditClock::duration::zero());
}

bool journal_due(const DocumentSession& s, EditClock::time_point now) {
    if (s.journal_in_flight() || is_unchanged(s) || !s.first_unjournaled_edit_at) return false;
    if (s.last_edit_at && since(now, *s.last_edit_at) < s.journal_quiet) return false;
    const EditClock::time_point from = std::max(*s.first_unjournaled_edit_at, s.last_journal_at.value_or(*s.first_unjournaled_edit_at));
    return since(now, from) >= s.journal_delay;
}

// The document could not be written as JSON: nothing is logged.
struct NotWritable {};
using BackgroundOutcome = std::variant<JournalWritten, PackageError, NotWritable>;

// A background write and, once it ends, what it did; back on the main thread.
struct BackgroundWrite {
    std::uint32_t session_number = 0;
    std::shared_ptr<JournalWriteTicket> ticket;
    SessionDocument document;
    Journal journal;
    shell::recovery::Info info;
    std::optional<EditClock::time_point> cleared_edit_at;  // restored when the write does not land
    BackgroundOutcome outcome = NotWritable{};
};

void finish_background_write(Documents& documents, DocumentHost& host, BackgroundWrite end) {
    DocumentSession* s = find_session(documents, end.session_number);
    if (!s) {
        // Closed while the write ran: what it stored after the close removed the files goes too.
        shell::recovery::remove_recovery_files(end.session_number);
        return;
    }
    // Unless a write on the main thread took over: its journal is the one that counts.
    if (s->journal_write == end.ticket) {
        s->journal_write.reset();
        if (is_unchanged(*s)) {
            // Saved or discarded meanwhile: nothing of this write is wanted.
            shell::recovery::remove_recovery_files(s->session_number);
            s->journal.reset();
        } else if (std::holds_alternative<JournalWritten>(end.outcome)) {
            shell::recovery::write_recovery_info(s->session_number, end.info);
            s->journal = std::move(end.journal);
            // Kept safe only when no edit came while it ran.
            s->kept_safe = !s->first_unjournaled_edit_at;
        } else {
            // Still unjournaled: a later due tick tries again, listing the folder anew.
            if (end.cleared_edit_at &&
                (!s->first_unjournaled_edit_at || *end.cleared_edit_at < *s->first_unjournaled_edit_at))
                s->first_unjournaled_edit_at = end.cleared_edit_at;
            if (const auto* error = std::get_if<PackageError>(&end.outcome)) log_write_failure(*error);
            // A journal folder made for a first write that never came would list as an entry.
            if (!std::filesystem::exists(end.journal.folder / kJournalStateFile))
                shell::recovery::remove_recovery_files(s->session_number);
        }
    }
    host.notify();
}

void start_background_write(Documents& documents, DocumentHost& host, DocumentSession& s, Journal journal) {
    s.journal_write = std::make_shared<JournalWriteTicket>();
    BackgroundWrite write{.session_number = s.session_number,
                          .ticket = s.journal_write,
                          .document = session_document(s),
                          .journal = std::move(journal),
                          .info = recovery_info(s, host),
                          .cleared_edit_at = s.first_unjournaled_edit_at};
    s.first_unjournaled_edit_at.reset();
    s.last_journal_at = host.now();
    const std::int64_t wall = host.wall_seconds();
    host.run_in_background([&documents, &host, write = std::move(write), wall]() mutable -> std::function<void()> {
        // Called off: the write that took over is the one that counts.
        if (!write.ticket->begin()) return [] {};
        {
            const platform::ScopeGuard ended([&] { write.ticket->end(); });
            // The document becomes JSON here too, off the main thread.
            if (auto contents = document_contents(write.document)) {
                auto written = write_journal(write.journal, *contents, wall);
                if (written) write.outcome = *written;
                else write.outcome = std::move(written.error());
            }
        }
        return [&documents, &host, write = std::move(write)]() mutable {
            finish_background_write(documents, host, std::move(write));
        };
    });
}

void remove_session_folder() {
    const shell::SessionFolder* folder = shell::session_folder();
    if (!folder) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder->path, ignored);
}

}  // namespace

void forget_journal(DocumentSession& session) {
    settle_journal_write(session);
    shell::recovery::remove_recovery_files(session.session_number);
    session.journal.reset();
}

AutosaveOutcome autosave_document(Documents& documents, DocumentHost& host, std::size_t index) {
    if (index >= documents.sessions.size()) return AutosaveOutcome::NothingToDo;
    DocumentSession& s = documents.sessions[index];
    if (is_unchanged(s)) {
        // Undone back to its saved state: nothing of its journal is wanted any more.
        forget_journal(s);
        return AutosaveOutcome::NothingToDo;
    }
    settle_journal_write(s);
    auto contents = document_value(s);
    if (!contents) return AutosaveOutcome::Failed;
    std::optional<Journal> journal = open_journal(s.journal, s.session_number);
    if (!journal) return AutosaveOutcome::Failed;
    auto written = write_journal(*journal, *contents, host.wall_seconds());
    s.journal = std::move(journal);
    if (!written) {
        log_write_failure(written.error());
        return AutosaveOutcome::Failed;
    }
    shell::recovery::write_recovery_info(s.session_number, recovery_info(s, host));
    s.first_unjournaled_edit_at.reset();
    s.last_journal_at = host.now();
    s.kept_safe = true;
    return AutosaveOutcome::Written;
}

void autosave_due_documents(Documents& documents, DocumentHost& host) {
    if (host.drag_in_progress()) return;
    const EditClock::time_point now = host.now();
    for (DocumentSession& s : documents.sessions) {
        if (!journal_due(s, now)) continue;
        std::optional<Journal> journal = open_journal(s.journal, s.session_number);
        if (!journal) {
            // No journal to be had now: looked for again a whole delay later, not every tick.
            s.last_journal_at = now;
            continue;
        }
        start_background_write(documents, host, s, std::move(*journal));
    }
}

AutosaveOutcome keep_unsaved_work_on_quit(Documents* documents, DocumentHost* host) {
    if (!documents || !host) {
        remove_session_folder();
        return AutosaveOutcome::NothingToDo;
    }
    if (std::exchange(documents->unsaved_work_kept, true)) return AutosaveOutcome::NothingToDo;
    // Each document's background write is settled by its autosave, before the folder is
    // kept or removed.
    bool written = false, failed = false;
    for (std::size_t i = 0; i < documents->sessions.size(); ++i) {
        const AutosaveOutcome outcome = autosave_document(*documents, *host, i);
        written |= outcome == AutosaveOutcome::Written;
        failed |= outcome == AutosaveOutcome::Failed;
    }
    if (failed) {
        platform::log::write(platform::log::Level::Error, kEditorLogTarget, "unsaved work could not be kept for recovery");
        return AutosaveOutcome::Failed;
    }
    if (written) return AutosaveOutcome::Written;
    remove_session_folder();
    return AutosaveOutcome::NothingToDo;
}

}  // namespace document
