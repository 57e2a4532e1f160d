#pragma once
// What the decoders that write a file's planes into a tiled picture band by band share.

#include <cstddef>
#include <cstdint>

#include "pictures/psd/byte_cursor.hpp"
#include "pictures/psd/sample_decode.hpp"
#include "raster-core/raster_error.hpp"

namespace psd {

// The most bytes of floats one band of rows holds.
inline constexpr std::uint64_t kBandBytes = std::uint64_t(64) << 20;

// A failure to write a band, as the file reader's error.
inline tl::unexpected<pictures::PictureError> from_raster(const raster_core::RasterError& e) {
    if (const auto* p = std::get_if<raster_core::RasterError::Picture>(&e.v)) return tl::make_unexpected(p->error);
    if (std::holds_alternative<raster_core::RasterError::ScratchFull>(e.v)) {
        return pictures::psd::too_large_error(pictures::too_large::kMemory);
    }
    return pictures::psd::damaged(e.display());
}

// One file row of `n` samples (big-endian, 1, 2 or 4 bytes) into every `stride`-th float
// of `out`.
inline void convert_row(const std::uint8_t* row, std::uint64_t n, std::uint32_t bytes, float* out, std::size_t stride) {
    if (bytes == 1) {
        for (std::uint64_t x = 0; x < n; ++x) out[x * stride] = float(row[x]) / 255.0f;
    } else if (bytes == 2) {
        for (std::uint64_t x = 0; x < n; ++x) {
            out[x * stride] = float(std::uint32_t(row[2 * x]) << 8 | row[2 * x + 1]) / 65535.0f;
        }
    } else {
        for (std::uint64_t x = 0; x < n; ++x) {
            out[x * stride] = pictures::psd::finite_or_zero(pictures::psd::load_be_f32(row + 4 * x));
        }
    }
}

}  // namespace psd
