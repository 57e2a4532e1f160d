/*
 * Builds canvas-sized tiled pictures from a callback that gives the samples of one tile, and works
 * out such samples for an adjustment layer from the backdrop below it. Tiles are made in parallel
 * batches, then stored one by one in order. The callback runs on several threads at once, so it
 * must not change shared state without a guard.
 */
#include "psd/canvas_tiles.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/parallel_rows.hpp"
#include "raster-core/adjust.hpp"
#include "raster-core/mask_coverage.hpp"
#include "raster-core/tiled_region.hpp"

namespace psd {

namespace {

PsdError raster_failure(const raster_core::RasterError& error) { return PsdError::write(error.display()); }

// Enough tiles to keep every worker busy while holding a few dozen MiB.
constexpr std::size_t kTilesPerBatch = 64;

}  // namespace

raster_core::PixelRect canvas_rect(const raster_core::PsdDocument& document) {
    // Document sizes are unsigned while rectangles are signed, so larger sides are cut to
    // INT32_MAX.
    return raster_core::PixelRect{0, 0, std::int32_t(std::min<std::uint32_t>(document.width, INT32_MAX)),
                                  std::int32_t(std::min<std::uint32_t>(document.height, INT32_MAX))};
}

// Always a full tile, so at the right and bottom edges it may reach past the canvas.
raster_core::PixelRect tile_rect(raster_core::TileCoord at) {
    const std::int32_t x = at.x * raster_core::kTileSize, y = at.y * raster_core::kTileSize;
    return raster_core::PixelRect{x, y, x + raster_core::kTileSize, y + raster_core::kTileSize};
}

PsdResult<raster_core::TiledImage> tiled_picture(const raster_core::PsdDocument& document, pictures::SampleKind kind,
                                                 const TileSamplesAt& samples_at) {
    raster_core::TiledImage picture(document.store, 0, true, document.color_model, kind);
    const auto listed = raster_core::tiles_in_rect(canvas_rect(document));
    if (!listed) return tl::make_unexpected(raster_failure(listed.error()));
    const std::vector<raster_core::TileCoord>& tiles = *listed;
    // One slot per tile of a batch, used again by the next batch, which bounds the finished tiles
    // waiting to be stored.
    std::vector<tl::expected<std::shared_ptr<raster_core::Tile>, raster_core::RasterError>> made(
        std::min(tiles.size(), kTilesPerBatch));
    for (std::size_t begin = 0; begin < tiles.size(); begin += kTilesPerBatch) {
        const std::size_t count = std::min(tiles.size() - begin, kTilesPerBatch);
        // Each worker writes only the slots of its own range; the picture itself is changed after
        // all have finished.
        platform::parallel_rows(count, [&](std::size_t first, std::size_t last) {
            for (std::size_t t = first; t < last; ++t) {
                const TileSamples samples = samples_at(tiles[begin + t]);
                made[t] = samples ? raster_core::make_tile(picture, *samples) : tl::make_unexpected(samples.error());
            }
        });
        for (std::size_t t = 0; t < count; ++t) {
            // Checked in tile order, so the error reported does not depend on which worker failed
            // first.
            if (!made[t]) return tl::make_unexpected(raster_failure(made[t].error()));
            // A null tile is not stored, which leaves its place in the picture unset.
            if (*made[t]) picture.put_tile(tiles[begin + t], std::move(*made[t]));
        }
    }
    return picture;
}

TileSamples adjusted_tile(const raster_core::PsdDocument& document, const raster_core::PsdLayer& layer,
                          const raster_core::content::Adjustment& adjustment, const raster_core::TiledImage& backdrop,
                          raster_core::TileCoord at) {
    const raster_core::PixelRect rect = tile_rect(at);
    // Reads a margin around the tile, so that an adjustment that looks at neighbouring pixels
    // finds them at the tile's edge too.
    auto source =
        raster_core::read_region(backdrop, raster_core::grow_rect(rect, raster_core::adjustment_margin(adjustment)));
    if (!source) return tl::make_unexpected(source.error());
    // Comes before adjust_region, which is given premultiplied samples here.
    pictures::premultiply(*source);
    pictures::FloatImage adjusted = raster_core::adjust_region(adjustment, *source, document.color_model);
    const auto coverage = raster_core::layer_mask_coverage(layer, rect);
    if (!coverage) return tl::make_unexpected(coverage.error());
    // With no coverage to apply, the adjusted alpha stays as it is.
    if (*coverage) {
        const std::vector<float>& mask = **coverage;
        for (std::size_t p = 0; p < adjusted.pixels() && p < mask.size(); ++p) {
            // Only alpha, the last sample of a pixel, is scaled: for pixel 2 of four channels that
            // is sample 11.
            adjusted.samples[p * adjusted.channels + adjusted.channels - 1] *= mask[p];
        }
    }
    return std::move(adjusted.samples);
}

}  // namespace psd
