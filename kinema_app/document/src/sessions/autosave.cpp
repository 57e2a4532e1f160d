#include "document/sessions/autosave.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "document/journal/journal_writer.hpp"
#include "document/log_target.hpp"
#include "document/sessions/journal_write_ticket.hpp"
#include "document/sessions/session_document.hpp"
#include "platform/log.hpp"
#include "shell/recovery.hpp"
#include "shell/session_folder.hpp"

namespace document {

namespace {

shell::recovery::Info recovery_info(const DocumentSession& session, const DocumentHost& host) {
    return {.name = session.name, .original = session.path, .saved_at = std::max<std::int64_t>(host.wall_seconds(), 0)};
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

// Time since `then`; a clock that went back counts as no time.
EditClock::duration since(EditClock::time_point now, EditClock::time_point then) {
    return std::max(now - then, EditClock::duration::zero());
}

bool journal_due(const DocumentSession& s, EditClock::time_point now) {
    if (s.journal_in_flight || is_unchanged(s) || !s.first_unjournaled_edit_at) return false;
    if (s.last_edit_at && since(now, *s.last_edit_at) < s.journal_quiet) return false;
    const EditClock::time_point from = std::max(*s.first_unjournaled_edit_at, s.last_journal_at.value_or(*s.first_unjournaled_edit_at));
    return since(now, from) >= s.journal_delay;
}

// The end of a background write, back on the main thread.
struct BackgroundEnd {
    std::uint32_t session_number = 0;
    std::shared_ptr<JournalWriteTicket> ticket;
    Journal journal;
    std::optional<tl::expected<JournalWritten, PackageError>> outcome;
    shell::recovery::Info info;
    std::optional<EditClock::time_point> cleared_edit_at;  // restored when the write did not land
};

void finish_background_write(Documents& documents, DocumentHost& host, BackgroundEnd end) {
    DocumentSession* s = find_session(documents, end.session_number);
    if (!s) {
        // Closed while the write ran: what it stored after the close removed the files goes too.
        shell::recovery::remove_recovery_files(end.session_number);
        return;
    }
    // A write on the main thread took over; its journal is the one that counts.
    if (s->journal_write != end.ticket) return;
    s->journal_in_flight = false;
    s->journal_write.reset();
    if (!end.outcome->has_value()) {
        // The edits are still unjournaled: a later tick tries again with a fresh listing.
        if (end.cleared_edit_at && (!s->first_unjournaled_edit_at || *end.cleared_edit_at < *s->first_unjournaled_edit_at))
            s->first_unjournaled_edit_at = end.cleared_edit_at;
        log_write_failure(end.outcome->error());
    } else if (is_unchanged(*s)) {
        // Saved or discarded meanwhile: nothing of this write is wanted.
        shell::recovery::remove_recovery_files(s->session_number);
        s->journal.reset();
    } else {
        shell::recovery::write_recovery_info(s->session_number, end.info);
        s->journal = std::move(end.journal);
        s->kept_safe = true;
    }
    host.notify();
}

void start_background_write(Documents& documents, DocumentHost& host, DocumentSession& s, PackageContents contents,
                            Journal journal) {
    const EditClock::time_point now = host.now();
    s.journal_write = std::make_shared<JournalWriteTicket>();
    BackgroundEnd end{.session_number = s.session_number, .ticket = s.journal_write, .journal = std::move(journal),
                      .info = recovery_info(s, host), .cleared_edit_at = s.first_unjournaled_edit_at};
    s.first_unjournaled_edit_at.reset();
    s.last_journal_at = now;
    s.journal_in_flight = true;
    const std::int64_t wall = std::max<std::int64_t>(host.wall_seconds(), 0);
    host.run_in_background([&documents, &host, contents = std::move(contents), end = std::move(end),
                            wall]() mutable -> std::function<void()> {
        // Called off: the write that took over is the one that counts.
        if (!end.ticket->begin()) return [] {};
        end.outcome = write_journal(end.journal, contents, wall);
        end.ticket->end();
        return [&documents, &host, end = std::move(end)]() mutable {
            finish_background_write(documents, host, std::move(end));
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

AutosaveOutcome autosave_document(Documents& documents, DocumentHost& host, std::size_t index) {
    if (index >= documents.sessions.size()) return AutosaveOutcome::NothingToDo;
    DocumentSession& s = documents.sessions[index];
    if (is_unchanged(s)) return AutosaveOutcome::NothingToDo;
    auto contents = document_value(s);
    if (!contents) return AutosaveOutcome::Failed;
    if (s.journal_write) {
        // This write takes over from the one in the background.
        s.journal_write->call_off_or_wait();
        s.journal_write.reset();
        s.journal_in_flight = false;
    }
    std::optional<Journal> journal = open_journal(s.journal, s.session_number);
    if (!journal) return AutosaveOutcome::Failed;
    auto written = write_journal(*journal, *contents, std::max<std::int64_t>(host.wall_seconds(), 0));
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

bool autosave_due_documents(Documents& documents, DocumentHost& host) {
    const bool unsaved = std::any_of(documents.sessions.begin(), documents.sessions.end(),
                                     [](const DocumentSession& s) { return !is_unchanged(s); });
    if (host.drag_in_progress()) return unsaved;
    const EditClock::time_point now = host.now();
    for (DocumentSession& s : documents.sessions) {
        if (!journal_due(s, now)) continue;
        auto contents = document_value(s);
        if (!contents) continue;
        std::optional<Journal> journal = open_journal(s.journal, s.session_number);
        if (!journal) continue;
        start_background_write(documents, host, s, std::move(*contents), std::move(*journal));
    }
    return unsaved;
}

AutosaveOutcome keep_unsaved_work_on_quit(Documents* documents, DocumentHost* host) {
    if (!documents || !host) {
        remove_session_folder();
        return AutosaveOutcome::NothingToDo;
    }
    if (std::exchange(documents->unsaved_work_kept, true)) return AutosaveOutcome::NothingToDo;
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
