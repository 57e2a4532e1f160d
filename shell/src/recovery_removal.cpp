#include "shell/recovery.hpp"

#include <unistd.h>

#include <string>
#include <system_error>

#include "recovery_note.hpp"
#include "shell/session_folder.hpp"

namespace shell::recovery {

namespace fs = std::filesystem;

namespace {

// Removes a file or a symbolic link, never a folder; a missing file is no failure.
void remove_file(const fs::path& path) { ::unlink(path.c_str()); }

// Moves a companion out of the listing's sight in one rename, then removes it, so that a
// crash halfway leaves no half-removed journal to be offered. `remove_all` removes a
// symbolic link itself and never descends through one.
void remove_companion(const fs::path& path) {
    const fs::path hidden = path.parent_path() / ("." + path.filename().native() + ".removing");
    std::error_code ignored;
    fs::remove_all(hidden, ignored);
    fs::remove_all(::rename(path.c_str(), hidden.c_str()) == 0 ? hidden : path, ignored);
}

}  // namespace

// The companions go before the note: a note whose companion is gone lists as nothing.

void remove_recovery_files(std::uint32_t id) {
    const SessionFolder* session = session_folder();
    if (session == nullptr) return;
    const std::string stem = std::to_string(id);
    remove_companion(session->path / id_file_name(stem, "journal"));
    remove_file(session->path / id_file_name(stem, "pdf"));
    remove_file(session->path / id_file_name(stem, "json"));
}

void discard_recovery(const RecoveryEntry& entry) {
    remove_companion(entry.companion);
    remove_file(entry.note);
    std::error_code ignored;
    if (list_recovery_entries(entry.folder).empty()) fs::remove_all(entry.folder, ignored);
}

}  // namespace shell::recovery
