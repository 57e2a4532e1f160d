/*
 * Splits a path, once normalised by `component_key`, into its folder, the folder's own name and
 * the file name. For example, "/a/b/c.txt" gives "/a/b", "b" and "c.txt".
 */
#include "shell/home/path_parts.hpp"

#include "shell/path_components.hpp"

namespace shell::home {

PathParts path_parts(std::string_view path) {
    const std::string key = component_key(path);
    const std::string_view whole = key;
    const std::size_t cut = whole.rfind('/');
    if (cut == std::string_view::npos) return {{}, {}, key};
    // For "/c.txt" the cut is at 0, so the slash itself is kept as the folder and its name comes
    // out empty.
    const std::string_view folder = cut == 0 ? whole.substr(0, 1) : whole.substr(0, cut);
    const std::size_t folder_cut = folder.rfind('/');
    const std::string_view folder_name = folder_cut == std::string_view::npos ? folder : folder.substr(folder_cut + 1);
    return {std::string(folder), folder_name == "." || folder_name == "/" ? std::string() : std::string(folder_name),
            std::string(whole.substr(cut + 1))};
}

}  // namespace shell::home
