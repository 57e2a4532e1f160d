#pragma once
// The commands that work on whole documents and files: opening, saving, undo and redo,
// importing, finding missing files, the composition sheet and saving the frame in view.
// Those that ask for a path go on when the prompt answers; a cancelled prompt ends them
// silently.

#include <filesystem>
#include <span>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Asks for files and opens each (`open_paths`).
void open_files(Editor& editor, EditorHost& host);

// Opens each path in order, as the open command does with the files it was given.
void open_paths(Editor& editor, EditorHost& host, std::span<const std::filesystem::path> paths);

// Saves the current document to its file, or (always with `save_as`) where the user says.
void save_current(Editor& editor, EditorHost& host, bool save_as);

// Moves the current document one step back (`undo`) or forward, when there is one.
void undo_redo(Editor& editor, EditorHost& host, bool undo);

// Asks for files and imports them into the current project, adding no layers.
void import_into_project(Editor& editor, EditorHost& host);

// Asks for a folder in which to look for the current document's missing files, which are
// then pointed at what was found; when none is missing, says so.
void find_missing_files(Editor& editor, EditorHost& host);

// Opens the composition sheet; adding a composition with no document open makes a new project.
void open_comp_sheet(Editor& editor, EditorHost& host, CompSheetMode mode);

// Asks for a picture path and saves the frame at the playhead of the composition in view there.
void save_frame(Editor& editor, EditorHost& host);

// Files dropped onto the window: what cannot be imported is opened first, in order; then
// the rest is imported as layers of the composition in view, into a new document when
// none is open.
void drop_files(Editor& editor, EditorHost& host, std::span<const std::filesystem::path> paths);

}  // namespace editor::commands
