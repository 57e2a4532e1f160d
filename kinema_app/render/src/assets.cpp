/*
 * Turns a project asset into what can be drawn, taking its bytes from the project itself or from a
 * file, and reports where they come from. Pictures take one route for both sources: bytes are
 * found, decoded, then checked against the side limit before they are returned. Files go through
 * resolve_path first, so origin, pictures and videos agree on which file an asset means. Failures
 * come back as an empty result, a null source or an origin not marked as existing.
 */
#include "render/assets.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "media-core/picture_asset.hpp"
#include "platform/temporary_folder.hpp"
#include "render/frame_pixels.hpp"
#include "render/movie_frames.hpp"

namespace render {

namespace {

// Every picture stays within the compositor's side limit, whatever decoded it.
bool within_limits(const Pixels& p) {
    // The sides are bounded before they are multiplied, and the last test makes sure that indexing
    // by width, height and channels stays inside the samples.
    const FloatImage* b = p.buffer.get();
    return b && b->width > 0 && b->height > 0 && b->width <= kMaxPictureSide && b->height <= kMaxPictureSide &&
           b->samples.size() >= b->width * b->height * b->channels;
}

std::optional<Pixels> decode_bytes(std::span<const std::uint8_t> bytes, const PictureDecoder& decode) {
    // The decoder may come straight from a caller of decode_embedded_picture, without or_default,
    // so an unset one is caught here.
    if (!decode || bytes.empty()) return std::nullopt;
    auto picture = decode(bytes);
    if (!picture || !within_limits(*picture)) return std::nullopt;
    return picture;
}

PictureDecoder or_default(PictureDecoder decode) {
    if (decode) return decode;
    return [](std::span<const std::uint8_t> bytes) { return media_core::picture_from_bytes(bytes); };
}

// Reads asset.embedded without a check, so callers test it first. An embedded entry whose data is
// null gives size 0 and does not exist.
MediaOrigin embedded_origin(const model::Asset& asset) {
    MediaOrigin o;
    o.name = "embedded";
    o.embedded = asset.embedded->data;
    o.exists = o.embedded != nullptr;
    o.size = o.embedded ? o.embedded->size() : 0;
    return o;
}

}  // namespace

std::optional<Pixels> decode_embedded_picture(const model::Asset& asset, const PictureDecoder& decode) {
    if (!asset.embedded || !asset.embedded->data) return std::nullopt;
    return decode_bytes(*asset.embedded->data, decode);
}

EmbeddedAssets::EmbeddedAssets(PictureDecoder decode) : decode_(or_default(std::move(decode))) {}

MediaOrigin EmbeddedAssets::origin(const model::Asset& asset) const {
    return asset.embedded ? embedded_origin(asset) : MediaOrigin{};
}

std::optional<Pixels> EmbeddedAssets::resolve_picture(const model::Asset& asset) const {
    return decode_embedded_picture(asset, decode_);
}

// The result of mkdir is ignored because the folder may be left from an earlier run; the checks
// after it decide. lstat does not follow links, so a symbolic link in the folder's place is
// refused. The folder must belong to this user with no group or other permissions: mode 0755 & 077
// leaves 055 and is refused, 0700 leaves 0.
std::optional<std::filesystem::path> private_media_folder() {
    const std::filesystem::path folder =
        platform::temporary_folder() / ("kinema-works-media-" + std::to_string(::getuid()));
    ::mkdir(folder.c_str(), 0700);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) return std::nullopt;
    return folder;
}

// Without a base, relative paths live in the private media folder and are confined to it. If that
// folder is refused, base_ stays empty and relative paths resolve to nothing.
FolderAssets::FolderAssets(std::optional<std::filesystem::path> base, PictureDecoder decode, VideoOpener open,
                           MediaLimits limits)
    : confined_(!base), base_(base ? std::move(base) : private_media_folder()), decode_(or_default(std::move(decode))),
      open_(open ? std::move(open) : VideoOpener(open_movie)), limits_(limits) {}

std::optional<std::filesystem::path> FolderAssets::resolve_path(const model::Asset& asset) const {
    if (!asset.path || asset.path->empty()) return std::nullopt;
    const std::filesystem::path path(*asset.path);
    if (asset.path->front() == '/') return path;
    if (!base_) return std::nullopt;
    // Compares whole path components, so "a/../b" is refused while "a..b" passes.
    if (confined_ && std::find(path.begin(), path.end(), "..") != path.end()) return std::nullopt;
    return *base_ / path;
}

MediaOrigin FolderAssets::origin(const model::Asset& asset) const {
    // Embedded data counts here for images alone; for other kinds the origin is the file.
    if (asset.embedded && asset.kind == model::AssetKind::Image) return embedded_origin(asset);
    const auto path = resolve_path(asset);
    if (!path) return {};
    MediaOrigin o;
    o.name = path->string();
    struct stat st {};
    // A missing file or a folder keeps its name in the origin, but returns before size, time and
    // existence are set.
    if (::stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return o;
    o.size = std::uint64_t(st.st_size);
    const auto since_epoch = std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
    o.modified = std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(since_epoch));
    o.exists = true;
    return o;
}

std::optional<Pixels> FolderAssets::resolve_picture(const model::Asset& asset) const {
    // Embedded data wins even when it fails to decode; the path is not tried afterwards.
    if (asset.embedded) return decode_embedded_picture(asset, decode_);
    const auto path = resolve_path(asset);
    if (!path) return std::nullopt;
    const auto bytes = media_core::read_whole_file(*path, media_core::kMaxPictureFileBytes);
    if (!bytes) return std::nullopt;
    return decode_bytes(*bytes, decode_);
}

std::shared_ptr<const FrameSource> FolderAssets::open_video(const model::Asset& asset) const {
    const auto path = resolve_path(asset);
    if (!path) return nullptr;
    // The opener gets a copy holding the resolved path, leaving the caller's asset as it was.
    model::Asset resolved = asset;
    resolved.path = path->string();
    auto source = open_(resolved);
    if (!source) return nullptr;
    const auto size = source->size();
    // The area is computed in 64 bits, since 65536 × 65536 is already 2^32. The separate side
    // limit still catches a long, thin video of small area.
    if (size.width == 0 || size.height == 0 || size.width > limits_.max_side || size.height > limits_.max_side ||
        std::uint64_t(size.width) * size.height > limits_.max_frame_pixels) {
        return nullptr;
    }
    return source;
}

}  // namespace render
