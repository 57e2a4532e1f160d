#pragma once
// Drawing a shape layer's vector document on the CPU into a placed picture.

#include <optional>

#include "compositor/placed_picture.hpp"
#include "model/vector/document.hpp"

namespace compositor {

// The document's layers drawn over `viewport` (layer units) at `scale` pixels per unit;
// the viewport's top-left corner is the picture's origin. The scale is lowered to keep
// the picture within 16384 pixels a side and 67108864 in all. None for a viewport without
// area, one that cannot be drawn or a drawing that cannot be converted.
std::optional<PlacedPicture> draw_shape_node(const model::vector::Document& drawing,
                                             const model::vector::Rect& viewport, double scale);

}  // namespace compositor
