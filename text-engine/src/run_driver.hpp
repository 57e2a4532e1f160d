#pragma once
// The steps of `layout_runs` around the paragraph layout: clamping the input, cutting the
// frame into columns, and aligning each column's lines vertically.

#include <optional>
#include <vector>

#include "line_slots.hpp"
#include "text-engine/frame.hpp"
#include "text-engine/paragraph.hpp"

namespace text_engine {

// A copy with every number in range (a value that is not finite takes its default), or
// nothing when the paragraph is in range already.
std::optional<TextParagraph> sanitized_paragraph(const TextParagraph& paragraph);

// The columns of a frame; none when the frame is unusable (not finite, beyond ±100000000,
// no width, or no height without auto_height).
std::vector<ColumnSlot> build_column_slots(const TextFrame& frame);

void align_frame_vertically(const TextFrame& frame, const std::vector<ColumnSlot>& columns, bool overflowed,
                            std::vector<LaidOutLine>& lines);

}  // namespace text_engine
