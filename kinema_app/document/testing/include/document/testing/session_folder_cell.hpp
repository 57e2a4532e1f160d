#pragma once
// The session folder every test of this binary runs with, made once for the process: a
// private folder, or the one a parent process names in KINEMA_SESSION_FOLDER; none at all
// with KINEMA_NO_SESSION_FOLDER set.

#include <filesystem>
#include <optional>

namespace document::testing {

// The folder, made again when a quit removed it; none without a session folder.
std::optional<std::filesystem::path> session_folder_path();

}  // namespace document::testing
