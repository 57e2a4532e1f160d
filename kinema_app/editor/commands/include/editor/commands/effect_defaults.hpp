#pragma once
// Effect defaults for a layer's box. The catalogue builds a kind's defaults for a width and
// a height as if the content started at (0, 0); a shape or a text layer's content starts at
// its box's corner instead, so the points among the defaults are moved there.

#include <string_view>

#include "document/layer_property_edits.hpp"
#include "model/catalogue.hpp"

namespace editor::commands {

// Whether the point parameter `key` of the effect's kind is a place in the layer's units (a
// centre, a corner, a gradient end), which follows the content; a shift or a size is not.
bool is_point_param(const model::Effect& effect, std::string_view key);

// The entry's defaults for `box` (in the layer's units): built for its width and height,
// with the points moved by its corner. A box at (0, 0) gives `make_default` unchanged.
model::Effect effect_defaults(const model::EffectEntry& entry, const document::LayerBox& box);

}  // namespace editor::commands
