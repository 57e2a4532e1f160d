#pragma once
// The marks a positioned run leaves on its line: caret stops by grapheme, underline and
// strike-through strokes, and the leader glyphs that fill a tab.

#include <cstdint>
#include <string_view>
#include <vector>

#include "itemization.hpp"
#include "text-engine/layout.hpp"

namespace text_engine {

// A run of a line with its glyphs placed (x absolute, y relative to the baseline).
struct PlacedRun {
    const ShapedRun* shaped = nullptr;
    std::vector<PositionedGlyph> glyphs;
    std::uint64_t start = 0;  // the part of the shaped run on this line
    std::uint64_t end = 0;
    float x_start = 0;
    float x_end = 0;
};

void append_caret_stops(std::string_view text, const PlacedRun& run, std::uint64_t line_end,
                        std::vector<CaretStop>& carets);

void append_decorations(const PlacedRun& run, const StyleSpan& span, std::vector<Decoration>& decorations);

// A tab with a leader, from the line's content start.
struct TabFill {
    const ShapedRun* run = nullptr;
    float x0 = 0;
    float x1 = 0;
    char32_t leader = 0;
};

// The leader glyphs of a tab as one more run, empty when the face lacks the leader or it is
// too narrow; `pen_start` is where the line's content starts.
std::optional<LineRun> leader_run(const TabFill& fill, float pen_start, std::uint32_t decoration_tag);

inline constexpr std::size_t kMostLeaderGlyphs = 4096;

}  // namespace text_engine
