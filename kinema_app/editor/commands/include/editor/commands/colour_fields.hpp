#pragma once
// Colour swatches: the 8-bit colour they deliver and show, and the template fields' swatch
// that recolours a layer.

#include <cstdint>
#include <optional>

#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/color.hpp"
#include "model/animated_types.hpp"
#include "model/layer.hpp"

namespace editor::commands {

// The colour a swatch's bytes give: (r/255, g/255, b/255, 1). Set as a constant, it drops
// whatever the colour held before.
model::Color swatch_colour(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The bytes a swatch shows for `colour`: red, green and blue each clamped to 0..1 (NaN as 0)
// and rounded to 0..255, halves up; alpha is dropped.
gui::Rgb8 swatch_rgb8(const model::Color& colour);

// The colour the layer's field swatch shows, at time 0: a solid's colour, a text's fill, or
// a shape's first solid fill or stroke in depth-first order; none for other layers and for
// a shape without a solid paint.
std::optional<model::Color> field_colour(const model::Layer& layer);

// Recolours the layer, as the step "Colour": a solid's colour, a text's fill, or every
// solid fill and stroke of a shape at any depth (gradients keep theirs). Other layers are
// left as they are, so no step is made.
void set_field_colour(Editor& editor, EditorHost& host, const LayerControl& control, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b);

}  // namespace editor::commands
