#include "model/file_kinds.hpp"

#include <array>

#include "platform/ascii.hpp"

namespace model {

namespace {

constexpr std::array<std::string_view, 29> kOpenable = {
    "bkinema",  // project
    "png",     "jpg",    "jpeg", "heic", "heif", "tif",  "tiff", "gif",
    "webp",    "bmp",    "tga",  "exr",  "hdr",  // pictures
    "mp4",     "mov",    "m4v",  // movies
    "wav",     "aif",    "aiff", "mp3",  "m4a",  "flac", "ogg",  "opus",  // sounds
    "psd",     "psb",  // layered images
    "json",    "lottie",  // Lottie
};

// The last component that is neither empty nor "."; empty when there is none.
std::string_view last_component(std::string_view path) {
    while (!path.empty()) {
        const auto slash = path.find_last_of('/');
        const std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!part.empty() && part != ".") return part;
        if (slash == std::string_view::npos) break;
        path = path.substr(0, slash);
    }
    return {};
}

}  // namespace

std::vector<std::string> openable_extensions() { return {kOpenable.begin(), kOpenable.end()}; }

bool accepts_path(std::string_view path) {
    const std::string_view name = last_component(path);
    if (name.empty() || name == "..") return false;
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    // Every entry is ASCII, so an extension that is not valid UTF-8 never matches.
    const std::string_view extension = name.substr(dot + 1);
    for (std::string_view entry : kOpenable) {
        if (platform::equal_ignoring_ascii_case(extension, entry)) return true;
    }
    return false;
}

}  // namespace model
