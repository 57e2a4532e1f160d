#pragma once
// Laying out one paragraph of a text block: shaping, the drop cap, items, breaking against
// the line slots of the columns (twice when the measured line heights move the slots),
// the keep rules, and assembling every line onto the block's line list.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "line_slots.hpp"
#include "text-engine/font_context.hpp"
#include "text-engine/hyphenation.hpp"
#include "text-engine/layout.hpp"
#include "text-engine/paragraph.hpp"

namespace text_engine {

// Absent, or the line before which the paragraph moves on to the next column (0: the whole
// paragraph begins in the next column).
using ParagraphHint = std::optional<std::size_t>;

struct ParagraphOutcome {
    enum class Kind : std::uint8_t { Done = 0, Overflow = 1, Reflow = 2 };
    Kind kind = Kind::Done;
    TextPosition overflow;  // Overflow: where the text stopped fitting
    std::size_t reflow_hint = 0;  // Reflow: lay the paragraph out again with this hint
};

// `spacing` is the previous paragraph's space after (not negative); `keep_rules` lets the
// keep rules ask for a Reflow. On Done `cursor` moves past the last line; on Overflow it
// is left with no column (the number of columns). Nothing is appended on Reflow.
ParagraphOutcome layout_paragraph(std::size_t index, const TextParagraph& paragraph,
                                  std::span<const ColumnSlot> columns, LayoutCursor& cursor, float spacing,
                                  ParagraphHint hint, bool keep_rules, FontContext& fonts,
                                  const HyphenationContext& hyphenation, std::vector<LaidOutLine>& lines);

// The largest size a drop cap may take for a given cap-height target: a cap height under a
// quarter of the em counts as a quarter em, and no span is larger than 10000 pixels.
float drop_cap_size(float size, float cap_height, float target);

}  // namespace text_engine
