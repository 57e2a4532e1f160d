#pragma once
// The editor's first steps once its window is up, and the entries of its context menus.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "shell/recovery.hpp"

namespace editor::commands {

// Opens the launch paths (the arguments naming existing regular files), in order, then the
// demo project with `demo` (an argument "--demo"); then asks whether to reopen the unsaved work of `entries` that kept
// a journal: "Open" reopens each, "Discard" removes each, "Later" keeps them for the next start.
void start_up(Editor& editor, EditorHost& host, std::span<const std::filesystem::path> launch_paths, bool demo,
              std::vector<shell::recovery::RecoveryEntry> entries);

// A context menu's entry: the text being typed on the canvas is let go, then `action` runs.
void run_menu_entry(Editor& editor, EditorHost& host, const EditorStep& action);

}  // namespace editor::commands
