#pragma once
// The libsodium pieces the update check uses: strict Ed25519 (its strict base64 is the
// platform's decode_base64).

#include <array>
#include <cstdint>
#include <span>

namespace shell::update {

// Whether 32 bytes are the canonical encoding of a curve point that is not of small order.
bool is_valid_public_key(const std::array<std::uint8_t, 32>& key);

// Whether `signature` signs `context` followed by `message` under `key`, refusing a
// non-canonical scalar, a small-order R and a small-order key.
bool verify_signature(std::span<const std::uint8_t, 64> signature, std::span<const std::uint8_t> context,
                      std::span<const std::uint8_t> message, const std::array<std::uint8_t, 32>& key);

}  // namespace shell::update
