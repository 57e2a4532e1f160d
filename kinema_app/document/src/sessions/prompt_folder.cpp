/*
 * Picks a prompt's folder: the one document_folder gives for the session's path, else the given
 * subfolder of home, else the temporary folder when no home is known.
 */
#include "document/sessions/prompt_folder.hpp"

#include <utility>

#include "document/sessions/document_folder.hpp"
#include "platform/temporary_folder.hpp"
#include "shell/data_folder.hpp"

namespace document {

std::filesystem::path prompt_folder(const DocumentSession& session, std::string_view home_subfolder) {
    if (auto folder = document_folder(session.path)) return std::move(*folder);
    if (const auto home = shell::home_folder()) return *home / home_subfolder;
    return platform::temporary_folder();
}

}  // namespace document
