#include "cutout/sha256.hpp"

#include "platform/hex.hpp"

namespace cutout {

std::optional<Sha256> sha256_from_hex(std::string_view hex) {
    Sha256 digest{};
    if (hex.size() != 2 * digest.size()) return std::nullopt;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const int high = platform::hex_digit(hex[2 * i]);
        const int low = platform::hex_digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        digest[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return digest;
}

}  // namespace cutout
