#pragma once
// The search for files a project refers to that are no longer where it says: for each
// missing file, a file of exactly the same name (letter case included) in the search
// folders and their subfolders, depth first, the first one met. Subfolders are entered down
// to six levels below a search folder, symbolic links followed; a folder is never taken for
// the file, and a link that leads nowhere is. At most 50000 folder entries are examined
// for one file in one search folder, which also ends loops of links. Folders that cannot be
// read and entries that cannot be examined are passed over. Reads only its inputs and the
// file system, so it may run on any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace document {

struct MissingReference {
    std::uint64_t id = 0;  // the file reference's
    std::optional<std::filesystem::path> path;  // its last known path; none: not searched
};

struct FoundFile {
    std::uint64_t id = 0;
    std::filesystem::path path;
    bool operator==(const FoundFile&) const = default;
};

// The files found, in the order of `missing`; files not found are left out.
std::vector<FoundFile> find_moved_files(std::span<const MissingReference> missing,
                                        std::span<const std::filesystem::path> folders);

}  // namespace document
