#include "document/find_moved_files.hpp"

#include <string>
#include <system_error>
#include <utility>

namespace document {

namespace {

namespace fs = std::filesystem;

// Subfolders of a folder this deep are not entered.
constexpr unsigned kDeepest = 6;
// Entries examined for one file in one search folder.
constexpr std::size_t kMostEntries = 50000;

// The last ordinary component of `path`; none when it ends in a root, "." or "..".
std::optional<fs::path> name_to_find(const fs::path& path) {
    fs::path last;
    for (const fs::path& part : path) {
        if (!part.empty()) last = part;
    }
    if (last.empty() || last.has_root_directory() || last == "." || last == "..") return std::nullopt;
    return last;
}

std::optional<fs::path> search_folder(const fs::path& root, const fs::path& name) {
    std::vector<std::pair<fs::path, unsigned>> work{{root, 0}};
    std::size_t entries = 0;
    while (!work.empty()) {
        const auto [folder, depth] = std::move(work.back());
        work.pop_back();
        std::error_code error;
        fs::directory_iterator listing(folder, error);
        for (; !error && listing != fs::directory_iterator(); listing.increment(error)) {
            if (++entries > kMostEntries) return std::nullopt;
            const fs::path& joined = listing->path();
            std::error_code unexamined;
            // Follows a link; an ordinary entry's type comes with the listing.
            if (listing->is_directory(unexamined)) {
                if (depth < kDeepest) work.emplace_back(joined, depth + 1);
            } else if (joined.filename().native() == name.native()) {
                return joined;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<FoundFile> find_moved_files(std::span<const MissingReference> missing,
                                        std::span<const std::filesystem::path> folders) {
    std::vector<FoundFile> found;
    for (const MissingReference& reference : missing) {
        if (!reference.path) continue;
        const std::optional<fs::path> name = name_to_find(*reference.path);
        if (!name) continue;
        for (const fs::path& folder : folders) {
            if (std::optional<fs::path> path = search_folder(folder, *name)) {
                found.push_back({reference.id, *std::move(path)});
                break;
            }
        }
    }
    return found;
}

}  // namespace document
