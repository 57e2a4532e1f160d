/*
 * Picks a folder in order of preference: the parent of the session's path, home_folder under the
 * home directory, then the temporary folder. A bare file name has no parent and falls through.
 */
#include "editor/commands/prompt_folder.hpp"

#include "platform/temporary_folder.hpp"
#include "shell/data_folder.hpp"

namespace editor::commands {

std::filesystem::path prompt_folder(const document::DocumentSession& session, std::string_view home_folder) {
    if (session.path && session.path->has_parent_path()) return session.path->parent_path();
    if (const auto home = shell::home_folder()) return *home / home_folder;
    return platform::temporary_folder();
}

}  // namespace editor::commands
