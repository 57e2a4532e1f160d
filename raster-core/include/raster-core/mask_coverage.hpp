#pragma once
// The coverage of a layer's raster and vector masks over a rectangle.

#include <optional>
#include <vector>

#include "pictures/float_image.hpp"
#include "platform/expected.hpp"
#include "raster-core/layer_tree.hpp"
#include "raster-core/pixel_rect.hpp"
#include "raster-core/raster_error.hpp"

namespace raster_core {

// One value per pixel of `rect`, row by row: the enabled raster mask (weakened by its
// density) times the enabled vector mask (its path filled with 16 sub-scanlines per row
// and exact horizontal coverage, then inverted when asked). None when neither mask is
// present and enabled. Not clamped. The memory error when the values cannot be allocated.
tl::expected<std::optional<std::vector<float>>, RasterError> layer_mask_coverage(const raster_core::PsdLayer& layer,
                                                                                 const PixelRect& rect);

// The vector mask alone over `rect`.
tl::expected<std::vector<float>, RasterError> vector_mask_coverage(const raster_core::LayerVectorMask& mask,
                                                                   const PixelRect& rect);

}  // namespace raster_core
