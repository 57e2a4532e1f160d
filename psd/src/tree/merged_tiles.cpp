/*
 * Decodes a PSD's merged image into a tiled picture band by band, so that no full-size float copy
 * is needed. Sizes are checked first, then one row reader is opened per plane, and each band takes
 * its next rows from every reader before it goes to the tiles. The readers only move forward, so
 * bands must run from top to bottom.
 */
#include "psd/merged_tiles.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "band_decode.hpp"
#include "pictures/psd/channel_rows.hpp"
#include "pictures/psd/merged_image.hpp"
#include "pictures/psd/try.hpp"
#include "raster-core/tiled_region.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// A row's packed length from the RLE table, big endian, four bytes in a PSB and two in a PSD: the
// bytes 1 and 44 give 300. The caller makes sure that the table reaches this row.
std::uint64_t row_count(Bytes table, std::uint64_t row, bool wide) {
    const std::uint8_t* p = table.data() + row * (wide ? 4 : 2);
    return wide ? std::uint64_t(p[0]) << 24 | std::uint64_t(p[1]) << 16 | std::uint64_t(p[2]) << 8 | p[3]
                : std::uint64_t(p[0]) << 8 | p[1];
}

// A row reader for each of the `stride` planes, which follow one another in `data`, so
// that every plane can give its rows of one band in turn.
Result<std::vector<ChannelRows>> plane_readers(const PsdFile& psd, std::uint16_t code, Bytes data,
                                               std::uint64_t table_bytes, std::uint32_t stride, std::uint32_t bps,
                                               std::vector<std::uint8_t>& row) {
    const std::uint64_t width = psd.width, height = psd.height;
    const std::uint64_t n = width * bps;
    const std::uint64_t entry = psd.is_psb ? 4 : 2;
    std::vector<ChannelRows> planes;
    planes.reserve(stride);
    // Packed rows start behind the table of all the file's channels, including those that are not
    // decoded here.
    std::uint64_t rle_start = table_bytes;
    for (std::uint32_t k = 0; k < stride; ++k) {
        if (code == std::uint16_t(Compression::Raw)) {
            // Dividing instead of multiplying tests whether k * height * n would wrap; n and k are
            // known to be non-zero by then.
            if (k != 0 && n != 0 && height > kMax / n / k) return damaged("channel too large");
            // Raw planes lie whole, one after another: with 10 rows of 100 bytes, plane 2 starts
            // at byte 2000.
            const std::uint64_t start = k * height * n;
            if (start > data.size()) return damaged("short merged image");
            PSD_TRY(rows, ChannelRows::make(code, data.subspan(start), width, height, bps, psd.is_psb));
            planes.push_back(std::move(rows));
        } else if (code == std::uint16_t(Compression::Rle)) {
            // Tested for every plane, because the offset grows by lengths read from the file.
            if (rle_start > data.size()) return damaged("short merged image");
            // Stays inside the data: the caller has checked the table for psd.channels planes, and
            // stride is never more than that.
            const Bytes table = data.subspan(k * height * entry, height * entry);
            planes.push_back(ChannelRows::rle_rows(data, rle_start, table, psd.is_psb, width, height, bps));
            // The sum of this plane's row lengths leads to the first row of the next plane.
            for (std::uint64_t y = 0; y < height; ++y) rle_start += row_count(table, y, psd.is_psb);
        } else {
            // Zip keeps every plane in one stream: each reader inflates it from its start
            // and passes over the planes before its own.
            PSD_TRY(rows, ChannelRows::make(code, data, width, height * stride, bps, psd.is_psb));
            for (std::uint64_t y = 0; y < k * height; ++y) PSD_CHECK(rows.next_row(row));
            planes.push_back(std::move(rows));
        }
    }
    return planes;
}

}  // namespace

Result<void> decode_merged_tiles(const PsdFile& psd, raster_core::TiledImage& picture) {
    const ModeModel m = mode_model(psd.color_mode);
    if (psd.channels < m.channels) return damaged("the merged image lacks colour channels");
    // One channel more than the colours is taken as alpha only if the file says so or has no
    // layers; otherwise it is left unread.
    const bool alpha = psd.channels > m.channels && (psd.merged_alpha || psd.layers.empty());
    const std::uint32_t stride = m.channels + (alpha ? 1 : 0);
    const std::size_t out_stride = picture.channels();
    if (!picture.alpha() || out_stride != m.channels + 1) return damaged("the channels do not match the picture");
    const std::uint64_t width = psd.width, height = psd.height;
    // A depth below 8 divides to 0, so it is raised to one byte.
    const std::uint32_t bps = std::max<std::uint32_t>(psd.depth / 8, 1);
    PSD_CHECK(check_picture_size(width, height, std::uint64_t(stride) * bps, psd.limits));
    if (psd.image_data.size() < 2) return damaged("the merged image is missing");
    const std::uint16_t code = std::uint16_t(psd.image_data[0] << 8 | psd.image_data[1]);
    const Bytes data = psd.image_data.subspan(2);
    const std::uint64_t n = width * bps;
    const std::uint64_t table_bytes = std::uint64_t(psd.channels) * height * (psd.is_psb ? 4 : 2);
    // Must come before the subtraction below, which would wrap for data shorter than the table.
    if (code == std::uint16_t(Compression::Rle) && data.size() < table_bytes) return damaged("short RLE table");
    const std::uint64_t packed = code == std::uint16_t(Compression::Rle) ? data.size() - table_bytes : data.size();
    PSD_CHECK(check_packed_size(code, packed, height * stride, n));
    // Also keeps a zero width out of the division that sizes the bands.
    if (width == 0 || height == 0) return {};

    std::vector<std::uint8_t> row(n);
    PSD_TRY(planes, plane_readers(psd, code, data, table_bytes, stride, bps, row));
    pictures::FloatImage band;
    band.width = width;
    band.channels = out_stride;
    // At least one row, however wide the picture, or the loop would not advance.
    const std::uint64_t most_rows =
        std::clamp<std::uint64_t>(kBandBytes / (width * out_stride * sizeof(float)), 1, raster_core::kTileSize);
    for (std::uint64_t top = 0; top < height; top += band.height) {
        band.height = std::min(most_rows, height - top);
        band.samples.resize(width * band.height * out_stride);
        if (!alpha) {
            // Without stored alpha every pixel is opaque. Alpha is the last sample of a pixel, so
            // with four channels this sets samples 3, 7, 11 and so on, which the planes below do
            // not touch.
            for (std::uint64_t i = out_stride - 1; i < band.samples.size(); i += out_stride) band.samples[i] = 1;
        }
        // Each reader keeps its place between bands, so a whole plane's share of the band can be
        // read before the next plane's.
        for (std::uint32_t k = 0; k < stride; ++k) {
            for (std::uint64_t r = 0; r < band.height; ++r) {
                PSD_CHECK(planes[k].next_row(row));
                convert_row(row.data(), width, bps, band.samples.data() + r * width * out_stride + k, out_stride);
            }
        }
        if (auto written = raster_core::write_region(picture, 0, std::int32_t(top), band); !written) {
            return from_raster(written.error());
        }
    }
    return {};
}

}  // namespace psd
