#pragma once
// A SHA-256 digest and its reading from hexadecimal text.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cutout {

using Sha256 = std::array<std::uint8_t, 32>;

// The digest written as 64 hexadecimal digits of either case; none for any other text.
std::optional<Sha256> sha256_from_hex(std::string_view hex);

}  // namespace cutout
