#pragma once

#include <string_view>

namespace document {

// The target under which the document library logs.
inline constexpr std::string_view kLogTarget = "kinema_app::document";
// The target of what the editor's side of documents logs: autosave journals among it.
inline constexpr std::string_view kEditorLogTarget = "kinema_app::editor";

}  // namespace document
