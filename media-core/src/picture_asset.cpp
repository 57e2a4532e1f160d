#include "media-core/picture_asset.hpp"

#include <algorithm>

#include "pictures/load_picture.hpp"
#include "pictures/picture_to_rgb.hpp"
#include "pictures/sniff.hpp"
#include "platform/regular_file.hpp"

namespace media_core {

namespace {

// The default limits with every side held to what the compositor takes, so that a larger
// picture is refused before its pixels are allocated.
constexpr pictures::PictureLimits layer_picture_limits() {
    pictures::PictureLimits limits = pictures::default_picture_limits;
    limits.max_width = std::min<std::uint32_t>(limits.max_width, 16384);
    limits.max_height = std::min<std::uint32_t>(limits.max_height, 16384);
    return limits;
}

}  // namespace

std::optional<model::scene::Pixels> picture_from_bytes(std::span<const std::uint8_t> bytes) {
    const pictures::PictureFormat format = pictures::sniff_picture_format(bytes);
    if (format == pictures::PictureFormat::None) return std::nullopt;
    constexpr pictures::PictureLimits limits = layer_picture_limits();
    auto loaded = pictures::load_picture(bytes, format, limits);
    if (!loaded) return std::nullopt;
    auto rgb = pictures::picture_to_rgb(std::move(loaded->picture), loaded->meta, limits);
    if (!rgb) return std::nullopt;
    auto frame = model::scene::picture_to_frame(*rgb);
    if (!frame) return std::nullopt;
    return std::move(*frame);
}

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path, std::uint64_t limit) {
    // A file whose size changed while it was read is refused, not cut or read on.
    auto bytes = platform::read_regular_file(path, limit, platform::SizeChange::Refuse);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

}  // namespace media_core
