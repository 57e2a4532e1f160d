#pragma once
// The box, glue and penalty model of a paragraph, as the line breakers take it.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "line_slots.hpp"
#include "text-engine/paragraph.hpp"

namespace text_engine {

enum class ItemKind : std::uint8_t { Box = 0, Tab = 1, Glue = 2, Penalty = 3 };

inline constexpr float kForcedBreak = -10000;  // a penalty at or below breaks always
inline constexpr float kNoBreak = 10000;  // a penalty at or above never breaks
inline constexpr float kInfiniteStretch = 1000000;

struct BreakItem {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    float width = 0;  // a penalty's width counts only when the line ends there (a hyphen)
    ItemKind kind = ItemKind::Box;
    bool flagged = false;  // a hyphenation break
    float penalty = 0;
    float stretch = 0;
    float shrink = 0;

    bool is_forced() const { return kind == ItemKind::Penalty && penalty <= kForcedBreak; }
};

// What the tab alignment needs of the text: the text and its advance before every byte.
struct TabContext {
    std::string_view text;
    std::span<const float> advances;
};

struct BreakRequest {
    float left_indent = 0;
    float right_indent = 0;
    float first_line_indent = 0;
    std::uint8_t hyphen_limit = 0;  // most consecutive hyphenated lines; 0: no limit
    std::span<const TabStop> tab_stops;
    float tab_interval = 36;
    std::size_t inset_lines = 0;  // the first lines are shortened by inset_width (a drop cap)
    float inset_width = 0;
    bool first_fit = false;
    TabContext tabs;
    std::span<const BreakItem> items;
    SlotState* slots = nullptr;
};

// Where a line ends and how much it was stretched.
struct LineBreak {
    std::size_t item = 0;
    float ratio = 0;
};

struct LineRange {
    std::uint64_t start = 0;
    std::uint64_t end = 0;  // trailing glue and penalties cut off
    std::uint64_t next = 0;  // where the next line's content begins
    float ratio = 0;  // 0 when its magnitude is 10000 or more
    bool hyphenated = false;
    bool forced = false;
};

// The width available to line k: the slot (1000000 without one) less the indents, the
// first line's indent and the inset, at least 1.
float available_width(const BreakRequest& request, std::size_t k);

// The adjustment ratio of a line of natural width `l` with stretch `y` and shrink `z` set
// to width `w`.
float adjustment_ratio(float l, float w, float y, float z);

// The first item index at or after `from` that is a box, a tab or a forced break.
std::size_t next_content(std::span<const BreakItem> items, std::size_t from);

// Where the first line's content begins: the first item that is not a penalty above the
// forced level.
std::size_t first_line_item(std::span<const BreakItem> items);

std::vector<LineRange> build_line_ranges(std::span<const BreakItem> items, const std::vector<LineBreak>& breaks);

}  // namespace text_engine
