/*
 * Renders a document's layer stack tile by tile into a tiled picture, and turns an adjustment
 * layer into pixels by applying it to the composite of the layers before it. A tile starts as a
 * transparent backdrop, takes the layers, loses what falls outside the canvas and then leaves
 * premultiplied form. Baking first runs that same composite on a shortened copy of the document,
 * then adjusts the finished result in a second pass over the tiles.
 */
#include "psd/document_composite.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "psd/canvas_tiles.hpp"
#include "raster-core/composite.hpp"
#include "raster-core/tiled_region.hpp"

namespace psd {

namespace {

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
    // A tile at the right or bottom edge can reach past the canvas, so whatever the layers painted
    // there is zeroed, alpha included.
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

}  // namespace

PsdResult<raster_core::TiledImage> composite_psd_document(const raster_core::PsdDocument& document) {
    const raster_core::PixelRect canvas = canvas_rect(document);
    const raster_core::BackdropSource nothing_below = raster_core::transparent_source(document);
    return tiled_picture(document, document.sample_kind, [&](raster_core::TileCoord at) {
        return composite_tile(document, at, canvas, nothing_below);
    });
}

PsdResult<raster_core::TiledImage> bake_adjustment_layer(const raster_core::PsdDocument& document, std::size_t index,
                                                         const raster_core::PsdLayer& layer) {
    const auto* adjustment = std::get_if<raster_core::content::Adjustment>(&layer.content);
    if (!adjustment) {
        // Any other kind of layer yields an empty picture, not an error.
        return raster_core::TiledImage(document.store, 0, true, document.color_model, document.sample_kind);
    }
    raster_core::PsdDocument below{document.store,        document.width,
                                   document.height,       document.color_model,
                                   document.sample_kind,  {},
                                   document.meta,         {},
                                   document.profile,      document.resolution,
                                   document.next_layer_id};
    // The backdrop is made of the layers earlier in the list: index 3 copies layers 0, 1 and 2. An
    // index past the end is cut to the layer count, which keeps the end iterator valid.
    below.layers.assign(document.layers.begin(),
                        document.layers.begin() + std::ptrdiff_t(std::min(index, document.layers.size())));
    auto backdrop = composite_psd_document(below);
    if (!backdrop) return tl::make_unexpected(backdrop.error());
    // The finished backdrop now stands in for the copied layers, so they are released before the
    // second pass.
    below.layers.clear();

    return tiled_picture(document, document.sample_kind, [&](raster_core::TileCoord at) {
        return adjusted_tile(document, layer, *adjustment, *backdrop, at);
    });
}

}  // namespace psd
