/*
 * Loads a project's assets: pictures from embedded bytes or a file, videos as a source reading
 * from a file. Any failure to open a video gives null.
 */
#include "media-core/media_loader.hpp"

#include "ffmpeg/ffmpeg_frame_reader.hpp"
#include "media-core/media_file.hpp"
#include "media-core/picture_asset.hpp"

namespace media_core {

std::optional<model::scene::Pixels> MediaLoader::load_picture_asset(const model::Asset& asset) const {
    // Embedded data takes precedence: an asset marked embedded but without data gives nothing,
    // even if it also has a path.
    if (asset.embedded) {
        if (!asset.embedded->data) return std::nullopt;
        return picture_from_bytes(*asset.embedded->data);
    }
    if (!asset.path) return std::nullopt;
    const auto bytes = read_whole_file(resolve_asset_path(project_folder_, *asset.path), kMaxPictureFileBytes);
    if (!bytes) return std::nullopt;
    return picture_from_bytes(*bytes);
}

std::shared_ptr<VideoSource> MediaLoader::open_video_asset(const model::Asset& asset) const {
    if (!asset.path) return nullptr;
    try {
        auto file = open_media_file(resolve_asset_path(project_folder_, *asset.path), limits_);
        if (!file) return nullptr;
        // Ownership passes along: the open file moves into the reader, and the reader into the
        // video source, which keeps it for later requests.
        auto reader = ffmpeg::open_frame_reader(std::move(*file), limits_);
        if (!reader) return nullptr;
        return std::make_shared<FileVideo>(asset.duration, asset.width, asset.height, std::move(*reader));
    } catch (...) {
        return nullptr;  // out of memory: no frame source, as for every other failure
    }
}

}  // namespace media_core
