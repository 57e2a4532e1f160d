#include "document/sessions/saving.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "document/display_name.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/autosave.hpp"
#include "document/sessions/document_folder.hpp"
#include "document/sessions/file_extension.hpp"
#include "document/sessions/opening.hpp"
#include "document/sessions/prompt_folder.hpp"
#include "document/sessions/save_task.hpp"
#include "document/sessions/session_document.hpp"
#include "file_identity.hpp"
#include "platform/placeholders.hpp"
#include "row_text.hpp"

namespace document {

namespace {

namespace fs = std::filesystem;

// The name up to its last "."; the whole name without one, or when its only "." leads.
std::string stem_of(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string dialog_name(const DocumentSession& session) {
    std::string stem = stem_of(session.name);
    if (stem.empty()) stem = row_text(model::UiRow::Untitled);
    return stem + "." + std::string(kPackageExtension);
}

// A package extension in any letter case is kept as typed.
fs::path with_package_extension(fs::path path) {
    return lower_extension(path) == kPackageExtension ? path : with_extension(std::move(path), kPackageExtension);
}

struct SaveOutcome {
    std::uint32_t session_number = 0;
    fs::path path;
    std::uint64_t noted_revision = 0;
    std::shared_ptr<const model::Project> saved_state;  // the state the file now holds
    tl::expected<void, std::string> result;
};

// The step whose state the file holds, when undo and redo still reach it.
std::optional<std::size_t> step_holding(const DocumentSession& session, const std::shared_ptr<const model::Project>& state) {
    const auto& steps = session.history.steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto* held = std::get_if<std::shared_ptr<const model::Project>>(&steps[i].state);
        if (held && *held == state) return i;
    }
    return std::nullopt;
}

// The document, when still open, now belongs to the file written.
void mark_saved(DocumentSession& session, DocumentHost& host, const SaveOutcome& outcome, const std::string& name) {
    session.path = outcome.path;
    session.name = name;
    if (session.content_revision == outcome.noted_revision) {
        session.saved_step = session.history.current;
        session.first_unjournaled_edit_at.reset();
        session.last_journal_at = host.now();
    } else {
        // Edited, undone or redone meanwhile: the file holds the state the save started from.
        session.saved_step = step_holding(session, outcome.saved_state);
    }
    ++session.view_revision;
    if (is_unchanged(session)) {
        forget_journal(session);
        session.kept_safe = false;
    }
}

// The file was written even when its document closed meanwhile: it is a recent file.
void save_succeeded(Documents& documents, DocumentHost& host, SaveOutcome outcome) {
    const std::string name = display_name(outcome.path);
    if (DocumentSession* session = find_session(documents, outcome.session_number))
        mark_saved(*session, host, outcome, name);
    add_recent_file(documents, host, std::move(outcome.path));
    host.show_toast(platform::fill_placeholders(model::ui_strings().text(model::UiRow::SavedAs), {{"name", name}}));
    host.notify();
}

// Whether a save of another document than `session_number` is writing `path`.
bool being_written(const Documents& documents, std::uint32_t session_number, const fs::path& path) {
    return std::any_of(documents.saves.begin(), documents.saves.end(), [&](const auto& entry) {
        return entry.first != session_number && !entry.second.held && same_document_file(entry.second.target, path);
    });
}

// Starts the saves held back for `freed` until one writes it, skipping those whose document
// closed meanwhile and those that were asked for another file since they were held.
void start_held_save(Documents& documents, DocumentHost& host, const fs::path& freed) {
    for (;;) {
        const auto held = std::find_if(documents.saves.begin(), documents.saves.end(), [&](const auto& entry) {
            return entry.second.held && same_document_file(entry.second.target, freed);
        });
        if (held == documents.saves.end()) return;
        const std::uint32_t number = held->first;
        SaveRequest request = std::move(*held->second.waiting);
        documents.saves.erase(held);
        save_to_path(documents, host, number, std::move(request.path), std::move(request.then));
        const auto restarted = documents.saves.find(number);
        if (restarted != documents.saves.end() && !restarted->second.held &&
            same_document_file(restarted->second.target, freed))
            return;
    }
}

// Back on the main thread: the save's effect on the document, then the saves that waited:
// first one of another document held back for this file, then this document's next one.
void save_completed(Documents& documents, DocumentHost& host, SaveOutcome outcome, Continuation then) {
    std::optional<SaveRequest> waiting;
    if (const auto running = documents.saves.find(outcome.session_number); running != documents.saves.end()) {
        waiting = std::move(running->second.waiting);
        documents.saves.erase(running);
    }
    start_held_save(documents, host, outcome.path);
    const std::uint32_t number = outcome.session_number;
    const bool saved = outcome.result.has_value();
    if (saved) {
        save_succeeded(documents, host, std::move(outcome));
    } else {
        host.show_toast(platform::fill_placeholders(model::ui_strings().text(model::UiRow::NotSaved),
                                                    {{"reason", outcome.result.error()}}));
        host.notify();
    }
    // The waiting save starts before the continuation runs, so a save the continuation asks
    // for waits behind it.
    if (waiting) save_to_path(documents, host, number, std::move(waiting->path), std::move(waiting->then));
    // A close or quit that waited for the save goes on, even once the document is gone.
    if (saved && then) then();
}

// Where a plain save goes: where the latest save asked for is going, else the document's file.
std::optional<fs::path> current_target(const Documents& documents, const DocumentSession& session) {
    if (const auto in_flight = documents.saves.find(session.session_number); in_flight != documents.saves.end()) {
        const SaveInFlight& save = in_flight->second;
        return save.waiting ? save.waiting->path : save.target;
    }
    return session.path;
}

}  // namespace

void save_document(Documents& documents, DocumentHost& host, std::uint32_t session_number, bool save_as,
                   Continuation then) {
    const DocumentSession* session = find_session(documents, session_number);
    if (!session) return;
    if (const auto target = current_target(documents, *session); target && !save_as) {
        save_to_path(documents, host, session_number, *target, std::move(then));
        return;
    }
    host.ask_save_path(prompt_folder(*session, "Documents"), dialog_name(*session),
                       [&documents, &host, session_number, then = std::move(then)](std::optional<fs::path> chosen) {
                           if (!chosen) return;
                           save_to_path(documents, host, session_number, with_package_extension(std::move(*chosen)),
                                        then);
                       });
}

void save_to_path(Documents& documents, DocumentHost& host, std::uint32_t session_number, fs::path path,
                  Continuation then) {
    const auto index = session_index(documents, session_number);
    if (!index) return;
    const auto [running, idle] = documents.saves.try_emplace(session_number, SaveInFlight{path, std::nullopt});
    if (!idle) {
        // The latest request wins; what waited on an earlier one runs after it succeeds.
        std::optional<SaveRequest>& waiting = running->second.waiting;
        if (waiting && waiting->then) {
            then = [earlier = std::move(waiting->then), later = std::move(then)] {
                earlier();
                if (later) later();
            };
        }
        waiting = SaveRequest{std::move(path), std::move(then)};
        return;
    }
    if (being_written(documents, session_number, path)) {
        running->second.held = true;
        running->second.waiting = SaveRequest{std::move(path), std::move(then)};
        return;
    }
    const DocumentSession& session = documents.sessions[*index];
    SaveJob job{session_document(session), path, std::nullopt, host.preferences().backup_on_save};
    if (documents.current == *index) job.frame = host.viewer_frame();
    SaveOutcome outcome{session_number, std::move(path), session.content_revision, current_state(session), {}};
    host.run_in_background([&documents, &host, job = std::move(job), outcome = std::move(outcome),
                            then = std::move(then)]() mutable -> std::function<void()> {
        outcome.result = save_project_task(std::move(job));
        return [&documents, &host, outcome = std::move(outcome), then = std::move(then)]() mutable {
            save_completed(documents, host, std::move(outcome), std::move(then));
        };
    });
}

}  // namespace document
