/*
 * Writes replaced or found files into the assets of a numbered session's project. Both functions
 * pass run_edit_in a callback that changes a project copy and returns either the selection to keep
 * or a refusal. Afterwards the preview caches are emptied, since their frames may have been drawn
 * from the old files.
 */
#include "editor/commands/relink_results.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "editor/commands/edit_frame.hpp"
#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"

namespace editor::commands {

namespace {

using model::UiRow;


// An unknown id gives a position at the end of the list, which becomes null here. The pointer
// leads into copy.assets and must not be kept once that list can change.
model::Asset* find_asset(model::Project& copy, std::uint64_t id) {
    const std::size_t at = model::position_of(copy.assets, id);
    return at < copy.assets.size() ? &copy.assets[at] : nullptr;
}

}  // namespace

void apply_replaced_file(Editor& editor, EditorHost& host, std::uint32_t session_number,
                         std::optional<model::Asset> replacement, std::uint64_t asset) {
    if (!replacement) {
        show_text_toast(host, UiRow::ReplaceSameKind);
        host.notify();
        return;
    }
    const EditOutcome outcome = run_edit_in(
        editor, host, session_number, ui_text(UiRow::StepReplaceFile),
        [&](model::Project& copy, const document::DocumentSession& session) -> Change {
            model::Asset* old = find_asset(copy, asset);
            if (!old) return refuse(Refusal::Nothing);
            // Checked before the move below, so a refusal leaves both the old asset and the
            // replacement as they were.
            if (old->kind != replacement->kind) return refuse(Refusal::Invalid);
            *old = std::move(*replacement);
            // The assignment also overwrote the id. Putting the old one back keeps everything that
            // refers to this asset by id pointing at it.
            old->id = asset;
            return document::clone_selection(session.selection);
        });
    if (outcome == EditOutcome::Done) empty_preview_caches(editor);
}

void apply_found_files(Editor& editor, EditorHost& host, std::uint32_t session_number,
                       std::span<const document::FoundFile> found) {
    if (found.empty()) {
        show_text_toast(host, UiRow::NoMissingFilesFound);
        return;
    }
    const EditOutcome outcome = run_edit_in(
        editor, host, session_number, ui_text(UiRow::StepFindMovedFiles),
        [&](model::Project& copy, const document::DocumentSession& session) -> Change {
            for (const document::FoundFile& file : found) {
                // An empty path marks a file that was not found, and its asset keeps the path it
                // had.
                if (file.path.empty()) continue;
                if (model::Asset* a = find_asset(copy, file.id)) a->path = file.path.native();
            }
            return document::clone_selection(session.selection);
        });
    empty_preview_caches(editor);
    if (outcome == EditOutcome::Done) {
        // Entries without a path are left out of the message: three entries, one of them empty,
        // give n = 2.
        const auto linked = std::count_if(found.begin(), found.end(),
                                          [](const document::FoundFile& file) { return !file.path.empty(); });
        const std::string n = std::to_string(linked);
        host.show_toast(platform::fill_placeholders(ui_text(UiRow::FilesFoundAgainN), {{"n", n}}));
    }
}

}  // namespace editor::commands
