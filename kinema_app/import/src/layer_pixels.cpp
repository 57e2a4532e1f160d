/*
 * Converts one layer of a layered document into rows of straight 8-bit RGBA. A plan is made first,
 * holding the bounds and a function that draws the layer's own pixels for a rectangle; the tiles
 * are then drawn in parallel, scaled by group masks and clipping shapes, converted and copied into
 * the rows. A failure in any tile leaves out the whole layer, with the reason as LeftOut. The
 * clipping shapes and the adjustment bakes are handed in by the caller and carry state from one
 * layer to the next, so adjustments must be converted in rising order of their index.
 */
#include "layer_pixels.hpp"

#include <algorithm>
#include <functional>
#include <optional>

#include "model/scene/frame_conversion.hpp"
#include "pictures/unpremultiply.hpp"
#include "platform/parallel_rows.hpp"
#include "raster-core/composite.hpp"
#include "raster-core/mask_coverage.hpp"
#include "raster-core/tiled_region.hpp"

namespace importing {

namespace {

using raster_core::PixelRect;
using raster_core::PsdDocument;
using raster_core::PsdLayer;
using raster_core::TileCoord;
using raster_core::TiledImage;
namespace content = raster_core::content;

using Picture = tl::expected<pictures::FloatImage, LeftOut>;
using Done = tl::expected<void, LeftOut>;
// Straight colour and alpha of a layer over a tile square, its own masks applied.
using TileSource = std::function<Picture(const PixelRect&)>;

// The part of tile `at` inside `bounds`, which it touches.
PixelRect tile_part(TileCoord at, const PixelRect& bounds) {
    // Worked out in 64 bits, since a tile coordinate times the tile size can pass the 32-bit
    // range. Clamping to the bounds then makes it fit again: with bounds that start at 10, tile 0
    // starts at 10 and not at 0.
    const std::int64_t x = std::int64_t(at.x) * raster_core::kTileSize, y = std::int64_t(at.y) * raster_core::kTileSize;
    return {std::int32_t(std::max<std::int64_t>(x, bounds.x0)), std::int32_t(std::max<std::int64_t>(y, bounds.y0)),
            std::int32_t(std::min<std::int64_t>(x + raster_core::kTileSize, bounds.x1)),
            std::int32_t(std::min<std::int64_t>(y + raster_core::kTileSize, bounds.y1))};
}

// The canvas grown to whole tiles, when that fits a layer.
tl::expected<PixelRect, LeftOut> canvas_tiles(const PsdDocument& document) {
    // A side of 1 gives one full tile, and 0 stays 0.
    const auto whole = [](std::uint32_t side) {
        return (std::int64_t(side) + raster_core::kTileSize - 1) / raster_core::kTileSize * raster_core::kTileSize;
    };
    const std::int64_t width = whole(document.width), height = whole(document.height);
    // The rounded sides are compared, and before they are narrowed to 32 bits.
    if (width > kMaxLayerSide || height > kMaxLayerSide) return tl::unexpected(LeftOut::TooLarge);
    if (width == 0 || height == 0) return tl::unexpected(LeftOut::NoPixels);
    return PixelRect{0, 0, std::int32_t(width), std::int32_t(height)};
}

// The colour models that can be converted; a plan only tells grey from colour, so other models are
// refused before any pixels are drawn.
bool drawable(raster_core::ColorMode mode) {
    return mode == raster_core::ColorMode::Gray || mode == raster_core::ColorMode::Rgb;
}

// Keeps the sides within the limit before the pixel buffer is sized from them.
Done check_size(const PixelRect& bounds) {
    if (bounds.empty()) return tl::unexpected(LeftOut::NoPixels);
    if (std::int64_t(bounds.width()) > kMaxLayerSide || std::int64_t(bounds.height()) > kMaxLayerSide) {
        return tl::unexpected(LeftOut::TooLarge);
    }
    return {};
}

void scale_alpha(pictures::FloatImage& picture, std::span<const float> coverage) {
    // The smaller count guards against coverage shorter than the picture: pixels beyond its end
    // keep their alpha, and an empty coverage changes nothing.
    const std::size_t c = picture.channels, n = std::min(picture.pixels(), coverage.size());
    // Alpha is the last channel. Colour is straight and therefore stays as it is: an alpha of 0.8
    // under a coverage of 0.5 becomes 0.4.
    for (std::size_t p = 0; p < n; ++p) picture.samples[p * c + c - 1] *= coverage[p];
}

Done apply_masks(pictures::FloatImage& picture, const PsdLayer& layer, const PixelRect& rect) {
    const auto coverage = raster_core::layer_mask_coverage(layer, rect);
    if (!coverage) return tl::unexpected(LeftOut::Unconvertible);
    // A layer can have no coverage to apply, which is no failure; the picture is then left alone.
    if (*coverage) scale_alpha(picture, **coverage);
    return {};
}

// The picture over `rect`, opaque where it has no alpha.
Picture picture_over(const TiledImage& picture, const PixelRect& rect) {
    auto read = raster_core::read_region(picture, rect);
    if (!read) return tl::unexpected(LeftOut::Unconvertible);
    if (picture.alpha()) return std::move(*read);
    const std::size_t c = read->channels;
    // Every sample starts at 1, so the added alpha channel is already opaque and only the colour
    // has to be copied. With three channels, pixel 2 moves from sample 6 to sample 8.
    pictures::FloatImage out = pictures::new_float_image(read->width, read->height, c + 1, 1.0f);
    for (std::size_t p = 0; p < read->pixels(); ++p) {
        std::copy_n(&read->samples[p * c], c, &out.samples[p * (c + 1)]);
    }
    return out;
}

// What a layer is converted from: its bounds and its pixels a tile square at a time.
struct Plan {
    PixelRect bounds;
    // Whether the colour is a single grey channel, which store_tile passes on to the conversion.
    bool grey = false;
    // Refers to the document, layer or picture it was made from without owning them, so those must
    // outlive the plan.
    TileSource own;
};

using Planned = tl::expected<Plan, LeftOut>;

// A stored picture (a pixel, text or placed layer's, or a baked result) over its tiles;
// `layer` gives the masks, when it has them.
Planned stored_plan(const TiledImage& picture, const PsdLayer* layer) {
    // The bounds come from the picture's tiles and not from the canvas, so the layer can start at
    // negative coordinates.
    const PixelRect bounds = raster_core::tile_bounds(picture);
    if (bounds.empty()) return tl::unexpected(LeftOut::NoPixels);
    if (!drawable(picture.mode())) return tl::unexpected(LeftOut::ColorModel);
    if (Done fits = check_size(bounds); !fits) return tl::unexpected(fits.error());
    // The picture is captured by reference and read only when a tile is asked for. A null `layer`
    // means that there are no masks left to apply.
    return Plan{bounds, picture.mode() == raster_core::ColorMode::Gray, [&picture, layer](const PixelRect& rect) {
                    Picture read = picture_over(picture, rect);
                    if (read && layer) {
                        if (Done masked = apply_masks(*read, *layer, rect); !masked) {
                            return Picture(tl::unexpected(masked.error()));
                        }
                    }
                    return read;
                }};
}

// A fill is drawn on demand instead of read from a stored picture, so it takes the canvas tiles as
// its bounds.
Planned fill_plan(const PsdDocument& document, const PsdLayer& layer) {
    if (!drawable(document.color_model)) return tl::unexpected(LeftOut::ColorModel);
    const auto bounds = canvas_tiles(document);
    if (!bounds) return tl::unexpected(bounds.error());
    return Plan{*bounds, document.color_model == raster_core::ColorMode::Gray,
                [&document, &layer](const PixelRect& rect) -> Picture {
                    auto drawn = raster_core::render_layer_pixels(document, layer, rect);
                    // Both a failed drawing and one that gives no picture refuse the layer.
                    if (!drawn || !*drawn) return tl::unexpected(LeftOut::Unconvertible);
                    // The colour is divided by alpha here, because a plan's source must give
                    // straight colour.
                    pictures::unpremultiply_f32((*drawn)->samples, (*drawn)->channels);
                    return std::move(**drawn);
                }};
}

Planned adjustment_plan(const PsdDocument& document, const PsdLayerEntry& entry, AdjustmentBakes& bakes,
                        std::optional<TiledImage>& baked) {
    // Only an unclipped adjustment of the top-level list can be baked. This and the next two
    // checks come before the bake, so a refused layer neither advances the running composite nor
    // counts against the cap.
    if (!entry.top_level_index || !entry.clipping_bases.empty()) return tl::unexpected(LeftOut::NestedAdjustment);
    if (!drawable(document.color_model)) return tl::unexpected(LeftOut::ColorModel);
    // Just the size is tested here; the bounds used later come from the baked picture.
    if (const auto bounds = canvas_tiles(document); !bounds) return tl::unexpected(bounds.error());
    auto result = bakes.bake(*entry.top_level_index);
    if (!result) {
        return tl::unexpected(result.error() == BakeRefusal::TooMany ? LeftOut::AdjustmentCap : LeftOut::Unconvertible);
    }
    // Moved to the caller's storage before planning, because the plan keeps a reference to it. No
    // layer is passed on, as the baked alpha already includes the adjustment's masks.
    baked = std::move(*result);
    return stored_plan(*baked, nullptr);
}

// How the layer's own pixels are found; `baked` keeps an adjustment's result.
Planned plan_for(const PsdDocument& document, const PsdLayerEntry& entry, AdjustmentBakes& bakes,
                 std::optional<TiledImage>& baked) {
    const PsdLayer& layer = *entry.layer;
    // The branch is chosen at compile time from the content type. A type with a `picture` member
    // is handled as a stored picture without being named here, and a type that fits no branch is
    // refused.
    return std::visit(
        [&](const auto& c) -> Planned {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, content::Adjustment>) {
                return adjustment_plan(document, entry, bakes, baked);
            } else if constexpr (std::is_same_v<C, content::Fill>) {
                return fill_plan(document, layer);
            } else if constexpr (requires { c.picture; }) {
                return stored_plan(c.picture, &layer);
            } else {
                return tl::unexpected(LeftOut::Unconvertible);
            }
        },
        layer.content);
}

// The layer's pixels over one tile square, with the masks of its groups and the shapes of
// its clipping bases.
Picture tile_pixels(const PsdDocument& document, const PsdLayerEntry& entry, const Plan& plan, ClipShapes& shapes,
                    TileCoord at) {
    const PixelRect rect = tile_part(at, plan.bounds);
    Picture pixels = plan.own(rect);
    if (!pixels) return pixels;
    // Every step here multiplies the alpha, so the order does not matter: a group mask of 0.5
    // inside another of 0.5 leaves a quarter.
    for (const PsdLayer* group : entry.groups) {
        if (Done masked = apply_masks(*pixels, *group, rect); !masked) return tl::unexpected(masked.error());
    }
    for (const PsdLayer* base : entry.clipping_bases) {
        const auto shape = shapes.tile(document, *base, at, rect);
        if (!shape) return tl::unexpected(shape.error());
        if (*shape) {
            scale_alpha(*pixels, **shape);
        } else {
            const std::size_t c = pixels->channels;
            for (std::size_t p = 0; p < pixels->pixels(); ++p) pixels->samples[p * c + c - 1] = 0;
        }
    }
    return pixels;
}

// Writes the tile's pixels, 8-bit, into the layer's rows.
Done store_tile(const Plan& plan, const PixelRect& rect, const pictures::FloatImage& straight,
                std::vector<std::uint8_t>& rgba) {
    const auto linear = model::scene::samples_to_float_image(straight, plan.grey);
    if (!linear) return tl::unexpected(LeftOut::Unconvertible);
    const std::vector<std::uint8_t> bytes = model::scene::frame_to_rgba8(*linear);
    // Offsets are in bytes, four to a pixel, and relative to the bounds. With bounds that start at
    // -10, a tile part at 246 begins 256 pixels in, at byte 1024 of the row.
    const std::size_t row = std::size_t(rect.width()) * 4, stride = std::size_t(plan.bounds.width()) * 4;
    const std::size_t left = std::size_t(std::int64_t(rect.x0) - plan.bounds.x0) * 4;
    const std::size_t top = std::size_t(std::int64_t(rect.y0) - plan.bounds.y0);
    for (std::size_t y = 0; y < rect.height(); ++y) {
        // Tile parts do not overlap, so threads storing different tiles write to separate bytes
        // and need no lock.
        std::copy_n(bytes.begin() + std::ptrdiff_t(y * row), row,
                    rgba.begin() + std::ptrdiff_t((top + y) * stride + left));
    }
    return {};
}

}  // namespace

