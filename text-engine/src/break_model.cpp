/*
 * Holds the arithmetic around line breaking: how wide a line may be, how far its glue must give to
 * fit, and which bytes it covers once the breaks are chosen. build_line_ranges takes the breaks as
 * ascending item indices and carries the start of each line over from the break before it, so they
 * must be handled in order.
 */
#include "break_model.hpp"

#include <algorithm>
#include <cmath>

namespace text_engine {

namespace {

constexpr float kNoSlotWidth = 1000000;

bool is_content(const BreakItem& item) {
    return item.kind == ItemKind::Box || item.kind == ItemKind::Tab || item.is_forced();
}

}  // namespace

std::size_t first_line_item(std::span<const BreakItem> items) {
    // Stops at a forced break, which may form an empty line of its own.
    std::size_t i = 0;
    while (i < items.size() && items[i].kind == ItemKind::Penalty && items[i].penalty > kForcedBreak) ++i;
    return i;
}

float available_width(const BreakRequest& request, std::size_t k) {
    float w = kNoSlotWidth;
    if (request.slots) {
        if (const auto slot = found_slot(*request.slots, k)) w = slot->right - slot->left;
    }
    w = w - request.left_indent - request.right_indent;
    if (k == 0) w -= request.first_line_indent;
    if (k < request.inset_lines) w -= request.inset_width;
    return std::max(w, 1.0f);
}

// A line of 90 set to 100 with stretch 20 gives 0.5; one of 104 with shrink 8 gives -0.5. The
// values 10000 and -10000 mark a line with nothing to stretch or shrink.
float adjustment_ratio(float l, float w, float y, float z) {
    if (std::abs(l - w) < 0.001f) return 0;
    if (w > l) {
        if (y >= kInfiniteStretch) return 0;
        return y > 0 ? (w - l) / y : 10000;
    }
    return z > 0 ? (w - l) / z : -10000;
}

std::size_t next_content(std::span<const BreakItem> items, std::size_t from) {
    while (from < items.size() && !is_content(items[from])) ++from;
    return from;
}

std::vector<LineRange> build_line_ranges(std::span<const BreakItem> items, const std::vector<LineBreak>& breaks) {
    std::vector<LineRange> lines;
    const std::size_t n = items.size();
    std::size_t i = first_line_item(items);
    for (const LineBreak& br : breaks) {
        const std::size_t b = br.item;
        LineRange line;
        line.start = i < n ? items[i].start : items[b].start;
        // Trailing glue and penalties are cut off, walking back from the break towards i.
        std::uint64_t e = items[b].start;
        std::size_t j = b;
        // Stops at i + 1, so the item that opens the line is not cut.
        while (j > i + 1 && (items[j - 1].kind == ItemKind::Glue || items[j - 1].kind == ItemKind::Penalty)) {
            --j;
            e = items[j].start;
        }
        if (j <= i + 1 && i <= b) e = std::max(e, line.start);
        line.end = std::max(e, line.start);
        // Glue and optional penalties after the break belong to neither line, so the next one does
        // not open with spaces.
        const std::size_t k = next_content(items, b + 1);
        line.next = k < n ? items[k].start : items[b].end;
        line.hyphenated = items[b].kind == ItemKind::Penalty && items[b].flagged && items[b].width > 0;
        line.forced = items[b].is_forced();
        line.ratio = std::abs(br.ratio) >= 10000 ? 0 : br.ratio;
        lines.push_back(line);
        i = k;
    }
    return lines;
}

}  // namespace text_engine
