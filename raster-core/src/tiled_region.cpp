/*
 * Moves float pixels between rectangles and the tiles of an image, and measures how far the tiles
 * reach. Reads start from the fill and copy in the overlap with each stored tile. Writes go tile
 * by tile: write_region merges the new pixels into a whole tile of floats, write_tile converts it
 * through make_tile, and a tile that counts as empty is removed rather than stored. Rectangles are
 * half-open, and bounds are gathered in 64 bits and clamped to 32 only at the end.
 */
#include "raster-core/tiled_region.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "allocation_guard.hpp"
#include "platform/parallel_rows.hpp"
#include "sample_convert.hpp"
#include "saturating.hpp"
#include "unguarded.hpp"

namespace raster_core {

namespace {

// Rectangles in 64-bit coordinates, so that a tile's far edge never overflows.
struct Span64 {
    std::int64_t x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    std::int64_t width() const { return x1 - x0; }
};

Span64 tile_span(TileCoord t) {
    const std::int64_t x = std::int64_t(t.x) * kTileSize, y = std::int64_t(t.y) * kTileSize;
    return {x, y, x + kTileSize, y + kTileSize};
}

Span64 intersect(const Span64& a, const Span64& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Within eps = 0.5 / 65535 of the fill, or transparent when the fill is 0 with alpha.
bool empty_samples(const TiledImage& image, std::span<const float> samples) {
    constexpr float kEps = 0.5f / 65535.0f;
    const float fill = round_trip(image.kind(), image.fill());
    const std::size_t c = image.channels();
    if (fill == 0.0f && image.alpha()) {
        // Alpha is the last channel, so the colours of fully transparent pixels are not looked at.
        // The negated test makes a NaN alpha count as content.
        for (std::size_t i = c - 1; i < samples.size(); i += c) {
            if (!(samples[i] <= kEps)) return false;
        }
        return true;
    }
    return std::all_of(samples.begin(), samples.end(), [&](float v) { return std::fabs(v - fill) <= kEps; });
}

// The full tile's samples as floats, or the fill where there is no tile.
std::vector<float> tile_floats(const TiledImage& image, TileCoord at) {
    std::vector<float> out(image.tile_samples(), image.fill());
    if (const std::shared_ptr<Tile> tile = image.tile(at)) pictures::read_samples_f32(*read_tile(*tile), 0, out);
    return out;
}

}  // namespace

// Tiles come row by row, left to right. The right shift floors negative coordinates and the far
// edges are exclusive: x0 = -1 and x1 = 257 give columns -1 to 256 >> 8 = 1, three in all. The
// shift by 8 must agree with kTileSize.
std::vector<TileCoord> unguarded::tiles_in_rect(const PixelRect& rect) {
    std::vector<TileCoord> out;
    if (rect.empty()) return out;
    const std::int32_t tx0 = rect.x0 >> 8, ty0 = rect.y0 >> 8;
    const std::int32_t tx1 = (rect.x1 - 1) >> 8, ty1 = (rect.y1 - 1) >> 8;
    out.reserve(checked_pixels(std::size_t(std::int64_t(tx1) - tx0 + 1), std::size_t(std::int64_t(ty1) - ty0 + 1)));
    for (std::int32_t ty = ty0; ty <= ty1; ++ty) {
        for (std::int32_t tx = tx0; tx <= tx1; ++tx) out.push_back({tx, ty});
    }
    return out;
}

pictures::FloatImage unguarded::read_region(const TiledImage& image, const PixelRect& rect) {
    const std::size_t c = image.channels();
    pictures::FloatImage out = pictures::new_float_image(rect.width(), rect.height(), c, image.fill());
    const Span64 want{rect.x0, rect.y0, rect.x1, rect.y1};
    for (const TileCoord at : unguarded::tiles_in_rect(rect)) {
        const std::shared_ptr<Tile> tile = image.tile(at);
        if (!tile) continue;
        const Span64 t = tile_span(at);
        const Span64 part = intersect(t, want);
        if (part.empty()) continue;
        // Held for all the rows below, so an eviction in between cannot free the samples.
        const std::shared_ptr<const pictures::SampleBuffer> samples = read_tile(*tile);
        const auto run = std::size_t(part.width()) * c;
        for (std::int64_t y = part.y0; y < part.y1; ++y) {
            // Index of the first wanted sample in the tile: with a side of 256, four channels, row
            // 2 and column 3, it is (2 * 256 + 3) * 4 = 2060.
            const auto from = std::uint64_t(((y - t.y0) * kTileSize + (part.x0 - t.x0)) * std::int64_t(c));
            float* to = out.pixel(std::size_t(part.x0 - want.x0), std::size_t(y - want.y0));
            pictures::read_samples_f32(*samples, from, {to, run});
        }
    }
    return out;
}

tl::expected<std::vector<TileCoord>, RasterError> tiles_in_rect(const PixelRect& rect) {
    return guard_allocation([&] { return unguarded::tiles_in_rect(rect); });
}

tl::expected<pictures::FloatImage, RasterError> read_region(const TiledImage& image, const PixelRect& rect) {
    return guard_allocation([&] { return unguarded::read_region(image, rect); });
}

// A null pointer is a success and means that the samples count as empty, so no tile is needed. The
// samples must cover the whole tile.
tl::expected<std::shared_ptr<Tile>, RasterError> make_tile(const TiledImage& image, std::span<const float> samples) {
    if (samples.size() != image.tile_samples()) {
        return tl::make_unexpected(RasterError{RasterError::TileSize{image.tile_samples(), samples.size()}});
    }
    if (empty_samples(image, samples)) return nullptr;
    auto buffer = pictures::alloc_sample_buffer(image.kind(), samples.size(), UINT64_MAX);
    if (!buffer) return tl::make_unexpected(RasterError{RasterError::Picture{buffer.error()}});
    std::visit(
        [&](auto& out) {
            using T = std::decay_t<decltype(out[0])>;
            std::transform(samples.begin(), samples.end(), out.begin(), [](float v) { return from_float<T>(v); });
        },
        buffer->samples);
    return admit_tile(image.store(), std::move(*buffer));
}

// The image changes only after make_tile succeeds, so a failure leaves the old tile in place.
tl::expected<void, RasterError> write_tile(TiledImage& image, TileCoord at, std::span<const float> samples) {
    auto tile = make_tile(image, samples);
    if (!tile) return tl::make_unexpected(tile.error());
    if (*tile) {
        image.put_tile(at, std::move(*tile));
    } else {
        image.remove_tile(at);
    }
    return {};
}

// Stops at the first tile that fails; tiles written before it keep the new pixels.
tl::expected<void, RasterError> write_region(TiledImage& image, std::int32_t x, std::int32_t y,
                                             const pictures::FloatImage& source) {
    const std::size_t c = image.channels();
    if (source.channels != c) return tl::make_unexpected(RasterError{RasterError::Channels{source.channels, c}});
    // The size is capped before the sum and the sum clamped after, so neither step overflows: x =
    // 2147483637 with a width of 100 ends at 2147483647, and only 10 columns are written.
    const PixelRect rect{x, y,
                         clamp_i32(std::int64_t(x) + std::int64_t(std::min<std::size_t>(source.width, INT32_MAX))),
                         clamp_i32(std::int64_t(y) + std::int64_t(std::min<std::size_t>(source.height, INT32_MAX)))};
    const Span64 want{rect.x0, rect.y0, rect.x1, rect.y1};
    for (const TileCoord at : unguarded::tiles_in_rect(rect)) {
        const Span64 t = tile_span(at);
        const Span64 part = intersect(t, want);
        const bool covered = part.x0 == t.x0 && part.y0 == t.y0 && part.x1 == t.x1 && part.y1 == t.y1;
        // A fully covered tile needs no old samples, which saves a possible read from the scratch
        // file; the zeros are all overwritten.
        std::vector<float> buffer = covered ? std::vector<float>(image.tile_samples(), 0.0f) : tile_floats(image, at);
        const auto run = std::size_t(part.width()) * c;
        for (std::int64_t row = part.y0; row < part.y1; ++row) {
            const float* from = source.pixel(std::size_t(part.x0 - x), std::size_t(row - y));
            std::copy(from, from + run,
                      buffer.begin() + ((row - t.y0) * kTileSize + (part.x0 - t.x0)) * std::int64_t(c));
        }
        if (auto written = write_tile(image, at, buffer); !written) return written;
    }
    return {};
}

// Content means alpha above 0, or without alpha a colour differing from the fill by more than
// 1e-6. An image without content gives a default rectangle.
PixelRect content_bounds(const TiledImage& image) {
    const std::size_t c = image.channels();
    const std::size_t colours = color_channels(image.mode());
    const float fill = image.fill();
    const auto non_empty = [&](const float* p) {
        if (image.alpha()) return p[c - 1] > 0;
        for (std::size_t k = 0; k < colours; ++k) {
            if (std::fabs(p[k] - fill) > 1e-6f) return true;
        }
        return false;
    };
    // Each tile's bounds in canvas pixels, found on every core.
    const std::vector<std::pair<TileCoord, std::shared_ptr<Tile>>> tiles(image.tiles().begin(), image.tiles().end());
    std::vector<std::optional<Span64>> found(tiles.size());
    platform::parallel_rows(tiles.size(), [&](std::size_t first, std::size_t last) {
        std::vector<float> row(std::size_t(kTileSize) * c);
        for (std::size_t i = first; i < last; ++i) {
            const std::shared_ptr<const pictures::SampleBuffer> samples = read_tile(*tiles[i].second);
            // Inclusive bounds that start inverted, so the first hit sets all four and a negative
            // x1 means that nothing was found.
            Span64 in{kTileSize, kTileSize, -1, -1};
            for (std::int64_t y = 0; y < kTileSize; ++y) {
                pictures::read_samples_f32(*samples, std::uint64_t(y) * row.size(), row);
                for (std::int64_t px = 0; px < kTileSize; ++px) {
                    if (!non_empty(row.data() + px * std::int64_t(c))) continue;
                    in = {std::min(in.x0, px), std::min(in.y0, y), std::max(in.x1, px), std::max(in.y1, y)};
                }
            }
            if (in.x1 < 0) continue;
            const Span64 t = tile_span(tiles[i].first);
            // The + 1 turns inclusive into exclusive edges: with a side of 256, a single pixel at
            // (3, 5) in tile (1, 0) gives x from 259 to 260 and y from 5 to 6.
            found[i] = Span64{t.x0 + in.x0, t.y0 + in.y0, t.x0 + in.x1 + 1, t.y0 + in.y1 + 1};
        }
    });
    std::optional<Span64> bounds;
    for (const std::optional<Span64>& f : found) {
        if (!f) continue;
        bounds = bounds ? Span64{std::min(bounds->x0, f->x0), std::min(bounds->y0, f->y0), std::max(bounds->x1, f->x1),
                                 std::max(bounds->y1, f->y1)}
                        : *f;
    }
    if (!bounds) return {};
    return {clamp_i32(bounds->x0), clamp_i32(bounds->y0), clamp_i32(bounds->x1), clamp_i32(bounds->y1)};
}

// Covers whole tiles without reading samples, so it loads nothing from the scratch file and may be
// larger than content_bounds.
PixelRect tile_bounds(const TiledImage& image) {
    std::optional<Span64> bounds;
    for (const auto& entry : image.tiles()) {
        const Span64 t = tile_span(entry.first);
        bounds = bounds ? Span64{std::min(bounds->x0, t.x0), std::min(bounds->y0, t.y0), std::max(bounds->x1, t.x1),
                                 std::max(bounds->y1, t.y1)}
                        : t;
    }
    if (!bounds) return {};
    return {clamp_i32(bounds->x0), clamp_i32(bounds->y0), clamp_i32(bounds->x1), clamp_i32(bounds->y1)};
}

}  // namespace raster_core
