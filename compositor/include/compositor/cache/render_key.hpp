#pragma once
// The 32-byte key of a render-cache entry: a BLAKE3 digest of what was drawn.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace compositor::cache {

using RenderKey = std::array<std::uint8_t, 32>;

// Keys are uniform digests already: their first eight bytes serve as the hash.
struct RenderKeyHash {
    std::size_t operator()(const RenderKey& key) const {
        std::uint64_t h = 0;
        std::memcpy(&h, key.data(), sizeof h);
        return static_cast<std::size_t>(h);
    }
};

}  // namespace compositor::cache
