#pragma once
// The CRC-32 of the ZIP format (the one of zlib and PNG), computed piece by piece; a long
// piece is shared out over the worker pool.

#include <cstdint>
#include <span>

namespace document::zip {

// `crc` carried on over `bytes`; start from 0.
std::uint32_t crc32_update(std::uint32_t crc, std::span<const std::uint8_t> bytes);

}  // namespace document::zip
