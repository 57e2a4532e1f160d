#pragma once
// The folder a document's file lies in: where its relatively linked files are found.

#include <filesystem>
#include <optional>

namespace document {

// None without a path, or for a path that has no parent.
inline std::optional<std::filesystem::path> document_folder(const std::optional<std::filesystem::path>& path) {
    if (!path || !path->has_parent_path()) return std::nullopt;
    return path->parent_path();
}

}  // namespace document
