#pragma once
// Where a path prompt about a document starts.

#include <filesystem>
#include <string_view>

#include "document/history/document_session.hpp"

namespace document {

// The folder of the document's file; else `home_subfolder` in the user's home folder; else the
// system's temporary folder.
std::filesystem::path prompt_folder(const DocumentSession& session, std::string_view home_subfolder);

}  // namespace document
