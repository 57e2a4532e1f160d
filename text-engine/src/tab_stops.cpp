/*
 * Breaks a paragraph into lines greedily, measuring tabs as it goes, and finds the stop each tab
 * moves to. break_lines_first_fit feeds items to measure, which keeps the state of the current
 * line in a LineMeasure and puts its questions about tabs to a TabCallbacks. tab_callbacks answers
 * them from a TabStopTable, which must come sorted because the first match and the last entry are
 * taken as the nearest and the farthest stop.
 */
#include "tab_stops.hpp"

#include <algorithm>
#include <cmath>
#include <compare>
#include <string>

#include "unicode_text.hpp"

namespace text_engine {

namespace {

// Without explicit stops this is 0, so the default stops apply from the start of the line.
float last_position(const TabStopTable& table) { return table.stops.empty() ? 0.0f : table.stops.back().position; }

// The measuring state of one line of the first-fit breaker.
struct LineMeasure {
    float x = 0;
    float stretch = 0;
    float shrink = 0;
    // Once set, this stays set for the rest of the line; a later tab just restarts the fields
    // below.
    bool tab_pending = false;
    TabAlign align;
    float stop = 0;  // m
    float tab_start = 0;  // o
    float after_tab = 0;  // t
    bool char_found = false;
    float char_offset = 0;

