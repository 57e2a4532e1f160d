#pragma once
// Drawing a shape layer's vector scene into a placed picture.

#include <optional>

#include "compositor/placed_picture.hpp"
#include "model/vector/document.hpp"

namespace compositor {

// The viewport (layer units) drawn at `scale` pixels per layer unit, its top-left corner
// on pixel (0, 0). The scale is lowered, never the viewport cut, so that the picture
// stays within 16384 pixels a side and 67108864 pixels in all. None for a viewport of no
// size, one that cannot be drawn, or a scale that is not finite.
std::optional<PlacedPicture> draw_shape_node(const model::vector::Document& scene, const model::vector::Rect& viewport,
                                             double scale);

}  // namespace compositor
