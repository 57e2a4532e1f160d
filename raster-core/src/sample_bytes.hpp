#pragma once
// Tile samples seen as their bytes, in the machine's (little-endian) order: the form in
// which the scratch file keeps them.

#include <cstdint>
#include <span>

#include "pictures/sample_buffer.hpp"

namespace raster_core {

std::span<const char> sample_bytes(const pictures::SampleBuffer& samples);
std::span<char> sample_bytes(pictures::SampleBuffer& samples);

pictures::SampleBuffer zero_samples(pictures::SampleKind kind, std::uint64_t count);

}  // namespace raster_core
