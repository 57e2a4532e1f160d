#pragma once
// The area a text block is set into: a rectangle or an outline, with exclusions that text
// flows around, cut into columns.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "text-engine/path.hpp"

namespace text_engine {

// Two corners, in either order.
struct FrameRect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct BaselineGrid {
    float offset = 0;
    float step = 0;
};

enum class VerticalAlign : std::uint8_t { Top = 0, Center = 1, Bottom = 2, Justify = 3 };

struct TextFrame {
    std::variant<FrameRect, Path> shape;
    std::vector<Path> exclusions;
    std::optional<BaselineGrid> baseline_grid;
    float column_gap = 12;
    float inset = 0;  // taken off every side
    std::uint16_t column_count = 1;  // 0 counts as 1
    bool auto_height = false;  // a rectangle grows downward without limit
    VerticalAlign vertical_align = VerticalAlign::Top;
};

}  // namespace text_engine
