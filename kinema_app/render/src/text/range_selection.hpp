#pragma once
// How strongly a text animator's range selector picks each glyph.

#include <cstdint>
#include <vector>

#include "model/text.hpp"

namespace render {

// Where a glyph stands in the text, for selecting it by character, word or line.
struct GlyphUnits {
    std::uint64_t character = 0;
    std::uint64_t word = 0;
    std::uint64_t line = 0;
    bool whitespace = false;
};

// The selection of every glyph at time t: the shape's value times the amount.
std::vector<double> range_selection(const model::RangeSelector& selector, const std::vector<GlyphUnits>& glyphs,
                                    double t);

}  // namespace render
