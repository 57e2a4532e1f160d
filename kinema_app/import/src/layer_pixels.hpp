#pragma once
// One imported layer's pixels as the layered file shows them: straight colour with alpha
// over the tile squares the layer covers, its masks, the masks of the groups holding it
// and the shape of the layer it is clipped to already in the alpha.

#include <cstdint>

#include "import/psd_layer_list.hpp"
#include "pictures/float_image.hpp"
#include "platform/expected.hpp"
#include "raster-core/layer_tree.hpp"
#include "raster-core/pixel_rect.hpp"

namespace importing {

struct LayerPixels {
    // Grey or RGB (as `grey` says), then alpha; straight colour; `bounds` in size.
    pictures::FloatImage picture;
    bool grey = false;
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
};

inline constexpr std::int64_t kMaxLayerSide = 16384;

// Pixel, text and placed layers give their pictures; a fill layer its pixels over the
// canvas; an unclipped adjustment of the document's own list its result over the layers
// below. Nothing is scaled by opacity.
tl::expected<LayerPixels, LeftOut> layer_pixels(const raster_core::PsdDocument& document, const PsdLayerEntry& entry);

}  // namespace importing
