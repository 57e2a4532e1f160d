#pragma once
// Pictures of picture layers: a file's bytes sniffed, decoded with every side within the
// compositor's limit from the start, CMYK and Lab pictures turned into RGB, and the result
// converted to the compositor's working form. Every failure is the absence of a picture.
// Holds no state: any thread may load.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "model/scene/frame_conversion.hpp"

namespace media_core {

// The largest picture file read whole.
inline constexpr std::uint64_t kMaxPictureFileBytes = std::uint64_t{1} << 30;

std::optional<model::scene::Pixels> picture_from_bytes(std::span<const std::uint8_t> bytes);

// The whole of a regular file no larger than `limit`, checked before anything is read.
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path, std::uint64_t limit);

}  // namespace media_core
