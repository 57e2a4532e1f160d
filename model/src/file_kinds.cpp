#include "model/file_kinds.hpp"

#include <array>

#include "platform/ascii.hpp"
#include "platform/file_name.hpp"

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

}  // namespace

std::vector<std::string> openable_extensions() { return {kOpenable.begin(), kOpenable.end()}; }

bool accepts_path(std::string_view path) {
    const std::string_view name = platform::last_component(path);
    if (name.empty() || name == "..") return false;
    // Every entry is ASCII, so an extension that is not valid UTF-8 never matches.
    const std::string_view extension = platform::name_extension(name);
    for (std::string_view entry : kOpenable) {
        if (platform::equal_ignoring_ascii_case(extension, entry)) return true;
    }
    return false;
}

}  // namespace model
