#pragma once
// Unicode text segmentation (ICU break iterators over the UTF-8 text itself, so every
// position is a byte offset): grapheme clusters, line break opportunities and words. Each
// thread makes its iterators once and reuses them.

#include <cstddef>
#include <string_view>
#include <vector>

namespace text_engine {

// Ascending extended grapheme cluster boundaries, always starting with 0 and ending with
// the text length (the single offset 0 for an empty text).
std::vector<std::size_t> cluster_boundaries(std::string_view text);

// The line break opportunities after the start of the text (UAX #14), ascending.
std::vector<std::size_t> line_break_positions(std::string_view text);

struct WordSegment {
    std::size_t start = 0;
    std::size_t end = 0;
    bool word_like = false;  // a word of letters, digits, kana or ideographs
};
// The word segments of a text (UAX #29), in order.
std::vector<WordSegment> word_segments(std::string_view text);

}  // namespace text_engine
