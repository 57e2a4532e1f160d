#pragma once
// Preparing one paragraph for line breaking: its settled spans, the bidi level of every
// byte, a face for every grapheme cluster (with fallback), runs of equal properties shaped
// one by one, and the advance width before every byte.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "run_shaping.hpp"
#include "text-engine/font_context.hpp"
#include "text-engine/paragraph.hpp"

namespace text_engine {

struct ShapedParagraph {
    std::string text;
    std::vector<StyleSpan> spans;  // settled: the last ends at the text length
    std::vector<ShapedRun> runs;  // logical order
    std::vector<float> advances;  // text length + 1 entries: advances of the glyphs before each byte
    std::uint8_t base_level = 0;  // level of the text's first paragraph
    bool rtl() const { return base_level % 2 == 1; }
};

// The runs that start before t and end after s. Runs lie in text order, one after another,
// so they are found by bisection.
std::span<const ShapedRun> runs_overlapping(const ShapedParagraph& paragraph, std::uint64_t s, std::uint64_t t);

// The paragraph's spans cut to the text, each ending on a character boundary after the one
// before (spans that would not are dropped), the last reaching the text length; the default
// span when none is left.
std::vector<StyleSpan> resolve_span_styles(const TextParagraph& paragraph);

ShapedParagraph shape_paragraph(const TextParagraph& paragraph, FontContext& fonts);

}  // namespace text_engine
