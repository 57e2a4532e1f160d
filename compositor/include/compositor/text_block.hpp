#pragma once
// A text layer's drawing record: the evaluated text and its style, every animated value
// sampled and every colour linear and premultiplied. Its fields are in the order of its
// render-cache key text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "compositor/op_values.hpp"
#include "model/scene/source.hpp"

namespace compositor {

using model::scene::Align;

struct TextOutlineStyle {
    Rgba color;
    float width = 0;  // layer units
};

struct TextBackground {
    Rgba color;
    float padding = 0;  // layer units around the text
};

struct TextBlock {
    std::string text;  // '\n' separates lines
    std::string family;
    std::uint16_t weight = 400;
    bool italic = false;
    float size = 12;  // layer units
    float tracking = 0;
    std::optional<float> leading;  // line distance; none lays out at 1.2 lines
    Align align = Align::Left;
    std::optional<double> box_width;  // none: lines are not wrapped
    Rgba fill;
    std::optional<TextOutlineStyle> outline;
    std::optional<TextBackground> background;
    std::uint64_t visible_chars = 0;  // drawn from the start, line feeds not counted
};

std::unique_ptr<TextBlock> clone_text_block(const TextBlock& block);

}  // namespace compositor
