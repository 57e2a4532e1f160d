#pragma once
// What the layout reads of an element's style: the CSS flexbox properties (and a plain
// grid of equal columns), with every size a border-box size.

#include <cstdint>
#include <optional>

#include "gui/geometry.hpp"

namespace gui {

// A length in logical pixels, a fraction of the containing block, or auto. A float
// converts to pixels, so `w(28)` is 28 px.
struct Length {
    enum class Kind : std::uint8_t { Auto, Px, Fraction };
    Kind kind = Kind::Auto;
    float value = 0;

    constexpr Length() = default;
    constexpr Length(float px) : kind(Kind::Px), value(px) {}  // NOLINT: pixels read naturally
    constexpr Length(int px) : kind(Kind::Px), value(static_cast<float>(px)) {}  // NOLINT
    static constexpr Length fraction(float f) {
        Length l;
        l.kind = Kind::Fraction;
        l.value = f;
        return l;
    }
    bool is_auto() const { return kind == Kind::Auto; }
    bool operator==(const Length&) const = default;
};

// 0.5 is 50 % of the containing block.
constexpr Length relative(float f) { return Length::fraction(f); }
inline constexpr Length kAuto{};

enum class Display : std::uint8_t { Flex, Block, Grid, None };
enum class Position : std::uint8_t { Relative, Absolute };
enum class FlexDirection : std::uint8_t { Row, Column, RowReverse, ColumnReverse };
enum class FlexWrap : std::uint8_t { NoWrap, Wrap };
enum class Align : std::uint8_t { Start, End, Center, Baseline, Stretch };
enum class Justify : std::uint8_t { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
enum class AlignContent : std::uint8_t { Start, End, Center, Stretch, SpaceBetween, SpaceAround, SpaceEvenly };
enum class Overflow : std::uint8_t { Visible, Hidden, Scroll };

struct LayoutStyle {
    Display display = Display::Block;
    Position position = Position::Relative;
    FlexDirection direction = FlexDirection::Row;
    FlexWrap wrap = FlexWrap::NoWrap;
    Align align_items = Align::Stretch;
    std::optional<Align> align_self;  // none: the container's `align_items`
    AlignContent align_content = AlignContent::Stretch;
    Justify justify_content = Justify::Start;
    float grow = 0;
    float shrink = 1;
    Length basis;
    Length width, height;
    Length min_width, min_height;  // auto: the automatic minimum of flex items
    Length max_width, max_height;  // auto: none
    Edges<Length> margin = Edges<Length>::all(Length(0));
    Edges<Length> padding = Edges<Length>::all(Length(0));
    Edges<float> border;
    Edges<Length> inset;  // absolute positioning only
    Length column_gap = Length(0);
    Length row_gap = Length(0);
    Overflow overflow_x = Overflow::Visible;
    Overflow overflow_y = Overflow::Visible;
    std::uint16_t grid_columns = 1;  // grid only

    bool operator==(const LayoutStyle&) const = default;
};

}  // namespace gui
