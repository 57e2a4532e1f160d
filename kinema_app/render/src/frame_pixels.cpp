/*
 * Wraps a float image as shared, read-only pixels whose id is a hash of its shape and samples.
 */
#include "render/frame_pixels.hpp"

#include <array>
#include <cstring>
#include <memory>

#include "platform/blake3.hpp"

namespace render {

std::optional<Pixels> pixels_from_buffer(FloatImage buffer) {
    if (buffer.width == 0 || buffer.height == 0 || buffer.channels == 0) return std::nullopt;
    if (buffer.width > kMaxPictureSide || buffer.height > kMaxPictureSide) return std::nullopt;
    if (buffer.samples.size() < buffer.width * buffer.height * buffer.channels) return std::nullopt;

    platform::Blake3Hasher hasher;
    // The shape is hashed first, so that the same samples laid out as 2 × 8 and as 4 × 4 get
    // different ids.
    const std::array<std::uint64_t, 3> header{buffer.width, buffer.height, buffer.channels};
    hasher.update(std::span(reinterpret_cast<const std::uint8_t*>(header.data()), sizeof header));
    hasher.update(
        std::span(reinterpret_cast<const std::uint8_t*>(buffer.samples.data()), buffer.samples.size() * sizeof(float)));
    Pixels out;
    out.id = hasher.finalize();
    // Moved only now, because the hash above reads the samples.
    out.buffer = std::make_shared<const FloatImage>(std::move(buffer));
    return out;
}

}  // namespace render
