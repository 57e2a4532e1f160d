#pragma once
// The "session.lock" of a session folder: an empty file whose exclusive advisory lock
// (flock) a running session holds for as long as it runs.

#include <filesystem>

namespace shell {

inline constexpr const char* kSessionLockName = "session.lock";

// Opens the folder's "session.lock" (created 0666 before the mask when missing; a symbolic
// link is followed neither at the folder nor at the file) and locks it without waiting. The
// descriptor, or -1 when the file cannot be opened or a running session holds the lock.
int lock_session(const std::filesystem::path& folder);

}  // namespace shell
