#pragma once
// One paragraph of a text block as the callers hand it to the run layout.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text-engine/style_span.hpp"

namespace text_engine {

enum class TabAlignKind : std::uint8_t { Left, Center, Right, RightAlt, OnChar };

// How the text after a tab sits against its stop; `OnChar` aligns on `character`.
struct TabAlign {
    TabAlignKind kind = TabAlignKind::Left;
    char32_t character = 0;
};

struct TabStop {
    float position = 0;  // pixels from the line's start
    TabAlign align;
    std::optional<char32_t> leader;  // fills the space the tab takes
};

// Lines spanned by the drop cap (below 2: none) and grapheme clusters it is made of.
struct DropCap {
    std::uint8_t lines = 0;
    std::uint8_t chars = 0;
};

// Values 0 to 3 justify every line but the last (and those ending in a forced break),
// which are aligned left, centre, right or justified too; 4 to 6 align without justifying.
// Other values are positioned like `Left`.
enum class ParagraphAlign : std::uint8_t {
    JustifyLeft = 0,
    JustifyCenter = 1,
    JustifyRight = 2,
    JustifyAll = 3,
    Left = 4,
    Center = 5,
    Right = 6,
};

struct TextParagraph {
    std::string text;
    std::vector<TabStop> tab_stops;
    std::uint32_t line_height_kind = 0;  // 0: a multiple of the natural line height; 1: pixels
    float line_height = 1.2f;
    std::uint8_t keep_together = 0;
    std::uint8_t keep_with_next = 0;  // lines of the next paragraph that share this one's last column
    std::uint8_t widow_lines = 1;
    std::uint8_t orphan_lines = 1;
    float hyphen_penalty = 50;
    std::uint8_t hyphenate_min_word = 5;
    std::uint8_t hyphenate_min_before = 2;
    std::uint8_t hyphenate_min_after = 2;
    std::uint8_t hyphenate_limit = 3;  // most consecutive hyphenated lines; 0 = no limit
    std::uint8_t hyphenate = 1;
    std::uint8_t hyphenate_capitalized = 1;
    float indent_left = 0;
    float indent_right = 0;
    float indent_first_line = 0;
    float space_before = 0;
    float space_after = 0;
    float tab_interval = 36;
    float word_spacing_min = 0.8f;
    float word_spacing_desired = 1.0f;
    float word_spacing_max = 1.33f;
    float letter_spacing_min = 0;
    float letter_spacing_max = 0;
    std::optional<DropCap> drop_cap;
    std::uint8_t first_fit = 0;  // break greedily, line by line
    std::uint8_t grid_enabled = 0;  // snap baselines to the frame's baseline grid
    std::uint8_t direction = 0;  // 0 automatic, 1 left to right, 2 right to left
    ParagraphAlign align = ParagraphAlign::Left;
    std::vector<StyleSpan> spans;
};

}  // namespace text_engine
