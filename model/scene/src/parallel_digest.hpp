#pragma once
// The BLAKE3 digest of a short head followed by a long body, the body's chunks hashed on
// the worker pool. BLAKE3 is a tree of 1024-byte chunks, so hashing aligned groups of
// chunks apart and joining their chaining values gives the very digest the serial hasher
// gives.

#include <cstdint>
#include <span>

#include "platform/blake3.hpp"

namespace model::scene {

// The head is at most one chunk (1024 bytes) long.
platform::Blake3Digest parallel_blake3(std::span<const std::uint8_t> head, std::span<const std::uint8_t> body);

}  // namespace model::scene
