/*
 * Decodes chosen channels of one layer record and writes them, interleaved as floats, into a tiled
 * picture. It sets up a row reader for each channel that has data, then goes down the rectangle in
 * bands, filling them from the readers and from fallback values before handing them to the
 * picture. The readers move forward one row at a time, so rows must be taken in order.
 */
#include "psd/channel_decode.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "band_decode.hpp"
#include "pictures/psd/channel_rows.hpp"
#include "pictures/psd/try.hpp"
#include "raster-core/tiled_region.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

struct Plane {
    float fallback = 0;
    std::optional<ChannelRows> rows;
    std::uint64_t width = 0;  // the channel's own size
    std::uint64_t height = 0;
};

// The channel's rectangle: the mask's for −2 and −3 (when present), else the layer's.
std::optional<CanvasRect> channel_rect(const LayerRecord& rec, std::int16_t id) {
    if (id == -2) {
        if (!rec.mask.present) return std::nullopt;
        return CanvasRect{rec.mask.left, rec.mask.top, rec.mask.right, rec.mask.bottom};
    }
    if (id == -3) {
        if (!rec.mask.real_present) return std::nullopt;
        return CanvasRect{rec.mask.real_left, rec.mask.real_top, rec.mask.real_right, rec.mask.real_bottom};
    }
    return CanvasRect{rec.left, rec.top, rec.right, rec.bottom};
}

}  // namespace

// The i-th request fills the i-th float of each pixel, and record must be a valid index into the
// file's layers. An empty rectangle, or channels without data, leave the picture as it was.
Result<void> decode_layer_channels(const PsdFile& psd, std::size_t record, std::span<const ChannelRequest> channels,
                                   const CanvasRect& rect, raster_core::TiledImage& picture) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return {};
    // Widened before subtracting, since two extreme edges may lie further apart than 32 bits can
    // hold.
    const std::uint64_t w = std::uint64_t(std::int64_t(rect.right) - rect.left);
    const std::uint64_t h = std::uint64_t(std::int64_t(rect.bottom) - rect.top);
    // A depth of 1 would give 0 bytes, hence the floor of 1; a depth of 16 gives 2.
    const std::uint32_t bytes = std::max<std::uint32_t>(psd.depth / 8, 1);
    const std::size_t stride = picture.channels();
    PSD_CHECK(check_picture_size(w, h, std::uint64_t(stride) * bytes, psd.limits));
    if (channels.size() != stride) return damaged("the channels do not match the picture");

    const LayerRecord& rec = psd.layers[record];
    std::vector<Plane> planes(channels.size());
    bool any_data = false;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Plane& plane = planes[i];
        plane.fallback = channels[i].fallback;
        const auto it = std::find_if(rec.channels.begin(), rec.channels.end(),
                                     [&](const LayerChannel& c) { return c.id == channels[i].id; });
        const auto own = channel_rect(rec, channels[i].id);
        // Fewer than two bytes cannot hold the compression code; such a channel, like a missing or
        // empty one, shows its fallback.
        if (it == rec.channels.end() || !own || own->right <= own->left || own->bottom <= own->top ||
            it->data.size() < 2) {
            continue;
        }
        plane.width = std::uint64_t(std::int64_t(own->right) - own->left);
        plane.height = std::uint64_t(std::int64_t(own->bottom) - own->top);
        PSD_CHECK(check_picture_size(plane.width, plane.height, bytes, psd.limits));
        const std::uint16_t code = std::uint16_t(it->data[0] << 8 | it->data[1]);
        PSD_TRY(rows, ChannelRows::make(code, it->data.subspan(2), plane.width, plane.height, bytes, psd.is_psb));
        // Only the rows inside the layer are read.
        const std::uint64_t table = code == std::uint16_t(Compression::Rle) ? plane.height * (psd.is_psb ? 4 : 2) : 0;
        // The table of row lengths is not packed pixels and is left out of the size: for 100 RLE
        // rows it takes 200 bytes in a PSD and 400 in a PSB.
        PSD_CHECK(check_packed_size(code, it->data.size() - 2 - table, std::min(plane.height, h), rows.row_bytes()));
        plane.rows.emplace(std::move(rows));
        any_data = true;
    }
    if (!any_data) return {};

    std::uint64_t widest = 0;
    for (const Plane& p : planes) widest = std::max(widest, p.rows ? p.rows->row_bytes() : 0);
    std::vector<std::uint8_t> row(widest);
    pictures::FloatImage band;
    band.width = w;
    band.channels = stride;
    // A band is at most one tile row tall, fewer rows when the layer is very wide.
    const std::uint64_t most_rows = std::max<std::uint64_t>(1, kBandBytes / (w * stride * sizeof(float)));
    std::uint64_t y = 0;  // rows of the rectangle done
    while (y < h) {
        const std::int64_t top = std::int64_t(rect.top) + std::int64_t(y);
        // Rounds down to a tile edge, also for negative rows, and steps to the next one; the mask
        // needs a tile size that is a power of two. With 256-row tiles, top -10 would give 0.
        const std::int64_t next_tile = (top & ~std::int64_t(raster_core::kTileSize - 1)) + raster_core::kTileSize;
        // For 10000 pixels of 4 channels the memory limit alone would allow 419 rows.
        const std::uint64_t band_rows =
            std::min(most_rows, std::uint64_t(std::min<std::int64_t>(next_tile, rect.bottom) - top));
        band.height = band_rows;
        band.samples.resize(w * band_rows * stride);
        for (std::uint64_t r = 0; r < band_rows; ++r, ++y) {
            float* out = band.samples.data() + r * w * stride;
            for (std::size_t c = 0; c < planes.size(); ++c) {
                Plane& p = planes[c];
                std::uint64_t done = 0;
                if (p.rows && y < p.height) {
                    // The reader gives its next row, so it is called once for each y and not at
                    // all below the channel's own height.
                    PSD_CHECK(p.rows->next_row(row));
                    done = std::min(p.width, w);
                    convert_row(row.data(), done, bytes, out + c, stride);
                }
                // Pads a channel narrower than the rectangle, and fills the whole row when nothing
                // was read.
                for (std::uint64_t x = done; x < w; ++x) out[x * stride + c] = p.fallback;
            }
        }
        if (auto written = raster_core::write_region(picture, rect.left, std::int32_t(top), band); !written) {
            return from_raster(written.error());
        }
    }
    return {};
}

}  // namespace psd
