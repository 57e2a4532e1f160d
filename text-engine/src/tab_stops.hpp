#pragma once
// Tab stops: the sorted table of a paragraph's stops with default stops beyond the last one
// every `interval`, and the questions the first-fit breaker and line assembly ask of it.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "break_model.hpp"
#include "text-engine/paragraph.hpp"

namespace text_engine {

struct TabStopTable {
    std::vector<TabStop> stops;  // by position, stable
    float interval = 36;  // at least 1
};

TabStopTable sorted_tab_stops(std::span<const TabStop> stops, float interval);

// The stop a tab at x goes to: the first explicit stop beyond x + 0.01, else the next
// default stop (left-aligned, no leader) strictly above floor(max(last stop, x) / interval).
// A NaN x counts as the last stop's position.
const TabStop* next_explicit_stop(const TabStopTable& table, float x);
float next_default_stop(const TabStopTable& table, float x);

struct TabTarget {
    TabAlign align;
    float position = 0;
};

// The two questions the first-fit breaker asks while it measures tabs.
struct TabCallbacks {
    std::function<TabTarget(float x)> next_stop;
    // Width of the text from `start` to the first `c` inside [start, end), or nothing.
    std::function<std::optional<float>(std::uint64_t start, std::uint64_t end, char32_t c)> width_before;
};

TabCallbacks tab_callbacks(const TabStopTable& table, const TabContext& context);
// For a paragraph without stops: a tab does not move, and no alignment character is found.
TabCallbacks no_tab_callbacks();

std::optional<float> width_before_char(const TabContext& context, std::uint64_t start, std::uint64_t end, char32_t c);

std::vector<LineRange> break_lines_first_fit(std::span<const BreakItem> items, const BreakRequest& request,
                                             const TabCallbacks& tabs);

}  // namespace text_engine
