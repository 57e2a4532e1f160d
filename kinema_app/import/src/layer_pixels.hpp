#pragma once
// One imported layer's pixels as the layered file shows them: 8-bit straight sRGB RGBA
// over the tile squares the layer covers, with its masks, the masks of the groups holding
// it and the shapes of the layers it is clipped to already in the alpha.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "adjustment_bakes.hpp"
#include "import/psd_layer_list.hpp"
#include "platform/expected.hpp"
#include "raster-core/layer_tree.hpp"
#include "raster-core/pixel_rect.hpp"

namespace importing {

struct LayerPixels {
    // Four bytes a pixel, row by row, `bounds` in size.
    std::vector<std::uint8_t> rgba;
    // In canvas pixels, tile-aligned.
    raster_core::PixelRect bounds;
};

// Why a layer brings no pixels.
enum class LeftOut : std::uint8_t {
    NoPixels,
    ColorModel,  // CMYK or Lab
    TooLarge,  // wider or taller than kMaxLayerSide
    Unconvertible,
    NestedAdjustment,  // an adjustment inside a group or clipped
    AdjustmentCap,  // an adjustment after kMaxBakedAdjustments baked ones
};

inline constexpr std::int64_t kMaxLayerSide = 16384;

// The alpha of clipping bases, a tile square at a time, kept while the layers clipped to
// them are converted: a base is drawn once however many layers it clips.
class ClipShapes {
public:
    // Forgets every base not in `bases`.
    void keep_only(std::span<const raster_core::PsdLayer* const> bases);
    // The base's alpha over `rect`, the part of tile `at` a layer covers (the same for
    // every layer of one tile), row by row; null where it is transparent and empty where
    // it is opaque, so that only partly covered tiles hold their alpha. Safe to call from many
    // threads at once.
    tl::expected<std::shared_ptr<const std::vector<float>>, LeftOut> tile(const raster_core::PsdDocument& document,
                                                                          const raster_core::PsdLayer& base,
                                                                          raster_core::TileCoord at,
                                                                          const raster_core::PixelRect& rect);

private:
    std::mutex mutex_;
    std::map<std::pair<const raster_core::PsdLayer*, raster_core::TileCoord>, std::shared_ptr<const std::vector<float>>>
        tiles_;
};

// Pixel, text and placed layers give their pictures; a fill layer its pixels over the
// canvas; an unclipped adjustment of the document's own list its result over the layers
// below, from `bakes`. Nothing is scaled by opacity. Only the result and a few tiles of
// floats are held.
tl::expected<LayerPixels, LeftOut> layer_pixels(const raster_core::PsdDocument& document, const PsdLayerEntry& entry,
                                                ClipShapes& shapes, AdjustmentBakes& bakes);

}  // namespace importing
