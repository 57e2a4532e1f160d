#pragma once
// Taking the glyphs of part of a shaped run for one line: the paragraph's own glyphs where
// the cut falls between independent glyphs, the part shaped again on its own where the cut
// falls on a glyph the shaper marked unsafe to break. And the hyphen a run ends a line with.

#include <cstdint>
#include <string_view>
#include <vector>

#include "itemization.hpp"

namespace text_engine {

// Shapes text[start, end) on its own with a run's face and settings (clusters stay offsets
// in `text`).
std::vector<ShapedGlyph> shape_slice(std::string_view text, std::uint64_t start, std::uint64_t end,
                                     const ShapedRun& run);

std::vector<ShapedGlyph> slice_run_glyphs(std::string_view text, const ShapedRun& run, std::uint64_t lo,
                                          std::uint64_t hi);

// The hyphen a run's face has (U+2010 HYPHEN, else U+002D), shaped in the run's style;
// clusters are 0.
std::vector<ShapedGlyph> hyphen_glyphs(const ShapedRun& run);

}  // namespace text_engine
