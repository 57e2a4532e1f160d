#pragma once
// What a text layer shows, from its glyph drawings: one unblurred drawing is a shapes
// source of its own; anything else becomes a small nested frame with one shapes layer per
// drawing, each blurred by its radius, padded so that the blur is not cut off.

#include <optional>
#include <vector>

#include "animation/values.hpp"
#include "compositor/evaluated_frame.hpp"
#include "render/text/text_layer.hpp"

namespace render {

struct TextContent {
    compositor::Source source;
    double width = 0, height = 0;
    animation::Vec2 origin;  // where the source's top-left corner sits in layer coordinates
};

// None when no piece has a drawing.
std::optional<TextContent> text_content(const std::vector<TextPiece>& pieces);

}  // namespace render
