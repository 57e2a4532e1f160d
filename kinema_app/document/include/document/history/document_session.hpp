#pragma once
// One open document: the project state under undo, the file it belongs to, what is
// selected and shown, and the bookkeeping that tells saving and the autosave journal
// whether it holds unsaved work.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <set>
#include <vector>

#include "document/history/history.hpp"
#include "document/history/property_reveal.hpp"
#include "document/history/selection.hpp"
#include "document/journal/journal.hpp"
#include "document/sessions/session_package_data.hpp"
#include "document/templates/template_origin.hpp"
#include "model/project.hpp"

namespace document {

class JournalWriteTicket;

// A layer of one composition: layer ids are unique only within their composition.
struct CompLayer {
    std::uint64_t comp = 0;
    std::uint64_t layer = 0;
    auto operator<=>(const CompLayer&) const = default;
};

struct DocumentSession {
    // The step whose state equals the file on disk; the document is unchanged exactly
    // when this is `history.current`.
    std::optional<std::size_t> saved_step = 0;
    History history;
    std::shared_ptr<const SessionPackageData> package_data;  // never null; shared with saves and journals
    Selection selection;  // the live selection
    std::uint64_t selection_replacements = 0;  // raised by each `set_selection`
    std::string name;  // display name: the file name with its extension
    std::vector<std::uint64_t> missing_assets;  // linked files not found, in asset order
    std::optional<std::filesystem::path> path;  // opened from or last saved to
    std::optional<EditClock::time_point> first_unjournaled_edit_at;  // since the last journal or save
    std::optional<EditClock::time_point> last_edit_at;
    std::optional<EditClock::time_point> last_journal_at;  // the latest journal write or save
    EditClock::duration journal_delay = std::chrono::seconds(30);
    EditClock::duration journal_quiet = std::chrono::seconds(1);
    std::uint64_t view_revision = 1;  // every change the views show: content or selection
    std::uint64_t content_revision = 1;  // content changes only
    std::uint64_t comp_in_view = 1;
    // The content revision at which the user chose not to save; handled while unchanged.
    std::optional<std::uint64_t> discarded_revision;
    std::vector<std::uint64_t> comp_tabs;  // in opening order
    std::optional<Journal> journal;  // the open autosave journal
    double timeline_start = 0.0;  // seconds at the timeline's left edge
    double timeline_zoom = 120.0;  // pixels per second
    float timeline_width = 900.0f;
    float timeline_scroll = 0.0f;
    bool timeline_fitted = false;
    std::set<CompLayer> unfolded_rows;  // layers whose property rows the timeline shows
    PropertyReveal reveal;  // which property rows an unfolded layer shows
    double playhead = 0.0;  // seconds in the composition in view
    std::uint64_t pending_imports = 0;
    std::uint32_t session_number = 0;  // names the journal and the recovery note
    std::shared_ptr<JournalWriteTicket> journal_write;  // while a background journal write runs
    bool kept_safe = false;  // the current state is held in a journal
    bool hide_shy = false;
    std::uint8_t template_origin = kNoTemplateOrigin;

    // A journal write of this document runs in the background.
    bool journal_in_flight() const { return journal_write != nullptr; }
};

// The document holds no unsaved work: saved at its current step, or its changes discarded.
bool is_unchanged(const DocumentSession& session);


// One step "Opened" holding `project`, with the budgets, no spill store and the size
// estimate `estimate_step_size`; the composition in view is `default_comp_in_view`.
// `path`, `name` and `package_data` are the caller's; every other field is initial.
DocumentSession new_document_session(std::shared_ptr<const model::Project> project,
                                     std::optional<std::filesystem::path> path = std::nullopt, std::string name = {},
                                     SessionPackageData package_data = {});

// 4096 bytes, 2000 for every layer of every composition, and an eighth of the bytes of
// every embedded file.
std::uint64_t estimate_step_size(const model::Project& project);

// The project's main composition when it exists, else its first composition, else 1.
std::uint64_t default_comp_in_view(const model::Project& project);

}  // namespace document
