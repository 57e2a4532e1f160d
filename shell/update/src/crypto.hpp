#pragma once
// The libsodium pieces the update check uses: strict standard base64 and strict Ed25519.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace shell::update {

// Standard base64 ("+" and "/", "=" padding required, unused bits zero, nothing else in the
// text); none when the text is not that.
std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text);

// Whether 32 bytes are the canonical encoding of a curve point that is not of small order.
bool is_valid_public_key(const std::array<std::uint8_t, 32>& key);

// Whether `signature` signs `context` followed by `message` under `key`, refusing a
// non-canonical scalar, a small-order R and a small-order key.
bool verify_signature(std::span<const std::uint8_t, 64> signature, std::span<const std::uint8_t> context,
                      std::span<const std::uint8_t> message, const std::array<std::uint8_t, 32>& key);

}  // namespace shell::update
