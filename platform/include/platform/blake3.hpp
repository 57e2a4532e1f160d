#pragma once
// BLAKE3-256 digests through the official C implementation.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include <blake3.h>

namespace platform {

using Blake3Digest = std::array<std::uint8_t, 32>;

// A digest built from several pieces of input; feeding the pieces one after another
// gives the digest of their concatenation.
class Blake3Hasher {
public:
    Blake3Hasher() { blake3_hasher_init(&state_); }

    void update(std::span<const std::uint8_t> bytes) { blake3_hasher_update(&state_, bytes.data(), bytes.size()); }
    void update(std::string_view text) { blake3_hasher_update(&state_, text.data(), text.size()); }

    // The digest of everything fed so far; the hasher can take more input afterwards.
    Blake3Digest finalize() const {
        Blake3Digest out;
        blake3_hasher_finalize(&state_, out.data(), out.size());
        return out;
    }

private:
    blake3_hasher state_;
};

inline Blake3Digest blake3_digest(std::span<const std::uint8_t> bytes) {
    Blake3Hasher hasher;
    hasher.update(bytes);
    return hasher.finalize();
}

inline Blake3Digest blake3_digest(std::string_view text) {
    Blake3Hasher hasher;
    hasher.update(text);
    return hasher.finalize();
}

}  // namespace platform
