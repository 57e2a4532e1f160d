#pragma once
// Tile samples as little-endian bytes, the form in which the scratch file keeps them.

#include <cstdint>
#include <span>
#include <vector>

#include "pictures/sample_buffer.hpp"

namespace raster {

std::vector<char> sample_bytes(const pictures::SampleBuffer& samples);

// `count` samples of `kind` from exactly count × bytes per sample bytes.
pictures::SampleBuffer samples_from_bytes(pictures::SampleKind kind, std::uint64_t count,
                                          std::span<const char> bytes);

pictures::SampleBuffer zero_samples(pictures::SampleKind kind, std::uint64_t count);

}  // namespace raster
