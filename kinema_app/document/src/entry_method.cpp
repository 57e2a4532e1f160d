/*
 * Decides whether a chunk is stored as it is or compressed with Zstd, from its kind and length.
 */
#include "document/entry_method.hpp"

#include <algorithm>
#include <array>

namespace document {

namespace {

constexpr std::uint64_t kSmallestCompressed = 256;

constexpr std::array<std::string_view, 20> kCompressedKinds = {
    "png", "jpg",  "jpeg", "gif", "webp", "avif", "heic", "mp3", "m4a",  "aac",
    "ogg", "opus", "flac", "mp4", "mov",  "zip",  "zst",  "lz4", "woff", "woff2",
};

}  // namespace

EntryMethod chunk_method(std::string_view kind, std::uint64_t length) {
    // The comparison is exact, so kinds must come in lower case and without a dot. A "png" is
    // Stored at any length; a "txt" is Stored at 255 and Zstd from 256.
    const bool compressed = std::find(kCompressedKinds.begin(), kCompressedKinds.end(), kind) != kCompressedKinds.end();
    return compressed || length < kSmallestCompressed ? EntryMethod::Stored : EntryMethod::Zstd;
}

}  // namespace document
