#pragma once
// Items and requests for the line breaker tests: one column of a given width, lines 12 apart.

#include <cmath>
#include <vector>

#include "break_model.hpp"
#include "line_slots.hpp"

namespace text_engine::testing {

inline BreakItem box(float w) { return {0, 0, w, ItemKind::Box}; }
inline BreakItem tab() { return {0, 0, 0, ItemKind::Tab}; }
inline BreakItem glue(float w, float stretch, float shrink) {
    return {0, 0, w, ItemKind::Glue, false, 0, stretch, shrink};
}
inline BreakItem penalty(float p, float w = 0, bool flagged = false) {
    return {0, 0, w, ItemKind::Penalty, flagged, p};
}
inline BreakItem finish() { return glue(0, kInfiniteStretch, 0); }
inline BreakItem forced() { return penalty(kForcedBreak); }

inline ColumnSlot column(float left, float right, float top = 0, float bottom = INFINITY) {
    ColumnSlot c;
    c.left = left;
    c.right = right;
    c.top = top;
    c.bottom = bottom;
    return c;
}

// A request over `items` with every line `width` wide.
struct BreakSetup {
    BreakSetup(std::vector<BreakItem> list, float width) : items(std::move(list)), columns{column(0, width)} {
        slots.columns = columns;
        slots.default_metrics = {10, 2, 12};
        request.items = items;
        request.slots = &slots;
    }
    BreakSetup(const BreakSetup&) = delete;
    std::vector<BreakItem> items;
    std::vector<ColumnSlot> columns;
    SlotState slots;
    BreakRequest request;
};

}  // namespace text_engine::testing
