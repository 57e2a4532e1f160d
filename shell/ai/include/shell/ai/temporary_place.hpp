#pragma once
// Whether the program runs from a place it will not stay in (a mounted disk image, a
// translocated copy, the temporary folder), where setting assistants up would point them at
// a command that goes away.

#include <filesystem>

namespace shell::ai {

// `command` is the program's path; `temporary` the temporary folder (platform::temporary_folder). Both are compared as
// written and again with their links resolved.
bool is_temporary_place(const std::filesystem::path& command, const std::filesystem::path& temporary);

}  // namespace shell::ai
