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

}  // namespace

// `remove_all` removes a symbolic link itself and never descends through one.

void remove_recovery_files(std::uint32_t id) {
    const SessionFolder* session = session_folder();
    if (session == nullptr) return;
    const std::string stem = std::to_string(id);
    remove_file(session->path / id_file_name(stem, "json"));
    remove_file(session->path / id_file_name(stem, "pdf"));
    std::error_code ignored;
    fs::remove_all(session->path / id_file_name(stem, "journal"), ignored);
}

void discard_recovery(const RecoveryEntry& entry) {
    remove_file(entry.note);
    std::error_code ignored;
    fs::remove_all(entry.companion, ignored);
    if (list_recovery_entries(entry.folder).empty()) fs::remove_all(entry.folder, ignored);
}

}  // namespace shell::recovery
