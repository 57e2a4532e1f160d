#pragma once
// Drawing a text block on the CPU: each line laid out by the text engine, the outlines of
// the visible glyphs gathered into one path, then background, outline and fill painted in
// that order.

#include <memory>
#include <optional>

#include "compositor/placed_picture.hpp"
#include "compositor/render_graph.hpp"
#include "text-engine/font_context.hpp"

namespace compositor {

// A boxed copy of the block.
std::unique_ptr<TextBlock> clone_text_block(const TextBlock& block);

// None when no glyph is visible or the picture would have no pixels. `scale` is pixels
// per layer unit; it is lowered to keep the picture within 16384 pixels a side and
// 67108864 in all. The font context is used by one renderer at a time.
std::optional<PlacedPicture> draw_text_node(const TextBlock& block, text_engine::FontContext& fonts, double scale);

}  // namespace compositor
