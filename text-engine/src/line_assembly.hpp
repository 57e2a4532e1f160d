#pragma once
// Turning one broken line into a finished LaidOutLine: its glyphs (with the hyphen of a
// hyphenated line), word and letter spacing, visual order of its runs, tab widths and
// leaders, alignment, final positions, caret stops and decorations, and the drop cap on a
// paragraph's first line.

#include <cstdint>
#include <optional>
#include <span>

#include "break_model.hpp"
#include "itemization.hpp"
#include "line_slots.hpp"
#include "tab_stops.hpp"
#include "text-engine/layout.hpp"

namespace text_engine {

struct DropCapPlacement {
    std::uint64_t text_end = 0;  // the drop cap is text[0, text_end)
    float width = 0;  // taken off the lines it spans
    std::size_t lines = 0;
};

// What every line of one paragraph shares.
struct ParagraphLines {
    const ShapedParagraph& shaped;
    const TextParagraph& style;
    std::uint64_t paragraph = 0;
    std::span<const ColumnSlot> columns;
    const TabStopTable& tabs;
    std::optional<DropCapPlacement> drop_cap;
    float line_height = 0;
    std::size_t line_count = 0;
};

struct LineGeometry {
    LineSlot slot;
    std::optional<LineSlot> drop_cap_slot;  // the slot of the drop cap's last line, when found
    float ascent = 0;
    float descent = 0;
};

LaidOutLine assemble_line(const ParagraphLines& paragraph, std::size_t index, const LineRange& range,
                          const LineGeometry& geometry);

// The order in which runs of the given levels are shown (rule L2 at run granularity).
std::vector<std::size_t> visual_run_order(const std::vector<std::uint8_t>& levels);

}  // namespace text_engine
