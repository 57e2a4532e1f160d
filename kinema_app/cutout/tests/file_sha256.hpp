#pragma once
// The SHA-256 of a file or of bytes, computed here so a test can give the digest it expects.

#include <sodium.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include "cutout/sha256.hpp"
#include "file_contents.hpp"

namespace cutout {

inline Sha256 sha256_of(std::span<const std::uint8_t> bytes) {
    Sha256 digest{};
    crypto_hash_sha256(digest.data(), bytes.data(), bytes.size());
    return digest;
}

inline Sha256 sha256_of_file(const std::filesystem::path& path) {
    return sha256_of(platform::testing::read_file(path));
}

}  // namespace cutout
