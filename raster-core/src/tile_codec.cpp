/*
 * Packs a sample buffer into a bare LZ4 block and back; the block stores neither kind nor count,
 * so the caller must keep both.
 */
#include "tile_codec.hpp"

#include <lz4.h>

#include "sample_bytes.hpp"

namespace raster_core {

std::optional<std::vector<char>> compress_samples(const pictures::SampleBuffer& samples) {
    const std::span<const char> bytes = sample_bytes(samples);
    if (bytes.size() > LZ4_MAX_INPUT_SIZE) return std::nullopt;
    const int size = static_cast<int>(bytes.size());
    // Sized for the worst case, since incompressible samples can grow; the resize below cuts it to
    // the bytes used.
    std::vector<char> block(static_cast<std::size_t>(LZ4_compressBound(size)));
    const int n = LZ4_compress_default(bytes.data(), block.data(), size, static_cast<int>(block.size()));
    if (n <= 0) return std::nullopt;
    block.resize(static_cast<std::size_t>(n));
    return block;
}

std::optional<pictures::SampleBuffer> decompress_samples(std::span<const char> block, pictures::SampleKind kind,
                                                         std::uint64_t count) {
    // Dividing the limit avoids overflow in count times sample size, and the block must fit LZ4's
    // int lengths.
    if (count > LZ4_MAX_INPUT_SIZE / pictures::bytes_per_sample(kind) || block.size() > INT32_MAX) return std::nullopt;
    pictures::SampleBuffer out = zero_samples(kind, count);
    const std::span<char> raw = sample_bytes(out);
    const int n =
        LZ4_decompress_safe(block.data(), raw.data(), static_cast<int>(block.size()), static_cast<int>(raw.size()));
    if (n < 0 || static_cast<std::size_t>(n) != raw.size()) return std::nullopt;
    return out;
}

}  // namespace raster_core
