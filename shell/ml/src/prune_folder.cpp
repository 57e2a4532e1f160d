#include "shell/ml/prune_folder.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <unordered_set>

#include "platform/atomic_file.hpp"
#include "platform/regular_file.hpp"
#include "platform/utf8.hpp"
#include "shell/ml/model_files.hpp"

namespace shell::ml {

namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

constexpr seconds kListMaxAge{10368000};
constexpr seconds kPartialMaxAge{86400};
constexpr std::uint64_t kListSizeLimit = 65536;
constexpr std::size_t kListNameLimit = 96;

using KeepSet = std::unordered_set<std::string>;

// The identifier with every character but ASCII letters, digits, "-" and "." as one "_",
// cut after its 96th character.
std::string list_name(std::string_view identifier) {
    std::string name;
    for (std::size_t at = 0; at < identifier.size() && name.size() < kListNameLimit;) {
        const char c = identifier[at];
        const bool kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
        name += kept ? c : '_';
        // A byte that starts no well-formed sequence counts as a character of its own.
        at += kept ? 1 : std::max<std::size_t>(1, platform::utf8_sequence_length(identifier, at));
    }
    return name;
}

std::string list_text(const std::vector<Model>& catalogue) {
    std::string text;
    for (const Model& model : catalogue) text += model.name + "/" + model.version + "\n";
    return text;
}

void add_lines(std::string_view text, KeepSet& keep) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        keep.emplace(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// Ages count in whole seconds; a file without an age is not older than anything.
bool older_than(const fs::path& path, seconds limit) {
    const auto age = file_age(path);
    return age && std::chrono::duration_cast<seconds>(*age) > limit;
}

// A folder itself, not a link to one that could lie outside the models folder.
bool real_folder(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

// The names in a folder; none when it cannot be listed to its end.
std::optional<std::vector<fs::path>> entries_of(const fs::path& folder) {
    std::vector<fs::path> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename());
    }
    if (error) return std::nullopt;
    return names;
}

void write_own_list(const fs::path& folder, const std::string& name, const std::string& text) {
    const fs::path list = folder / (name + ".txt");
    std::error_code error;
    // The list is replaced, never a file a link leads to.
    if (fs::is_symlink(fs::symlink_status(list, error))) fs::remove(list, error);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    (void)platform::store_file_atomically(list, bytes);
}

// A regular file of at most the limit, read as UTF-8 lines; anything else adds nothing.
void read_list(const fs::path& path, KeepSet& keep) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || std::uint64_t(info.st_size) > kListSizeLimit) {
        return;
    }
    const auto bytes = platform::read_regular_file(path, kListSizeLimit);
    if (!bytes) return;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (platform::is_utf8(text)) add_lines(text, keep);
}

// Whether every list could be looked at: without them, versions other applications want
// cannot be told apart.
bool sweep_lists(const fs::path& folder, KeepSet& keep) {
    const auto names = entries_of(folder);
    if (!names) return false;
    for (const fs::path& name : *names) {
        const fs::path path = folder / name;
        if (older_than(path, kListMaxAge)) {
            (void)::unlink(path.c_str());
            continue;
        }
        read_list(path, keep);
    }
    return true;
}

void sweep_partials(const fs::path& folder) {
    for (const fs::path& name : entries_of(folder).value_or(std::vector<fs::path>{})) {
        const fs::path path = folder / name;
        if (older_than(path, kPartialMaxAge)) (void)::unlink(path.c_str());
    }
}

// One plain component that cannot be one of the folder's own dot folders.
bool plain_name(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos;
}

// Removes the version folders of one model that the keep set does not name: a folder with
// everything in it, a link itself; a plain file stays.
void sweep_versions(const fs::path& models_dir, const Model& model, const KeepSet& keep) {
    if (!plain_name(model.name)) return;
    const fs::path folder = models_dir / model.name;
    if (!real_folder(folder)) return;
    for (const fs::path& name : entries_of(folder).value_or(std::vector<fs::path>{})) {
        const std::string& text = name.native();
        if (!platform::is_utf8(text) || keep.contains(model.name + "/" + text)) continue;
        const fs::path path = folder / name;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(path, error).type();
        if (type == fs::file_type::symlink) fs::remove(path, error);
        else if (type == fs::file_type::directory) fs::remove_all(path, error);
    }
}

}  // namespace

void prune_models_folder(const fs::path& models_dir, const std::vector<Model>& catalogue, std::string_view identifier) {
    const std::string text = list_text(catalogue);
    KeepSet keep;
    add_lines(text, keep);

    const fs::path lists = models_dir / ".catalogues";
    std::error_code error;
    fs::create_directories(lists, error);
    bool lists_read = false;
    if (!error && real_folder(lists)) {
        write_own_list(lists, list_name(identifier), text);
        lists_read = sweep_lists(lists, keep);
    }
    const fs::path partials = models_dir / ".partial";
    if (real_folder(partials)) sweep_partials(partials);
    if (!lists_read) return;
    for (const Model& model : catalogue) sweep_versions(models_dir, model, keep);
}

void prune_models_folder(const fs::path& models_dir, std::string_view /*base_url*/, std::string_view identifier) {
    prune_models_folder(models_dir, ensure_model_catalogue().model, identifier);
}

}  // namespace shell::ml
