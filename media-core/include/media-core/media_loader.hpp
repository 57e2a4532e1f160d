#pragma once
// The media loader of one render context: opens video assets as shared frame sources.
// Relative asset paths resolve against the project folder.

#include <filesystem>
#include <memory>

#include "media-core/media_limits.hpp"
#include "media-core/video_source.hpp"
#include "model/project.hpp"

namespace media {

class MediaLoader {
public:
    MediaLoader(std::filesystem::path project_folder, MediaLimits limits)
        : project_folder_(std::move(project_folder)), limits_(limits) {}

    // None when the asset has no path (embedded movies are not read) or anything fails.
    std::shared_ptr<VideoSource> open_video_asset(const model::Asset& asset) const;

private:
    std::filesystem::path project_folder_;
    MediaLimits limits_;
};

}  // namespace media
