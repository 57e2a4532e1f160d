#pragma once
// The running process's session folder in "recovery" of the data folder, with the descriptor
// of its locked "session.lock": set once at start, before any other thread exists, then
// read from anywhere without locking.

#include <filesystem>
#include <optional>

namespace shell {

struct SessionFolder {
    std::filesystem::path path;
    int lock_fd = -1;
};

// Fills the cell once (with a folder or with nothing); later calls change nothing.
void set_session_folder(std::optional<SessionFolder> folder);

// The session folder, or null when the cell holds nothing or was not set yet.
const SessionFolder* session_folder();

}  // namespace shell
