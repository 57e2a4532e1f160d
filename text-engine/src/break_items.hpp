#pragma once
// A shaped paragraph as box, glue and penalty items: words and spaces cut at the line break
// opportunities, words split at tabs and hyphenation points, spaces made stretchable by the
// word spacing settings, forced breaks and the end of the paragraph marked.

#include <cstdint>
#include <string>
#include <vector>

#include "break_model.hpp"
#include "itemization.hpp"
#include "text-engine/hyphenation.hpp"

namespace text_engine {

// Items of S's text from byte `p` on (p > 0 past a drop cap).
std::vector<BreakItem> build_break_items(const ShapedParagraph& s, const TextParagraph& style, std::uint64_t p,
                                         const HyphenationContext& hyphenation);

// Byte offsets inside the word text[w0, w1) where it may be hyphenated: after its soft
// hyphens when it has any, else (with automatic hyphenation on) by its language.
std::vector<std::uint64_t> hyphenation_points(std::string_view text, std::uint64_t w0, std::uint64_t w1,
                                              const std::string& language, const TextParagraph& style,
                                              const HyphenationContext& hyphenation);

// The width of the hyphen a line broken at byte h would end with.
float hyphen_width(const ShapedParagraph& s, std::uint64_t h);

}  // namespace text_engine
