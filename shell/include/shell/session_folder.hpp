#pragma once
// The running process's session folder in "recovery" of the data folder, with the descriptor
// of its locked "session.lock": set once at start, before any other thread exists, then
// read from anywhere without locking. The lock is held until the process ends.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

namespace shell {

struct SessionFolder {
    std::filesystem::path path;
    int lock_fd = -1;
};

// Fills the cell once (with a folder or with nothing) and gives true; later calls change
// nothing and give false.
bool set_session_folder(std::optional<SessionFolder> folder);

// Fills `bytes` with random bytes; false when there are none to be had.
using RandomBytes = std::function<bool(std::span<std::uint8_t> bytes)>;

// A new session folder in `recovery` (made with its parents when missing), named by 8
// random bytes as 16 lower-case hexadecimal digits, with its "session.lock" open and
// locked. The folder is made as ".new-<digits>" and renamed once locked, so it never shows
// under its name without its lock held. A name already taken is never adopted: new bytes
// are drawn a few times. None when there are no random bytes or the folder or its lock
// cannot be made; nothing is left behind then.
std::optional<SessionFolder> create_session_folder(const std::filesystem::path& recovery,
                                                   const RandomBytes& random = {});

// Start-up: puts this run's new session folder in `recovery`, or nothing, into the cell.
// When the cell was filled before, the new folder is removed again.
void claim_session_folder(const std::filesystem::path& recovery);

// The session folder, or null when the cell holds nothing or was not set yet.
const SessionFolder* session_folder();

}  // namespace shell
