#include "zip/crc32.hpp"

#include <zlib.h>

namespace document::zip {

std::uint32_t crc32_update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    return std::uint32_t(::crc32_z(crc, bytes.data(), bytes.size()));
}

}  // namespace document::zip
