#pragma once
// The recent files: project documents the user opened or saved last, newest first, kept in
// memory by the editor and stored whole in "recent.json" of the data folder after every
// change. Paths are equal when their components are (see `remember_recent_file`).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.hpp"

namespace shell::recent {

// The list never holds more paths than this, whatever the limit asked for.
inline constexpr std::size_t kMaxRecentFiles = 20;

// Puts `path`, canonicalised where the system can resolve it (unchanged otherwise), at the
// front of `list`, drops every other entry equal to it by components (separators doubled
// or trailing and "." parts aside, letter case kept) and cuts the list to
// min(`limit`, kMaxRecentFiles) entries. A limit of 0 leaves the list empty.
void remember_recent_file(std::vector<std::filesystem::path>& list, std::filesystem::path path, std::uint64_t limit);

// Drops every entry of `list` equal to `path` by components; the others keep their order.
void forget_recent_file(std::vector<std::filesystem::path>& list, const std::filesystem::path& path);

// Writes `list` as "recent.json" in `data_dir`. A path that is not valid UTF-8 fails with
// "path contains invalid UTF-8 characters" before anything is written; on any failure the
// stored file keeps its content.
[[nodiscard]] platform::FileResult<void> save_recent_files(const std::vector<std::filesystem::path>& list,
                                                           const std::filesystem::path& data_dir);

// The paths held by the text of a "recent.json", as listed: an object whose key "paths"
// holds an array of strings, or an array of that one array, read by the rules of every
// small JSON file (small_file.hpp). None for anything else.
std::optional<std::vector<std::string>> parse_recent_files(std::string_view text);

// The list stored in the data folder's "recent.json", each path remembered again from the
// last to the first. Empty, silently, without a data folder or when the file is missing,
// unreadable or malformed.
std::vector<std::filesystem::path> load_recent_files();

}  // namespace shell::recent
