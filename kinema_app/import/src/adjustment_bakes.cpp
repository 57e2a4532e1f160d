/*
 * Keeps one premultiplied float composite of the layers done so far and turns it into the backdrop
 * of each adjustment in turn. `bake` has `advance` composite the layers below the adjustment,
 * copies the result into a straight-colour picture, then draws the adjusted tiles from that copy.
 * The adjustment itself joins the composite only when a later call advances past it. Since the
 * composite cannot go back, the calls must come in rising order of index.
 */
#include "adjustment_bakes.hpp"

#include <algorithm>
#include <new>
#include <vector>

#include "pictures/unpremultiply.hpp"
#include "psd/canvas_tiles.hpp"
#include "raster-core/composite.hpp"
#include "raster-core/tiled_region.hpp"

namespace importing {

namespace {

using raster_core::PixelRect;
using raster_core::PsdDocument;
using raster_core::TileCoord;
using raster_core::TiledImage;

// A picture without any tiles, both the start before the first layer and the cheap state once the
// composite is no longer needed.
TiledImage empty_running(const PsdDocument& document) {
    return TiledImage(document.store, 0, true, document.color_model, pictures::SampleKind::F32);
}

// The canvas grown to whole tiles: where the running composite is kept.
PixelRect canvas_tiles(const PsdDocument& document) {
    // The rounding is done in 64 bits and capped, because a side close to the largest 32-bit value
    // would overflow when rounded up.
    const PixelRect canvas = psd::canvas_rect(document);
    const auto whole = [](std::int32_t side) {
        return std::int32_t(std::min<std::int64_t>(
            (std::int64_t(side) + raster_core::kTileSize - 1) / raster_core::kTileSize * raster_core::kTileSize,
            INT32_MAX));
    };
    return PixelRect{0, 0, whole(canvas.x1), whole(canvas.y1)};
}

// Finds the adjustment after which the running composite can be freed. Only those that start a
// clipping run count, and the search stops at the cap: with 70 of them the 64th gives the answer.
// It is 0 when there are none.
std::size_t last_baked(const PsdDocument& document) {
    std::size_t count = 0, last = 0;
    for (std::size_t i = 0; i < document.layers.size() && count < kMaxBakedAdjustments; ++i) {
        if (std::holds_alternative<raster_core::content::Adjustment>(document.layers[i].content) &&
            raster_core::starts_clipping_run(document.layers, i)) {
            last = i;
            ++count;
        }
    }
    return last;
}

}  // namespace

AdjustmentBakes::AdjustmentBakes(const PsdDocument& document)
    : document_(document), running_(empty_running(document)), last_(last_baked(document)) {}

// Brings the composite up to the first `to` layers. With three layers done and `to` at 7, layers 3
// to 6 are drawn over what is there. An index already reached is a success without work, and after
// a failure the composite and its count are as before.
bool AdjustmentBakes::advance(std::size_t to) {
    to = std::min(to, document_.layers.size());
    if (to <= done_) return true;
    const std::span<const raster_core::PsdLayer> all(document_.layers);
    const std::span<const raster_core::PsdLayer> layers = all.subspan(done_, to - done_);
    const PixelRect kept = canvas_tiles(document_);
    const raster_core::BackdropSource nothing = raster_core::transparent_source(document_);
    // What lies under `layers` beyond a tile, for the layers that read a border: beyond
    // the canvas tiles the layers done so far are drawn again.
    const raster_core::BackdropSource below = [&](const PixelRect& rect) {
        if (kept.contains(rect)) {
            auto read = raster_core::read_region(running_, rect);
            // The source returns a plain image and has no error value, so a failed read can only
            // leave as an exception.
            if (!read) throw std::bad_alloc();
            return std::move(*read);
        }
        // A rectangle that reaches past the kept tiles is drawn afresh as a whole, starting from
        // transparent, even where it overlaps them.
        pictures::FloatImage drawn = nothing(rect);
        if (!raster_core::composite_layers(document_, all.first(done_), rect, drawn, nothing)) throw std::bad_alloc();
        return drawn;
    };
    auto next = psd::tiled_picture(document_, pictures::SampleKind::F32, [&](TileCoord at) -> psd::TileSamples {
        const PixelRect rect = psd::tile_rect(at);
        // Each tile starts as the old composite, and the new layers are drawn on top.
        auto pixels = raster_core::read_region(running_, rect);
        if (!pixels) return tl::make_unexpected(pixels.error());
        if (auto done = raster_core::composite_layers(document_, layers, rect, *pixels, below); !done) {
            return tl::make_unexpected(done.error());
        }
        return std::move(pixels->samples);
    });
    // The new picture is built beside the old one, because `below` reads both running_ and done_
    // while the tiles are drawn. They are replaced together afterwards, so they always describe
    // the same layers.
    if (!next) return false;
    running_ = std::move(*next);
    done_ = to;
    return true;
}

tl::expected<TiledImage, BakeRefusal> AdjustmentBakes::bake(std::size_t index) {
    // Checked before any compositing, so a refused call costs nothing.
    if (baked_ == kMaxBakedAdjustments) return tl::unexpected(BakeRefusal::TooMany);
    const auto* adjustment = index < document_.layers.size()
                                 ? std::get_if<raster_core::content::Adjustment>(&document_.layers[index].content)
                                 : nullptr;
    if (!adjustment || !advance(index)) return tl::unexpected(BakeRefusal::NoMemory);
    // The composite below the adjustment as the document's own picture, straight colour
    // and transparent beyond the canvas.
    const PixelRect canvas = psd::canvas_rect(document_);
    // Unlike the running composite, this copy has the document's own sample kind.
    auto backdrop = psd::tiled_picture(document_, document_.sample_kind, [&](TileCoord at) -> psd::TileSamples {
        const PixelRect rect = psd::tile_rect(at);
        auto pixels = raster_core::read_region(running_, rect);
        if (!pixels) return tl::make_unexpected(pixels.error());
        for (std::size_t y = 0; y < pixels->height; ++y) {
            for (std::size_t x = 0; x < pixels->width; ++x) {
                // The kept tiles can reach past the canvas. On a canvas 300 wide, column 299 stays
                // and column 300 is cleared.
                if (rect.x0 + std::int64_t(x) >= canvas.x1 || rect.y0 + std::int64_t(y) >= canvas.y1) {
                    std::fill_n(pixels->pixel(x, y), pixels->channels, 0.0f);
                }
            }
        }
        pictures::unpremultiply(*pixels);
        return std::move(pixels->samples);
    });
    if (!backdrop) return tl::unexpected(BakeRefusal::NoMemory);
    // Counts from here on, so a call that failed earlier does not use up one of the allowed bakes.
    ++baked_;
    // The backdrop is a separate picture by now, so the composite can be freed before the result
    // takes up memory.
    if (index >= last_) running_ = empty_running(document_);
    const raster_core::PsdLayer& layer = document_.layers[index];
    auto baked = psd::tiled_picture(document_, document_.sample_kind, [&](TileCoord at) {
        return psd::adjusted_tile(document_, layer, *adjustment, *backdrop, at);
    });
    if (!baked) return tl::unexpected(BakeRefusal::NoMemory);
    return std::move(*baked);
}

}  // namespace importing
