#pragma once
// The media loader of one render context: loads picture assets and opens video assets as
// shared frame sources. Relative asset paths resolve against the project folder.

#include <filesystem>
#include <memory>
#include <optional>

#include "media-core/media_limits.hpp"
#include "media-core/video_source.hpp"
#include "model/project.hpp"
#include "model/scene/frame_conversion.hpp"

namespace media_core {

class MediaLoader {
public:
    MediaLoader(std::filesystem::path project_folder, MediaLimits limits)
        : project_folder_(std::move(project_folder)), limits_(limits) {}

    // The embedded bytes when the asset holds them, else the file its path names; none when
    // neither reads or the picture does not load.
    std::optional<model::scene::Pixels> load_picture_asset(const model::Asset& asset) const;
    // None when the asset has no path (embedded movies are not read) or anything fails.
    std::shared_ptr<VideoSource> open_video_asset(const model::Asset& asset) const;

private:
    std::filesystem::path project_folder_;
    MediaLimits limits_;
};

}  // namespace media_core
