/*
 * Carries out the file commands: opening, saving, undo, importing, finding missing files, saving a
 * frame and dropping files. Commands that act on a document do nothing when none is current, while
 * a drop or a new composition can start one. Where a prompt is needed, the work continues in a
 * callback, which carries a session number or a finished snapshot instead of a session pointer, as
 * the document may be closed meanwhile.
 */
#include "editor/commands/file_commands.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/history/edit_history.hpp"
#include "document/sessions/document_folder.hpp"
#include "document/sessions/opening.hpp"
#include "document/sessions/prompt_folder.hpp"
#include "document/sessions/saving.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/edit_frame.hpp"
#include "export/file_stem.hpp"

namespace editor::commands {

namespace {

namespace fs = std::filesystem;

// The missing files of the document, from its current step, in the project's asset order.
std::vector<document::MissingReference> missing_references(const document::DocumentSession& session) {
    std::vector<document::MissingReference> missing;
    for (const model::Asset& asset : document::current_project(session).assets) {
        // Going through the project's assets sets the order and leaves out a missing id that the
        // current step no longer contains.
        if (std::find(session.missing_assets.begin(), session.missing_assets.end(), asset.id) ==
            session.missing_assets.end())
            continue;
        // An asset without a path is still reported, with the path left empty.
        std::optional<fs::path> path;
        if (asset.path) path = fs::path(*asset.path);
        missing.push_back({asset.id, std::move(path)});
    }
    return missing;
}

}  // namespace

void open_paths(Editor& editor, EditorHost& host, std::span<const fs::path> paths) {
    for (const fs::path& path : paths) document::open_path(editor.documents, host, path);
}

void open_files(Editor&, EditorHost& host) {
    host.ask_open_paths(
        {.files = true, .folders = false, .several = true, .prompt = std::nullopt},
        [](Editor& later, EditorHost& answered, std::vector<fs::path> paths) { open_paths(later, answered, paths); });
}

void save_current(Editor& editor, EditorHost& host, bool save_as) {
    const document::DocumentSession* session = current_session(editor);
    if (!session) return;
    document::save_document(editor.documents, host, session->session_number, save_as, nullptr);
}

void undo_redo(Editor& editor, EditorHost& host, bool undo) {
    document::DocumentSession* session = current_session(editor);
    if (!session) return;
    // The session is told whether a drag is under way in the editor or the host, and the views are
    // refreshed only when it reports a step taken.
    if (document::undo_redo(*session, undo, host.now(), editor.drag.has_value() || host.drag_in_progress()))
        document::refresh_after_edit(editor.documents, host);
}

void import_into_project(Editor& editor, EditorHost& host) {
    const document::DocumentSession* session = current_session(editor);
    if (!session) return;
    // The number outlives the session pointer, which must not be used once the prompt is open.
    const std::uint32_t number = session->session_number;
    host.ask_open_paths(
        {.files = true, .folders = false, .several = true, .prompt = std::string(ui_text(model::UiRow::MenuImport))},
        [number](Editor& later, EditorHost& answered, std::vector<fs::path> paths) {
            // The files go to the document the command was given for.
            const auto index = document::session_index(later.documents, number);
            // Either the prompt was dismissed or the document was closed while it was open.
            if (paths.empty() || !index) return;
            // import_files is given no session, so the document has to be made the active one
            // first.
            document::activate_document(later.documents, answered, *index);
            document::import_files(later.documents, answered, std::move(paths), false);
        });
}

void find_missing_files(Editor& editor, EditorHost& host) {
    const document::DocumentSession* session = current_session(editor);
    if (!session) return;
    // Collected before the prompt, so the user is not asked for a folder when there is nothing to
    // look for.
    std::vector<document::MissingReference> missing = missing_references(*session);
    if (missing.empty()) {
        show_text_toast(host, model::UiRow::EveryFileInPlace);
        return;
    }
    const std::uint32_t number = session->session_number;
    host.ask_open_paths(
        {.files = false,
         .folders = true,
         .several = false,
         .prompt = std::string(ui_text(model::UiRow::FolderToLookIn))},
        [number, missing = std::move(missing)](Editor&, EditorHost& answered, std::vector<fs::path> folders) {
            if (folders.empty()) return;
            // The search gets the list as it stood when the command was given, along with the
            // number of its document.
            answered.look_for_moved_files({number, missing, std::move(folders)});
        });
}

void open_comp_sheet(Editor& editor, EditorHost& host, CompSheetMode mode) {
    // A composition needs a document to go into, so without one the sheet asks for a new project
    // instead.
    if (mode == CompSheetMode::NewComposition && !current_session(editor)) mode = CompSheetMode::NewProject;
    host.open_comp_sheet(mode);
}

void save_frame(Editor& editor, EditorHost& host) {
    const document::DocumentSession* session = current_session(editor);
    if (!session) return;
    const model::Composition* comp = document::comp_in_view(editor.documents);
    // This view points into the composition's name; it is used only within this call and is not
    // captured by the callback.
    const std::string_view comp_name = comp ? std::string_view(comp->name) : "";
    // State, composition and playhead are taken before the prompt, so moving the playhead while it
    // is open does not change which frame is saved. The empty path is filled in by the answer.
    FrameToSave frame{document::current_state(*session),
                      session->comp_in_view,
                      session->playhead,
                      {},
                      document::document_folder(session->path)};
    host.ask_save_path(document::prompt_folder(*session, "Pictures"), exports::file_stem_from_name(comp_name) + ".png",
                       [&host, frame = std::move(frame)](std::optional<fs::path> chosen) mutable {
                           if (!chosen) return;
                           frame.path = std::move(*chosen);
                           host.save_frame_picture(std::move(frame));
                       });
}

void drop_files(Editor& editor, EditorHost& host, std::span<const fs::path> paths) {
    std::vector<fs::path> importable;
    for (const fs::path& path : paths) {
        // A mixed drop is split: importable files wait in a list, while the others are opened as
        // documents straight away.
        if (document::is_importable_path(path)) importable.push_back(path);
        else document::open_path(editor.documents, host, path);
    }
    if (importable.empty()) return;
    // This check comes after the loop, so a document opened from the same drop can take the files
    // and a blank one is made only when there is still none. Dropping a project with two pictures
    // need not create an extra document.
    if (!current_session(editor)) document::new_blank_document(editor.documents, host);
    document::import_files(editor.documents, host, std::move(importable), true);
}

}  // namespace editor::commands
