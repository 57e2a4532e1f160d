#pragma once
// Tile samples as one LZ4 block (block format: no frame, no length), the form of a tile
// in the scratch file.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "pictures/sample_buffer.hpp"

namespace raster_core {

// None when the samples are too large for one block.
std::optional<std::vector<char>> compress_samples(const pictures::SampleBuffer& samples);

// None unless the block decodes to exactly count samples of `kind`.
std::optional<pictures::SampleBuffer> decompress_samples(std::span<const char> block, pictures::SampleKind kind,
                                                         std::uint64_t count);

}  // namespace raster_core
