#pragma once
// What an import reads off a path: the extension that picks the importer, the stem that
// names the asset, and the path as text.

#include <filesystem>
#include <optional>
#include <string>

namespace importing {

// The last part of the path, trailing separators and "." parts aside; none when it is
// ".." or the path is only a root.
std::optional<std::filesystem::path> last_part(const std::filesystem::path& path);

// The text after the last "." of the last part, lower-cased (Unicode), invalid UTF-8 as
// U+FFFD; none without a "." or when its only "." is the first character.
std::optional<std::string> import_extension(const std::filesystem::path& path);

// The last part before its last "." (the whole part without one, or when its only "." is
// the first character), invalid UTF-8 as U+FFFD; empty without a last part.
std::string import_name(const std::filesystem::path& path);

// The whole path as text, invalid UTF-8 as U+FFFD.
std::string path_text(const std::filesystem::path& path);

}  // namespace importing
