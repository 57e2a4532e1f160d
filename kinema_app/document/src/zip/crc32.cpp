#include "zip/crc32.hpp"

#include <zlib.h>

#include <algorithm>
#include <vector>

#include "platform/parallel_rows.hpp"

namespace document::zip {

namespace {

// Longer spans are cut into pieces of this length, whose CRCs are computed side by side on
// the worker pool and then combined.
constexpr std::size_t kPiece = std::size_t{1} << 20;

std::uint32_t crc_of(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    return std::uint32_t(::crc32_z(crc, bytes.data(), bytes.size()));
}

}  // namespace

std::uint32_t crc32_update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    if (bytes.size() <= 2 * kPiece) return crc_of(crc, bytes);
    const std::size_t pieces = (bytes.size() + kPiece - 1) / kPiece;
    const auto piece = [&](std::size_t i) {
        return bytes.subspan(i * kPiece, std::min(kPiece, bytes.size() - i * kPiece));
    };
    std::vector<std::uint32_t> crcs(pieces);
    platform::parallel_rows(pieces, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) crcs[i] = crc_of(0, piece(i));
    });
    for (std::size_t i = 0; i < pieces; ++i) {
        crc = std::uint32_t(::crc32_combine(crc, crcs[i], z_off_t(piece(i).size())));
    }
    return crc;
}

}  // namespace document::zip
