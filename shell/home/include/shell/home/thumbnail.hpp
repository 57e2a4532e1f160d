#pragma once
// The one decoder of the small pictures of the start screen and the learn panel: recent
// documents' previews, sample cards and guide pictures. Pure, for any thread.

#include <cstdint>
#include <memory>
#include <span>

#include "gui/platform/platform.hpp"

namespace shell::home {

inline constexpr std::uint64_t kMostThumbnailInput = std::uint64_t{16} << 20;
inline constexpr std::uint32_t kMostThumbnailDecodedSide = 8192;
inline constexpr std::uint64_t kMostThumbnailDecodedBytes = std::uint64_t{256} << 20;
inline constexpr std::uint32_t kThumbnailSide = 480;

// A picture file of a kind the picture decoder knows by its first bytes, as BGRA pixels
// with its longer side at most `most_side` (shrunk with a box filter that weighs colour
// by alpha, proportions kept, before any conversion to RGB); null for input past
// kMostThumbnailInput, a picture past the decoded limits, bytes that are no readable
// picture, or a `most_side` of 0.
std::shared_ptr<const gui::BgraImage> decode_thumbnail(std::span<const std::uint8_t> bytes,
                                                       std::uint32_t most_side = kThumbnailSide);

}  // namespace shell::home
