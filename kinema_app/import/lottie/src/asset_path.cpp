/*
 * Joins an asset name to a folder purely as text, without looking at the disk. The name's `.` and
 * `..` parts are resolved first and the folder is prefixed only afterwards, so a `..` in the name
 * cannot cancel a part of the folder.
 */
#include <vector>

#include "lottie/assets.hpp"

namespace lottie {

tl::expected<std::string, std::string_view> resolve_asset_path(std::string_view folder, std::string_view name) {
    if (name.starts_with('/') || name.find('\0') != std::string_view::npos)
        return tl::unexpected(kWarnPictureOutsideFolder);
    std::vector<std::string_view> segments;
    while (!name.empty()) {
        const std::size_t slash = name.find('/');
        const std::string_view segment = name.substr(0, slash);
        name = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        // `a/../b.png` leaves `b.png`, but `a/../../b.png` meets its second `..` with an empty
        // list and is refused.
        if (segment == "..") {
            if (segments.empty()) return tl::unexpected(kWarnPictureOutsideFolder);
            segments.pop_back();
            continue;
        }
        segments.push_back(segment);
    }
    if (segments.empty()) return tl::unexpected(kWarnPictureWithoutName);
    std::string path(folder);
    for (const std::string_view segment : segments) {
        if (!path.empty() && !path.ends_with('/')) path += '/';
        path += segment;
    }
    return path;
}

}  // namespace lottie
