#include "adjustment_bakes.hpp"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "pictures/unpremultiply.hpp"
#include "platform/parallel_rows.hpp"
#include "psd/document_composite.hpp"
#include "raster-core/composite.hpp"
#include "raster-core/tiled_region.hpp"

namespace importing {

namespace {

using raster_core::PixelRect;
using raster_core::PsdDocument;
using raster_core::TileCoord;
using raster_core::TiledImage;

using TileSamples = std::optional<std::vector<float>>;

// Enough tiles to keep every worker busy while holding a few dozen MiB.
constexpr std::size_t kTilesPerBatch = 64;

PixelRect canvas_rect(const PsdDocument& document) {
    return PixelRect{0, 0, std::int32_t(std::min<std::uint32_t>(document.width, INT32_MAX)),
                     std::int32_t(std::min<std::uint32_t>(document.height, INT32_MAX))};
}

PixelRect tile_rect(TileCoord at) {
    const std::int32_t x = at.x * raster_core::kTileSize, y = at.y * raster_core::kTileSize;
    return PixelRect{x, y, x + raster_core::kTileSize, y + raster_core::kTileSize};
}

// Fills `picture`'s canvas tiles from `samples_at`, a batch at a time on every core, the
// tiles stored in order on the calling thread. False when a picture cannot be held.
template <class SamplesAt>
bool fill_canvas(const PsdDocument& document, TiledImage& picture, const SamplesAt& samples_at) {
    const auto listed = raster_core::tiles_in_rect(canvas_rect(document));
    if (!listed) return false;
    const std::vector<TileCoord>& tiles = *listed;
    std::vector<std::optional<std::shared_ptr<raster_core::Tile>>> made(std::min(tiles.size(), kTilesPerBatch));
    for (std::size_t begin = 0; begin < tiles.size(); begin += kTilesPerBatch) {
        const std::size_t count = std::min(tiles.size() - begin, kTilesPerBatch);
        platform::parallel_rows(count, [&](std::size_t first, std::size_t last) {
            for (std::size_t t = first; t < last; ++t) {
                made[t].reset();
                if (const TileSamples samples = samples_at(tiles[begin + t])) {
                    if (auto tile = raster_core::make_tile(picture, *samples)) made[t] = std::move(*tile);
                }
            }
        });
        for (std::size_t t = 0; t < count; ++t) {
            if (!made[t]) return false;
            if (*made[t]) picture.put_tile(tiles[begin + t], std::move(*made[t]));
        }
    }
    return true;
}

}  // namespace

AdjustmentBakes::AdjustmentBakes(const PsdDocument& document)
    : document_(document), running_(document.store, 0, true, document.color_model, pictures::SampleKind::F32) {}

bool AdjustmentBakes::advance(std::size_t to) {
    to = std::min(to, document_.layers.size());
    if (to <= done_) return true;
    const std::span<const raster_core::PsdLayer> layers = std::span(document_.layers).subspan(done_, to - done_);
    // What lies under `layers` beyond a tile, for the layers that read a border.
    const raster_core::BackdropSource below = [this](const PixelRect& rect) {
        auto read = raster_core::read_region(running_, rect);
        if (!read) throw std::bad_alloc();
        return std::move(*read);
    };
    TiledImage next(document_.store, 0, true, document_.color_model, pictures::SampleKind::F32);
    const bool made = fill_canvas(document_, next, [&](TileCoord at) -> TileSamples {
        const PixelRect rect = tile_rect(at);
        auto pixels = raster_core::read_region(running_, rect);
        if (!pixels || !raster_core::composite_layers(document_, layers, rect, *pixels, below)) return std::nullopt;
        return std::move(pixels->samples);
    });
    if (!made) return false;
    running_ = std::move(next);
    done_ = to;
    return true;
}

tl::expected<TiledImage, bool> AdjustmentBakes::bake(std::size_t index) {
    if (index >= document_.layers.size() || !advance(index)) return tl::unexpected(false);
    // The composite below the adjustment as the document's own picture, transparent beyond
    // the canvas, drawn alone under the adjustment.
    const PixelRect canvas = canvas_rect(document_);
    TiledImage backdrop(document_.store, 0, true, document_.color_model, document_.sample_kind);
    const bool made = fill_canvas(document_, backdrop, [&](TileCoord at) -> TileSamples {
        const PixelRect rect = tile_rect(at);
        auto pixels = raster_core::read_region(running_, rect);
        if (!pixels) return std::nullopt;
        for (std::size_t y = 0; y < pixels->height; ++y) {
            for (std::size_t x = 0; x < pixels->width; ++x) {
                if (rect.x0 + std::int64_t(x) >= canvas.x1 || rect.y0 + std::int64_t(y) >= canvas.y1) {
                    std::fill_n(pixels->pixel(x, y), pixels->channels, 0.0f);
                }
            }
        }
        pictures::unpremultiply(*pixels);
        return std::move(pixels->samples);
    });
    if (!made) return tl::unexpected(false);
    PsdDocument alone{document_.store,        document_.width,
                      document_.height,       document_.color_model,
                      document_.sample_kind,  {},
                      document_.meta,         {},
                      document_.profile,      document_.resolution,
                      document_.next_layer_id};
    alone.layers.push_back(raster_core::PsdLayer{raster_core::content::Pixels{std::move(backdrop)}});
    auto baked = psd::bake_adjustment_layer(alone, 1, document_.layers[index]);
    if (!baked) return tl::unexpected(false);
    return std::move(*baked);
}

}  // namespace importing
