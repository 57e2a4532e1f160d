#pragma once
// Flattening a layered document's layer tree, one rectangle of the canvas at a time:
// clipping runs, pass-through and isolated groups, adjustment and fill layers, masks,
// the 28 blend modes, opacity and fill opacity, and dissolve's per-pixel threshold,
// which depends only on the canvas position. Pictures here are premultiplied, with the
// document's colour channels and alpha.
//
// Everything runs on the calling thread and only reads the document; different
// rectangles may be composited on different threads at once. Groups nested deeper than
// `kMaxGroupDepth` are not drawn.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "pictures/float_image.hpp"
#include "platform/expected.hpp"
#include "raster-core/layer_tree.hpp"
#include "raster-core/pixel_rect.hpp"
#include "raster-core/raster_error.hpp"

namespace raster_core {

inline constexpr int kMaxGroupDepth = 64;

// Whether layer `index` of a list (bottom first) starts a clipping run, the base that the
// clipped layers directly above it are drawn inside: every unclipped layer, and the
// bottom one even when it is clipped.
inline bool starts_clipping_run(std::span<const raster_core::PsdLayer> list, std::size_t index) {
    return index == 0 || !list[index].clipping;
}

// The pixels under a whole layer list for any rectangle, as a new picture. It runs inside
// `composite_layers` and may throw std::bad_alloc, which that call reports.
using BackdropSource = std::function<pictures::FloatImage(const PixelRect&)>;

// A zero picture of the rectangle.
tl::expected<pictures::FloatImage, RasterError> transparent_backdrop(const raster_core::PsdDocument& document,
                                                                     const PixelRect& rect);

// The source of zero pictures: nothing lies below.
BackdropSource transparent_source(const raster_core::PsdDocument& document);

// Composites `layers` (bottom first) onto `backdrop`, which covers `rect`, in place.
// `source` gives what lies under the list beyond the rectangle, for the layers that read
// a border around it (shadows/highlights). Every call here gives the memory error when a
// picture it needs cannot be allocated.
tl::expected<void, RasterError> composite_layers(const raster_core::PsdDocument& document,
                                                 std::span<const raster_core::PsdLayer> layers, const PixelRect& rect,
                                                 pictures::FloatImage& backdrop, const BackdropSource& source);

// The layer's own pixels over `rect`, mask applied; none for adjustments, layers without
// pixels there and pictures that are not in the document's channels.
tl::expected<std::optional<pictures::FloatImage>, RasterError> render_layer_pixels(
    const raster_core::PsdDocument& document, const raster_core::PsdLayer& layer, const PixelRect& rect);

// `sum` plus the border the layer needs of the pixels below it: 91 for a visible
// shadows/highlights adjustment, the sum of its children for a visible pass-through
// group, nothing for clipped layers and everything else. Saturates.
std::int32_t layer_margin(std::int32_t sum, const raster_core::PsdLayer& layer);

}  // namespace raster_core