// Drops the shapes of bases that are no longer needed, to free their memory. Bases are compared by
// address, so the document's layers must stay where they are while shapes are kept.
void ClipShapes::keep_only(std::span<const PsdLayer* const> bases) {
    const std::lock_guard lock(mutex_);
    std::erase_if(tiles_, [&](const auto& entry) {
        return std::find(bases.begin(), bases.end(), entry.first.first) == bases.end();
    });
}

tl::expected<std::shared_ptr<const std::vector<float>>, LeftOut> ClipShapes::tile(const PsdDocument& document,
                                                                                  const PsdLayer& base, TileCoord at,
                                                                                  const PixelRect& rect) {
    {
        const std::lock_guard lock(mutex_);
        // The key is the base and the tile, without the rectangle, so the same tile must be asked
        // for with the same rectangle each time.
        if (const auto found = tiles_.find({&base, at}); found != tiles_.end()) return found->second;
    }
    // Drawn without the lock, so that other threads can go on meanwhile. Two threads may draw the
    // same shape at once, which costs time but gives the same values.
    const auto drawn = raster_core::render_layer_pixels(document, base, rect);
    // A failure is not stored, so a later request tries again.
    if (!drawn) return tl::unexpected(LeftOut::Unconvertible);
    std::shared_ptr<const std::vector<float>> alpha;
    if (*drawn) {
        const pictures::FloatImage& picture = **drawn;
        std::vector<float> values(picture.pixels());
        for (std::size_t p = 0; p < values.size(); ++p)
            values[p] = picture.samples[p * picture.channels + picture.channels - 1];
        const auto all = [&](float value) {
            return std::all_of(values.begin(), values.end(), [value](float a) { return a == value; });
        };
        if (all(1.0f)) values = {};
        if (!all(0.0f)) alpha = std::make_shared<const std::vector<float>>(std::move(values));
    }
    const std::lock_guard lock(mutex_);
    // When another thread was faster, its entry stays and this one is not inserted; the caller
    // still gets the shape drawn here.
    tiles_.emplace(std::pair{&base, at}, alpha);
    return alpha;
}

