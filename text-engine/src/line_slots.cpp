/*
 * Finds a slot for each line by moving a trial baseline down a column until the free width at that
 * height is large enough, then by going on to later columns. SlotState carries the work from line
 * to line: slots and cursors grow together, and each search starts from the cursor the previous
 * one left. Because results are kept, metrics and columns should be final before the slots that
 * depend on them are asked for.
 */
#include "line_slots.hpp"

#include <algorithm>
#include <cmath>

namespace text_engine {

namespace {

constexpr int kMostAttempts = 20000;
constexpr float kGiveUpBelowTop = 1000000;

using Interval = std::pair<double, double>;

// Intersects each pair, and drops pairs that merely touch. 0 to 100 against 10 to 40 and 60 to 120
// leaves 10 to 40 and 60 to 100.
std::vector<Interval> intersect(const std::vector<Interval>& list, const std::vector<Interval>& spans) {
    std::vector<Interval> out;
    for (const Interval& a : list) {
        for (const Interval& s : spans) {
            const Interval i{std::max(a.first, s.first), std::min(a.second, s.second)};
            if (i.second > i.first) out.push_back(i);
        }
    }
    return out;
}

// The smallest interval holding the exclusion over the band [top, bottom].
std::optional<Interval> exclusion_extent(const EdgeShape& shape, double top, double bottom, const double (&ys)[3]) {
    std::optional<Interval> extent;
    // Growing one interval means that a gap between two parts of an exclusion is blocked too.
    const auto add = [&](double x) {
        if (!extent) extent = Interval{x, x};
        extent->first = std::min(extent->first, x);
        extent->second = std::max(extent->second, x);
    };
    shape.for_edges_near(top, bottom, [&](const Edge& e) {
        const double lo = std::min(e.y0, e.y1), hi = std::max(e.y0, e.y1);
        // A nearly level edge counts with both ends; this also keeps the division below away from
        // zero.
        if (std::abs(e.y1 - e.y0) < 1e-9) {
            add(e.x0);
            add(e.x1);
            return;
        }
        // Adds the edge's x where it enters and leaves the band. An edge from (0, 0) to (100, 100)
        // in a band from 20 to 40 adds 20 and 40.
        for (double y : {std::max(top, lo), std::min(bottom, hi)})
            add(e.x0 + (e.x1 - e.x0) * ((y - e.y0) / (e.y1 - e.y0)));
    });
    for (double y : ys) {
        for (const Interval& s : scanline_spans(shape, y)) {
            add(s.first);
            add(s.second);
        }
    }
    return extent;
}

// Cuts the hole out of each candidate, leaving up to two pieces: 0 to 100 with a hole from 30 to
// 50 becomes 0 to 30 and 50 to 100. A hole that only touches a candidate leaves it whole.
void carve(std::vector<Interval>& candidates, const Interval& hole) {
    std::vector<Interval> out;
    for (const Interval& c : candidates) {
        if (hole.second <= c.first || hole.first >= c.second) {
            out.push_back(c);
            continue;
        }
        if (hole.first > c.first) out.push_back({c.first, hole.first});
        if (hole.second < c.second) out.push_back({hole.second, c.second});
    }
    candidates = std::move(out);
}

// The widest free interval of a column over the band of a line with baseline b.
std::optional<Interval> widest_interval(const ColumnSlot& column, float b, const LineMetrics& m) {
    const float top = b - m.ascent;
    const float bottom = b + m.descent;
    // The outline is tested at three heights, 0.01 inside the band's top and bottom and in its
    // middle, and a stretch must lie inside it at all three.
    const double y1 = double{top} + 0.01;
    const double ym = static_cast<double>((top + bottom) / 2.0f);
    const double y3 = double{bottom} - 0.01;
    const double ys[3] = {y1, ym, y3};
    std::vector<Interval> candidates{{column.left, column.right}};
    if (column.outline) {
        for (double y : ys) candidates = intersect(candidates, scanline_spans(*column.outline, y));
    }
    // Every height the band is asked about; an exclusion wholly above or below them all
    // takes nothing away.
    const double band_top = std::min({double{top}, y1, ym, y3});
    const double band_bottom = std::max({double{bottom}, y1, ym, y3});
    static const ExclusionShapes kNoExclusions;
    for (const auto& exclusion : column.exclusions ? *column.exclusions : kNoExclusions) {
        if (exclusion->edges().empty() || exclusion->max_y() < band_top || exclusion->min_y() > band_bottom) continue;
        const auto extent = exclusion_extent(*exclusion, top, bottom, ys);
        if (extent && extent->second > extent->first) carve(candidates, *extent);
    }
    std::optional<Interval> best;
    for (const Interval& c : candidates) {
        // With >=, the later of two equally wide candidates wins.
        if (!best || c.second - c.first >= best->second - best->first) best = c;
    }
    return best;
}

// NextColumn ends the search in this column only; GiveUp ends it for the whole line.
enum class Search { Found, NextColumn, GiveUp };

Search search_column(const SlotState& state, const ColumnSlot& column, std::size_t index, float b, const LineMetrics& m,
                     LineSlot& slot) {
    // Without a grid, the baseline moves down a quarter of the line height per try, and at least
    // 1.
    float step = std::max(0.25f * m.height, 1.0f);
    if (state.grid_enabled && column.baseline_grid) {
        const BaselineGrid& grid = *column.baseline_grid;
        if (grid.step >= 1 && std::isfinite(grid.offset) && std::isfinite(grid.step)) {
            // Rounds up to a grid line, and never above the first one: offset 10, step 12 and b =
            // 30 give 34. The 0.001 lets a baseline a hair below a grid line stay on it. Using the
            // grid's step below keeps later tries on the grid.
            b = std::max(std::ceil((b - grid.offset) / grid.step - 0.001f), 0.0f) * grid.step + grid.offset;
            step = grid.step;
        }
    }
    // A column narrower than the narrowest slot has no room at any height; a finite one is
    // left at once instead of after trying every height.
    if (static_cast<float>(double{column.right} - double{column.left}) < state.min_slot_width &&
        std::isfinite(column.bottom)) {
        return Search::NextColumn;
    }
    for (int attempt = 0;; ++attempt) {
        const float bottom = b + m.descent;
        // Leaves the column when the line no longer fits, with 0.01 of tolerance for rounding. The
        // other tests stop the loop when b is not finite, when the step is too small to change b,
        // or after kMostAttempts tries.
        if (!std::isfinite(bottom) || b + step == b || attempt > kMostAttempts - 1 || bottom > column.bottom + 0.01f) {
            return Search::NextColumn;
        }
        if (const auto best = widest_interval(column, b, m)) {
            if (static_cast<float>(best->second - best->first) >= state.min_slot_width) {
                slot = {true, index, static_cast<float>(best->first), static_cast<float>(best->second), b};
                return Search::Found;
            }
        }
        // An endless column has no bottom to stop at, so a distance limit ends the search instead.
        if (std::isinf(column.bottom) && b > column.top + kGiveUpBelowTop) return Search::GiveUp;
        b += step;
    }
}

// Appends exactly one slot and one cursor, found or not, which line_slot's loop relies on.
void compute_next_slot(SlotState& state) {
    const std::size_t n = state.slots.size();
    const LayoutCursor cursor = state.cursors.empty() ? state.start_cursor : state.cursors.back();
    std::size_t first = cursor.column;
    bool continuing = cursor.y.has_value();
    if (state.frame_break && *state.frame_break == n) {
        // A break moves on only if text already stands in the column; a cursor without y is at a
        // fresh column and stays there.
        if (continuing) ++first;
        continuing = false;
    }
    const LineMetrics& m = n < state.line_metrics.size() ? state.line_metrics[n] : state.default_metrics;
    const float continued = cursor.y.value_or(0) + m.height + (n == 0 ? state.first_line_gap : 0.0f);
    for (std::size_t f = first; f < state.columns.size(); ++f) {
        const ColumnSlot& column = state.columns[f];
        const float b = continuing && f == first ? continued : column.top + m.ascent;
        LineSlot slot;
        const Search result = search_column(state, column, f, b, m, slot);
        if (result == Search::Found) {
            state.slots.push_back(slot);
            state.cursors.push_back({slot.baseline, f, 0});
            return;
        }
        if (result == Search::GiveUp) break;
    }
    state.slots.push_back(LineSlot{});
    // The cursor past the last column makes later lines fail at once, without another search.
    state.cursors.push_back({std::nullopt, state.columns.size(), 0});
}

}  // namespace

// Returns a copy, so later growth of the slot list cannot invalidate it.
LineSlot line_slot(SlotState& state, std::size_t k) {
    while (state.slots.size() <= k) compute_next_slot(state);
    return state.slots[k];
}

std::optional<LineSlot> found_slot(SlotState& state, std::size_t k) {
    const LineSlot slot = line_slot(state, k);
    if (!slot.found) return std::nullopt;
    return slot;
}

}  // namespace text_engine
