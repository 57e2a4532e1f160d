/*
 * Checks Ed25519 public keys and detached signatures with libsodium, starting the library before
 * its first use.
 */
#include "crypto.hpp"

#include <sodium.h>

#include <vector>

#include "shell/panic.hpp"

namespace shell::update {

namespace {

// The static runs sodium_init once, even with several threads arriving together. Its result is 1
// when the library was already started, so only a negative value panics.
void start_sodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) panic("libsodium could not start");
}

}  // namespace

bool is_valid_public_key(const std::array<std::uint8_t, 32>& key) {
    start_sodium();
    return crypto_core_ed25519_is_valid_point(key.data()) == 1;
}

bool verify_signature(std::span<const std::uint8_t, 64> signature, std::span<const std::uint8_t> context,
                      std::span<const std::uint8_t> message, const std::array<std::uint8_t, 32>& key) {
    start_sodium();
    // The detached check takes one contiguous message, so the two parts are joined with no
    // separator; the signer must have signed exactly these bytes in this order.
    std::vector<std::uint8_t> signed_bytes(context.begin(), context.end());
    signed_bytes.insert(signed_bytes.end(), message.begin(), message.end());
    return crypto_sign_verify_detached(signature.data(), signed_bytes.data(), signed_bytes.size(), key.data()) == 0;
}

}  // namespace shell::update
