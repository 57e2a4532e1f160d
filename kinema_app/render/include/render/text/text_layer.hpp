#pragma once
// A text layer at one layer time turned into glyph drawings: the current text laid out
// with the text engine, the animators' range selectors applied per character, word or
// line, glyphs optionally set along a path, and the outlines grouped by blur into vector
// documents. Runs on the evaluating thread with its font collection; never fails.

#include <memory>
#include <optional>
#include <vector>

#include "model/text.hpp"
#include "model/vector/document.hpp"
#include "platform/geometry/path.hpp"
#include "text-engine/font_context.hpp"

namespace render {

// One drawing of a text layer; pieces come ordered by blur, smallest first.
struct TextPiece {
    std::shared_ptr<const model::vector::Document> document;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // whole pixels, one beyond the drawn shapes
    double blur = 0;  // a multiple of 0.5
};

// The path a text follows, in layer coordinates.
struct TextPath {
    platform::geometry::Path elements;
    bool closed = false;
};

// Empty when there is nothing to draw.
std::vector<TextPiece> evaluate_text_layer(const model::TextLayer& layer, text_engine::FontContext& fonts,
                                           const std::optional<TextPath>& path, double t);

}  // namespace render