tl::expected<LayerPixels, LeftOut> layer_pixels(const PsdDocument& document, const PsdLayerEntry& entry,
                                                ClipShapes& shapes, AdjustmentBakes& bakes) {
    // Declared outside the plan because an adjustment's plan reads from it; it has to live until
    // the last tile is drawn.
    std::optional<TiledImage> baked;
    const Planned plan = plan_for(document, entry, bakes, baked);
    if (!plan) return tl::unexpected(plan.error());
    const auto tiles = raster_core::tiles_in_rect(plan->bounds);
    if (!tiles) return tl::unexpected(LeftOut::Unconvertible);
    // The buffer has its full size before the threads start, so none of them makes it grow and
    // move.
    LayerPixels out{std::vector<std::uint8_t>(std::size_t(plan->bounds.width()) * plan->bounds.height() * 4),
                    plan->bounds};
    // One slot for each tile lets the threads report without a lock.
    std::vector<Done> done(tiles->size());
    platform::parallel_rows(tiles->size(), [&](std::size_t first, std::size_t last) {
        for (std::size_t t = first; t < last; ++t) {
            const TileCoord at = (*tiles)[t];
            const Picture pixels = tile_pixels(document, entry, *plan, shapes, at);
            // A failed tile does not stop the others; its reason waits in its slot.
            done[t] = pixels ? store_tile(*plan, tile_part(at, plan->bounds), *pixels, out.rgba)
                             : tl::unexpected(pixels.error());
        }
    });
    // Read in tile order after all threads are done, so the reason given does not depend on which
    // thread failed first.
    for (const Done& d : done) {
        if (!d) return tl::unexpected(d.error());
    }
    return out;
}

}  // namespace importing
