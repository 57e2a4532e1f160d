/*
 * Parses a SHA-256 digest from hex text, giving nothing when platform::read_hex refuses it.
 */
#include "cutout/sha256.hpp"

#include "platform/hex.hpp"

namespace cutout {

std::optional<Sha256> sha256_from_hex(std::string_view hex) {
    Sha256 digest{};
    if (!platform::read_hex(hex, digest)) return std::nullopt;
    return digest;
}

}  // namespace cutout
