/*
 * Keeps a list of recently used files, newest first and without duplicates, and stores it as a
 * JSON record in "recent.json". Remembering a file drops its older entry, puts it in front and
 * cuts the list to size. Loading replays the stored paths through that same step, so a file with
 * repeated or too many entries still gives a proper list.
 */
#include "shell/recent_files.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "path_text.hpp"
#include "platform/json.hpp"
#include "platform/json_pretty.hpp"
#include "platform/json_read.hpp"
#include "platform/real_path.hpp"
#include "shell/data_folder.hpp"
#include "shell/path_components.hpp"
#include "shell/small_file.hpp"

namespace shell::recent {

namespace {

namespace fs = std::filesystem;
namespace json = platform::json;

constexpr std::string_view kFileName = "recent.json";
constexpr std::string_view kPathsKey = "paths";

struct RecentFiles {
    std::vector<std::string> paths;
};

json::ReadStatus read_paths(const json::Value& v, RecentFiles& out, const json::ReadStyle& style) {
    return json::store(out.paths, json::read_list(v, style, json::read_string));
}

constexpr json::Field<RecentFiles> kFields[] = {{kPathsKey, json::Absence::Required, &read_paths}};
constexpr json::RecordShape<RecentFiles> kShape{"struct RecentFiles", json::Forms::ObjectOrArray, kFields};

}  // namespace

void remember_recent_file(std::vector<fs::path>& list, fs::path path, std::uint64_t limit) {
    // Resolved before the search for duplicates, so that the form compared is the one stored.
    path = platform::canonical_or_unchanged(std::move(path));
    forget_recent_file(list, path);
    list.insert(list.begin(), std::move(path));
    // The limit can only lower the built-in maximum; a limit of 0 empties the list, the new path
    // included.
    const std::uint64_t keep = std::min<std::uint64_t>(limit, kMaxRecentFiles);
    if (list.size() > keep) list.resize(static_cast<std::size_t>(keep));
}

void forget_recent_file(std::vector<fs::path>& list, const fs::path& path) {
    // Compares the path as given, without resolving it, so "/a//b" removes "/a/b" but a link's
    // name does not remove its target.
    std::erase_if(list, [&path](const fs::path& entry) { return same_components(entry.native(), path.native()); });
}

platform::FileResult<void> save_recent_files(const std::vector<fs::path>& list, const fs::path& data_dir) {
    json::Value paths = json::Value::array(list.size());
    for (const fs::path& path : list) {
        auto text = utf8_path_text(path);
        // One path that is not UTF-8 fails the whole save before the file is touched.
        if (!text) return tl::unexpected(std::move(text.error()));
        (void)paths.push_back(json::Value(*text));  // an array takes every element
    }
    json::Value record = json::Value::object(1);
    record[kPathsKey] = std::move(paths);
    return write_small_file(data_dir / kFileName, json::dump_pretty(record));
}

std::optional<std::vector<std::string>> parse_recent_files(std::string_view text) {
    std::optional<RecentFiles> record = read_json_text(text, kShape);
    // Text that does not fit the record gives no value, which a caller can tell from a valid empty
    // list.
    if (!record) return std::nullopt;
    return std::move(record->paths);
}

std::vector<fs::path> load_recent_files() {
    const std::optional<fs::path> folder = data_dir();
    if (!folder) return {};
    const std::optional<RecentFiles> record = read_json_file(*folder / kFileName, kShape);
    if (!record) return {};
    std::vector<fs::path> list;
    // Oldest first, since each path goes to the front: stored a, b, a is replayed as a, b, a and
    // ends as a, b.
    for (auto it = record->paths.rbegin(); it != record->paths.rend(); ++it) {
        remember_recent_file(list, *it, kMaxRecentFiles);
    }
    return list;
}

}  // namespace shell::recent
