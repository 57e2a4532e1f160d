#pragma once
// The BLAKE3 digest of a short head followed by a long body, the body's chunks hashed on
// the worker pool. BLAKE3 is a tree of 1024-byte chunks, so hashing chunks apart and
// joining their chaining values gives the very digest the serial hasher gives.

#include <cstdint>
#include <functional>
#include <span>

#include "platform/blake3.hpp"

namespace model::scene {

// Writes rows [first, last) of a body.
using BodyRows = std::function<void(std::size_t first, std::size_t last)>;

// The head is at most one chunk (1024 bytes) long; the body is rows of `row_bytes`. With
// `write`, each range of rows is written on the pool and hashed straight after, while it
// is still in cache; without, the body is read as it is.
platform::Blake3Digest parallel_blake3(std::span<const std::uint8_t> head, std::span<const std::uint8_t> body,
                                       std::size_t row_bytes, const BodyRows& write);

}  // namespace model::scene
