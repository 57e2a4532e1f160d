#pragma once
// How evaluation reaches the pictures and movies a project refers to. A resolver names
// the file behind an asset (its origin, by which the media caches key and refresh their
// entries) and loads it; the decoders themselves are handed in, so that the picture and
// movie layers are the media layer's unless tests hand in fakes.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "compositor/evaluated_frame.hpp"
#include "model/project.hpp"

namespace render {

using compositor::FrameSource;
using compositor::Pixels;
using pictures::FloatImage;

// Limits of every movie opened through a resolver.
struct MediaLimits {
    std::uint32_t max_side = 16384;
    std::uint64_t max_frame_pixels = 140000000;
};

// Decodes a picture file's bytes into the compositor's working form; by default the
// media layer's picture loading.
using PictureDecoder = std::function<std::optional<Pixels>(std::span<const std::uint8_t>)>;
// Opens the movie of an asset whose path is already resolved; by default the media
// layer's movie reader.
using VideoOpener = std::function<std::shared_ptr<const FrameSource>(const model::Asset&)>;

// Where an asset's media comes from, and the state it was in when looked at: a cache entry
// made from one origin is reused only while the origin stays the same.
struct MediaOrigin {
    std::string name;  // the resolved file path, or "embedded"
    std::shared_ptr<const model::Bytes> embedded;  // the embedded bytes, compared by identity
    bool exists = false;
    std::uint64_t size = 0;
    std::filesystem::file_time_type modified{};
    bool operator==(const MediaOrigin&) const = default;
};

class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    virtual MediaOrigin origin(const model::Asset& asset) const = 0;
    virtual std::optional<Pixels> resolve_picture(const model::Asset& asset) const = 0;
    virtual std::shared_ptr<const FrameSource> open_video(const model::Asset& asset) const = 0;
};

// The picture decoded from embedded bytes; none without them, for an unknown format or a
// failed decode, or a picture beyond the limits.
std::optional<Pixels> decode_embedded_picture(const model::Asset& asset, const PictureDecoder& decode);

// Embedded pictures only; no movies.
class EmbeddedAssets final : public AssetResolver {
public:
    explicit EmbeddedAssets(PictureDecoder decode = {});
    MediaOrigin origin(const model::Asset& asset) const override;
    std::optional<Pixels> resolve_picture(const model::Asset& asset) const override;
    std::shared_ptr<const FrameSource> open_video(const model::Asset&) const override { return nullptr; }

private:
    PictureDecoder decode_;
};

// The private folder in which relative media paths of unsaved documents resolve: a folder
// of ours inside the system's temporary folder, made readable by this user alone; none
// when it cannot be made so.
std::optional<std::filesystem::path> private_media_folder();

// Files on disk: an absolute path as it is, a relative one joined to the document's
// folder (the private folder for a document without one, out of which a relative path
// may not climb).
class FolderAssets final : public AssetResolver {
public:
    FolderAssets(std::optional<std::filesystem::path> base, PictureDecoder decode = {}, VideoOpener open = {},
                 MediaLimits limits = {});
    MediaOrigin origin(const model::Asset& asset) const override;
    std::optional<Pixels> resolve_picture(const model::Asset& asset) const override;
    std::shared_ptr<const FrameSource> open_video(const model::Asset& asset) const override;

    // The file an asset's path names; none without a path or a folder to resolve it in.
    std::optional<std::filesystem::path> resolve_path(const model::Asset& asset) const;

private:
    bool confined_;  // relative paths stay inside the private folder
    std::optional<std::filesystem::path> base_;
    PictureDecoder decode_;
    VideoOpener open_;
    MediaLimits limits_;
};

}  // namespace render