    // How much of the text after the tab lies before the stop. With 30 units of text and a stop at
    // 100, the text begins at 100 for Left, 85 for Center and 70 for Right. OnChar acts like Right
    // until its character turns up.
    float aligned_offset() const {
        switch (align.kind) {
            case TabAlignKind::Left: return 0;
            case TabAlignKind::Center: return after_tab / 2;
            case TabAlignKind::Right:
            case TabAlignKind::RightAlt: return after_tab;
            case TabAlignKind::OnChar: return char_found ? char_offset : after_tab;
        }
        return 0;
    }
    // Text may not slide back over the tab's own start. With a Right stop at 100 and 30 units of
    // text, a tab at 40 ends the text at 100, but a tab at 90 ends it at 120.
    void place_after_tab() {
        const float aligned = stop - aligned_offset() + after_tab;
        x = std::isnan(aligned) ? tab_start + after_tab : std::max(tab_start + after_tab, aligned);
    }
};

void measure(const BreakItem& item, LineMeasure& m, const TabCallbacks& tabs) {
    switch (item.kind) {
        case ItemKind::Box:
            if (!m.tab_pending) {
                m.x += item.width;
                return;
            }
            // The first alignment character wins. Its offset must be taken before after_tab grows
            // by this box: 12 units already measured and a character 5 units into the box give 17.
            if (m.align.kind == TabAlignKind::OnChar && !m.char_found) {
                if (const auto w = tabs.width_before(item.start, item.end, m.align.character)) {
                    m.char_found = true;
                    m.char_offset = m.after_tab + *w;
                }
            }
            m.after_tab += item.width;
            m.place_after_tab();
            return;
        case ItemKind::Tab: {
            const TabTarget target = tabs.next_stop(m.x);
            // A stop behind the current position is moved up to it, so a tab cannot go backwards.
            m.stop = std::isnan(m.x) ? target.position : std::max(target.position, m.x);
            m.align = target.align;
            // Has to be saved before x jumps to the stop below.
            m.tab_start = m.x;
            m.after_tab = 0;
            m.tab_pending = true;
            m.char_found = false;
            m.x = m.stop;
            return;
        }
        case ItemKind::Glue:
            m.stretch += item.stretch;
            m.shrink += item.shrink;
            if (!m.tab_pending) {
                m.x += item.width;
                return;
            }
            m.after_tab += item.width;
            m.place_after_tab();
            return;
        case ItemKind::Penalty: return;
    }
}

// In a run of glue just the first one passes, so a line can end there but not between the later
// ones.
bool ends_box_or_tab(std::span<const BreakItem> items, std::size_t j) {
    return j > 0 && (items[j - 1].kind == ItemKind::Box || items[j - 1].kind == ItemKind::Tab);
}

}  // namespace

TabStopTable sorted_tab_stops(std::span<const TabStop> stops, float interval) {
    // An interval of 0 becomes 1, which keeps next_default_stop from dividing by zero.
    TabStopTable table{{stops.begin(), stops.end()}, std::max(interval, 1.0f)};
    // std::strong_order also ranks NaN positions, where a plain < would give the sort an
    // inconsistent order. Stops at the same position keep their given order.
    std::stable_sort(table.stops.begin(), table.stops.end(),
                     [](const TabStop& a, const TabStop& b) { return std::strong_order(a.position, b.position) < 0; });
    return table;
}

const TabStop* next_explicit_stop(const TabStopTable& table, float x) {
    for (const TabStop& stop : table.stops) {
        // The margin stops a tab that already stands on a stop, give or take rounding, from
        // choosing it again: with stops at 50 and 100, x = 49.995 goes to 100.
        if (stop.position > x + 0.01f) return &stop;
    }
    return nullptr;
}

float next_default_stop(const TabStopTable& table, float x) {
    const float last = last_position(table);
    const float from = std::isnan(x) ? last : std::max(last, x);
    // With an interval of 36 and the last stop at 50, x = 60 gives 72, and x = 72 gives 108
    // because the result is strictly beyond.
    return (std::floor(from / table.interval) + 1) * table.interval;
}

TabCallbacks tab_callbacks(const TabStopTable& table, const TabContext& context) {
    // The table is captured by reference and must outlive the callbacks; the context is copied
    // into them.
    return {
        [&table](float x) {
            if (const TabStop* stop = next_explicit_stop(table, x)) return TabTarget{stop->align, stop->position};
            return TabTarget{TabAlign{}, next_default_stop(table, x)};
        },
        [context](std::uint64_t start, std::uint64_t end, char32_t c) {
            return width_before_char(context, start, end, c);
        },
    };
}

TabCallbacks no_tab_callbacks() {
    return {
        [](float x) {
            return TabTarget{TabAlign{}, x};
        },
        [](std::uint64_t, std::uint64_t, char32_t) { return std::optional<float>(); },
    };
}

std::optional<float> width_before_char(const TabContext& context, std::uint64_t start, std::uint64_t end, char32_t c) {
    const std::string_view text = context.text;
    if (start > end || end > text.size() || !is_char_boundary(text, start) || !is_char_boundary(text, end)) {
        return std::nullopt;
    }
    std::string needle;
    append_utf8(needle, c);
    // Cutting the text at its end alone keeps p an offset into the whole text, and a match cannot
    // reach past `end`.
    const std::size_t p = text.substr(0, end).find(needle, start);
    if (p == std::string_view::npos || context.advances.size() <= start) return std::nullopt;
    const std::size_t at = std::min<std::size_t>(p, text.size());
    if (at >= context.advances.size()) return std::nullopt;
    // Advances are running totals by byte offset, so a difference is a width: totals 0, 5, 10, 15
    // with start 1 and a match at 3 give 10.
    return context.advances[at] - context.advances[start];
}

std::vector<LineRange> break_lines_first_fit(std::span<const BreakItem> items, const BreakRequest& request,
                                             const TabCallbacks& tabs) {
    const std::size_t n = items.size();
    std::size_t i = first_line_item(items);
    std::vector<LineBreak> breaks;
    for (std::size_t k = 0; i < n; ++k) {
        const float width = available_width(request, k);
        LineMeasure m;
        std::optional<LineBreak> candidate;
        std::optional<LineBreak> ending;
        for (std::size_t j = i; j < n && !ending; ++j) {
            const BreakItem& item = items[j];
            if (item.kind == ItemKind::Penalty && item.penalty >= kNoBreak) continue;
            // Glue right before a forced break is measured instead of being offered as a break, so
            // its stretch counts when the forced break ends the line.
            const bool glue_candidate =
                item.kind == ItemKind::Glue && ends_box_or_tab(items, j) && !(j + 1 < n && items[j + 1].is_forced());
            if (glue_candidate || item.kind == ItemKind::Penalty) {
                // A penalty's width, such as that of a hyphen, counts just when the line ends
                // there. Glue is judged before it is measured, so its own width is left out.
                const float l = m.x + (item.kind == ItemKind::Penalty ? item.width : 0.0f);
                const float r = adjustment_ratio(l, width, m.stretch, m.shrink);
                if (item.is_forced() || r < -1) {
                    // An overfull line goes back to its last candidate, even when the item reached
                    // is a forced break; the next line then meets that break again. With no
                    // candidate the line ends here, overfull.
                    ending = (r < -1 && candidate) ? *candidate : LineBreak{j, r};
                    continue;
                }
                candidate = LineBreak{j, r};
            }
            measure(item, m, tabs);
        }
        // The items ran out with no ending found, so the last candidate closes the line.
        if (!ending) ending = candidate;
        if (!ending) break;
        // An overfull ratio such as -3 is stored as -1, the full shrink.
        breaks.push_back({ending->item, std::max(ending->ratio, -1.0f)});
        const std::size_t b = ending->item;
        const std::size_t next = next_content(items, b + 1);
        if ((b == n - 1 && items[b].is_forced()) || next == n) break;
        i = next;
    }
    return build_line_ranges(items, breaks);
}

}  // namespace text_engine
