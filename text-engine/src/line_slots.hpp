#pragma once
// Where each line of a paragraph goes: the column, the baseline and the widest stretch of
// the column at the line's height that lies inside its outline and outside its exclusions.
// Slots are found lazily, once each, in line order, and kept, so the breakers and the final
// placement see the same geometry.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "edge_shape.hpp"
#include "text-engine/frame.hpp"
#include "text-engine/layout.hpp"

namespace text_engine {

using ExclusionShapes = std::vector<std::shared_ptr<const EdgeShape>>;

// One column of the frame, as the run layout builds it. The shapes, and the list of
// exclusions itself, are shared by all the columns of a frame.
struct ColumnSlot {
    std::shared_ptr<const ExclusionShapes> exclusions;  // none when null
    std::shared_ptr<const EdgeShape> outline;
    FrameTag tag;
    std::optional<BaselineGrid> baseline_grid;
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;  // +infinity for a column that grows downward
};

struct LineMetrics {
    float ascent = 0;
    float descent = 0;
    float height = 0;  // to the next baseline
};

struct LineSlot {
    bool found = false;  // false: no room is left, and the rest means nothing
    std::size_t column = 0;
    float left = 0;
    float right = 0;
    float baseline = 0;
};

struct SlotState {
    std::optional<std::size_t> frame_break;  // before this line, text moves to the next column
    std::vector<LineMetrics> line_metrics;
    LineMetrics default_metrics;  // for lines beyond the list
    std::vector<LineSlot> slots;
    std::vector<LayoutCursor> cursors;  // after each slot
    LayoutCursor start_cursor;
    std::span<const ColumnSlot> columns;
    float first_line_gap = 0;  // below the previous baseline for line 0 when it continues
    float min_slot_width = 1;
    bool grid_enabled = false;
};

// Slot k, computing the missing slots before it in order.
LineSlot line_slot(SlotState& state, std::size_t k);

// The slot of line k when it was found (for the breakers); nothing otherwise.
std::optional<LineSlot> found_slot(SlotState& state, std::size_t k);

}  // namespace text_engine
