#pragma once
// The texts the document sessions show, in English until the catalogue exists.

#include <string_view>

namespace document::texts {

inline constexpr std::string_view kFilesNotFound =
    "Some files of this project were not found. Use Find moved files in the File menu.";

}  // namespace document::texts
