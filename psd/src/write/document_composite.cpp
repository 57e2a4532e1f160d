#include "psd/document_composite.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/parallel_rows.hpp"
#include "raster-core/adjust.hpp"
#include "raster-core/composite.hpp"
#include "raster-core/mask_coverage.hpp"
#include "raster-core/tiled_region.hpp"

namespace psd {

namespace {

raster_core::TiledImage new_picture(const raster_core::PsdDocument& document) {
    return raster_core::TiledImage(document.store, 0, true, document.color_model, document.sample_kind);
}

raster_core::PixelRect canvas_rect(const raster_core::PsdDocument& document) {
    return raster_core::PixelRect{0, 0, std::int32_t(std::min<std::uint32_t>(document.width, INT32_MAX)),
                                  std::int32_t(std::min<std::uint32_t>(document.height, INT32_MAX))};
}

raster_core::PixelRect tile_rect(raster_core::TileCoord at) {
    const std::int32_t x = at.x * raster_core::kTileSize, y = at.y * raster_core::kTileSize;
    return raster_core::PixelRect{x, y, x + raster_core::kTileSize, y + raster_core::kTileSize};
}

PsdError raster_failure(const raster_core::RasterError& error) { return PsdError::write(error.display()); }

// Enough tiles to keep every worker busy while holding a few dozen MiB.
constexpr std::size_t kTilesPerBatch = 64;

using TileSamples = tl::expected<std::vector<float>, raster_core::RasterError>;

// A new picture of every canvas tile's samples from `samples_at`, made a batch at a time on
// every core and taken in tile order, so that only one batch of pixels is held however
// large the canvas.
template <class SamplesAt>
PsdResult<raster_core::TiledImage> tiled_picture(const raster_core::PsdDocument& document,
                                                 const SamplesAt& samples_at) {
    raster_core::TiledImage picture = new_picture(document);
    const auto listed = raster_core::tiles_in_rect(canvas_rect(document));
    if (!listed) return tl::make_unexpected(raster_failure(listed.error()));
    const std::vector<raster_core::TileCoord>& tiles = *listed;
    std::vector<tl::expected<std::shared_ptr<raster_core::Tile>, raster_core::RasterError>> made(
        std::min(tiles.size(), kTilesPerBatch));
    for (std::size_t begin = 0; begin < tiles.size(); begin += kTilesPerBatch) {
        const std::size_t count = std::min(tiles.size() - begin, kTilesPerBatch);
        platform::parallel_rows(count, [&](std::size_t first, std::size_t last) {
            for (std::size_t t = first; t < last; ++t) {
                const TileSamples samples = samples_at(tiles[begin + t]);
                made[t] = samples ? raster_core::make_tile(picture, *samples) : tl::make_unexpected(samples.error());
            }
        });
        for (std::size_t t = 0; t < count; ++t) {
            if (!made[t]) return tl::make_unexpected(raster_failure(made[t].error()));
            if (*made[t]) picture.put_tile(tiles[begin + t], std::move(*made[t]));
        }
    }
    return picture;
}

// The unpremultiplied composite of one tile, transparent beyond the canvas.
TileSamples composite_tile(const raster_core::PsdDocument& document, raster_core::TileCoord at,
                           const raster_core::PixelRect& canvas, const raster_core::BackdropSource& nothing_below) {
    const raster_core::PixelRect rect = tile_rect(at);
    auto backdrop = raster_core::transparent_backdrop(document, rect);
    if (!backdrop) return tl::make_unexpected(backdrop.error());
    pictures::FloatImage& pixels = *backdrop;
    if (auto done = raster_core::composite_layers(document, document.layers, rect, pixels, nothing_below); !done) {
        return tl::make_unexpected(done.error());
    }
    for (std::size_t y = 0; y < pixels.height; ++y) {
        for (std::size_t x = 0; x < pixels.width; ++x) {
            if (rect.x0 + std::int64_t(x) >= canvas.x1 || rect.y0 + std::int64_t(y) >= canvas.y1) {
                std::fill_n(pixels.pixel(x, y), pixels.channels, 0.0f);
            }
        }
    }
    pictures::unpremultiply(pixels);
    return std::move(pixels.samples);
}

// The adjustment applied to one tile of `backdrop`, the layer's masks as alpha.
TileSamples adjusted_tile(const raster_core::PsdDocument& document, const raster_core::PsdLayer& layer,
                          const raster_core::content::Adjustment& adjustment, const raster_core::TiledImage& backdrop,
                          raster_core::TileCoord at) {
    const raster_core::PixelRect rect = tile_rect(at);
    auto source =
        raster_core::read_region(backdrop, raster_core::grow_rect(rect, raster_core::adjustment_margin(adjustment)));
    if (!source) return tl::make_unexpected(source.error());
    pictures::premultiply(*source);
    pictures::FloatImage adjusted = raster_core::adjust_region(adjustment, *source, document.color_model);
    const auto coverage = raster_core::layer_mask_coverage(layer, rect);
    if (!coverage) return tl::make_unexpected(coverage.error());
    if (*coverage) {
        const std::vector<float>& mask = **coverage;
        for (std::size_t p = 0; p < adjusted.pixels() && p < mask.size(); ++p) {
            adjusted.samples[p * adjusted.channels + adjusted.channels - 1] *= mask[p];
        }
    }
    return std::move(adjusted.samples);
}

}  // namespace

PsdResult<raster_core::TiledImage> composite_psd_document(const raster_core::PsdDocument& document) {
    const raster_core::PixelRect canvas = canvas_rect(document);
    const raster_core::BackdropSource nothing_below = raster_core::transparent_source(document);
    return tiled_picture(
        document, [&](raster_core::TileCoord at) { return composite_tile(document, at, canvas, nothing_below); });
}

PsdResult<raster_core::TiledImage> bake_adjustment_layer(const raster_core::PsdDocument& document, std::size_t index,
                                                         const raster_core::PsdLayer& layer) {
    const auto* adjustment = std::get_if<raster_core::content::Adjustment>(&layer.content);
    raster_core::TiledImage result = new_picture(document);
    if (!adjustment) return result;
    raster_core::PsdDocument below{document.store,        document.width,
                                   document.height,       document.color_model,
                                   document.sample_kind,  {},
                                   document.meta,         {},
                                   document.profile,      document.resolution,
                                   document.next_layer_id};
    below.layers.assign(document.layers.begin(),
                        document.layers.begin() + std::ptrdiff_t(std::min(index, document.layers.size())));
    auto backdrop = composite_psd_document(below);
    if (!backdrop) return tl::make_unexpected(backdrop.error());
    below.layers.clear();

    return tiled_picture(document, [&](raster_core::TileCoord at) {
        return adjusted_tile(document, layer, *adjustment, *backdrop, at);
    });
}

}  // namespace psd
