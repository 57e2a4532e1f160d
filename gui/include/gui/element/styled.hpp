/*
 * Gives an element type a chainable vocabulary for filling in its Style. Each setter, directly or
 * through another setter, hands a small lambda to the private set(), which fetches the element's
 * Style through style() and runs the lambda on it at once. Setters overwrite fields and keep no
 * record of earlier values, so where two touch the same field the later call in the chain wins.
 * Nothing is laid out or painted here; the values simply wait in the Style.
 */
#pragma once
// The style setters every styled element shares. Each returns the element as an rvalue,
// so that a chain on a new element moves it into its parent:
//
//     div().flex().items_center().gap(12).p(8).rounded(12).bg(c).child("Saved")

#include <utility>

#include "gui/element/style.hpp"

namespace gui {

// D is the element class itself: it must derive from Styled<D> and have a style() that set() can
// call and that yields a modifiable Style. The call is resolved at compile time, without a virtual
// function.
template <class D>
class Styled {
public:
    // One setter a line, as a table of what each sets.
    // clang-format off
    // Layout.
    D&& flex() { return set([](Style& s) { s.layout.display = Display::Flex; }); }
    // Switches the display to Flex as well as choosing the direction, so no separate flex() is
    // needed. flex() alone leaves the direction as it was.
    D&& flex_row() {
        return set([](Style& s) { s.layout.display = Display::Flex; s.layout.direction = FlexDirection::Row; });
    }
    D&& flex_col() {
        return set([](Style& s) { s.layout.display = Display::Flex; s.layout.direction = FlexDirection::Column; });
    }
    // Writes the wrap mode only and, unlike flex_row() and flex_col(), leaves the display as it
    // is.
    D&& flex_wrap() { return set([](Style& s) { s.layout.wrap = FlexWrap::Wrap; }); }
    D&& block() { return set([](Style& s) { s.layout.display = Display::Block; }); }
    // The count is 16 bits wide, so a larger number converted to it wraps: 65537 would become 1
    // column.
    D&& grid(std::uint16_t columns) {
        return set([=](Style& s) { s.layout.display = Display::Grid; s.layout.grid_columns = columns; });
    }
    // Shares the display field with flex(), block() and grid(), so a later flex_row() in the same
    // chain undoes it.
    D&& display_none() { return set([](Style& s) { s.layout.display = Display::None; }); }
    D&& relative() { return set([](Style& s) { s.layout.position = Position::Relative; }); }
    D&& absolute() { return set([](Style& s) { s.layout.position = Position::Absolute; }); }

    D&& w(Length l) { return set([=](Style& s) { s.layout.width = l; }); }
    D&& h(Length l) { return set([=](Style& s) { s.layout.height = l; }); }
    // One length for both sides; a later h() changes just the height, so size(20).h(10) is 20 wide
    // and 10 high.
    D&& size(Length l) { return set([=](Style& s) { s.layout.width = l; s.layout.height = l; }); }
    // The gui:: qualifier is needed: inside the class a bare relative would find the member
    // relative(), which takes no argument and sets the position.
    D&& w_full() { return w(gui::relative(1)); }
    D&& h_full() { return h(gui::relative(1)); }
    D&& size_full() { return size(gui::relative(1)); }
    D&& min_w(Length l) { return set([=](Style& s) { s.layout.min_width = l; }); }
    D&& min_h(Length l) { return set([=](Style& s) { s.layout.min_height = l; }); }
    D&& max_w(Length l) { return set([=](Style& s) { s.layout.max_width = l; }); }
    D&& max_h(Length l) { return set([=](Style& s) { s.layout.max_height = l; }); }

    D&& flex_grow(float g = 1) { return set([=](Style& s) { s.layout.grow = g; }); }
    D&& flex_shrink(float f = 1) { return set([=](Style& s) { s.layout.shrink = f; }); }
    D&& flex_shrink_0() { return flex_shrink(0); }
    D&& flex_basis(Length l) { return set([=](Style& s) { s.layout.basis = l; }); }
    // grow 1, shrink 1, basis 0.
    D&& flex_1() { return set([](Style& s) { s.layout.grow = 1; s.layout.shrink = 1; s.layout.basis = Length(0); }); }
    // Leaves the basis alone, so flex_1().flex_none() still has a basis of 0.
    D&& flex_none() { return set([](Style& s) { s.layout.grow = 0; s.layout.shrink = 0; }); }
    // Sets both axes; gap(12).gap_y(4) leaves 12 between columns and 4 between rows.
    D&& gap(Length l) { return set([=](Style& s) { s.layout.column_gap = l; s.layout.row_gap = l; }); }
    D&& gap_x(Length l) { return set([=](Style& s) { s.layout.column_gap = l; }); }
    D&& gap_y(Length l) { return set([=](Style& s) { s.layout.row_gap = l; }); }

    D&& items_start() { return align_items(Align::Start); }
    D&& items_center() { return align_items(Align::Center); }
    D&& items_end() { return align_items(Align::End); }
    D&& items_baseline() { return align_items(Align::Baseline); }
    D&& items_stretch() { return align_items(Align::Stretch); }
    // The items_ setters all end here and write one field, so the last of them in a chain decides.
    D&& align_items(Align a) { return set([=](Style& s) { s.layout.align_items = a; }); }
    D&& align_self(Align a) { return set([=](Style& s) { s.layout.align_self = a; }); }
    D&& justify_start() { return justify(Justify::Start); }
    D&& justify_center() { return justify(Justify::Center); }
    D&& justify_end() { return justify(Justify::End); }
    D&& justify_between() { return justify(Justify::SpaceBetween); }
    D&& justify_around() { return justify(Justify::SpaceAround); }
    D&& justify_evenly() { return justify(Justify::SpaceEvenly); }
    D&& justify(Justify j) { return set([=](Style& s) { s.layout.justify_content = j; }); }
    D&& align_content(AlignContent a) { return set([=](Style& s) { s.layout.align_content = a; }); }

    // Replaces all four sides, so it belongs before the single-side setters: p(8).pt(2) gives 2 on
    // top and 8 elsewhere, while pt(2).p(8) gives 8 all round. m(), inset(), border() and
    // rounded() follow the same rule.
    D&& p(Length l) { return set([=](Style& s) { s.layout.padding = Edges<Length>::all(l); }); }
    D&& px(Length l) { return set([=](Style& s) { s.layout.padding.left = l; s.layout.padding.right = l; }); }
    D&& py(Length l) { return set([=](Style& s) { s.layout.padding.top = l; s.layout.padding.bottom = l; }); }
    D&& pt(Length l) { return set([=](Style& s) { s.layout.padding.top = l; }); }
    D&& pr(Length l) { return set([=](Style& s) { s.layout.padding.right = l; }); }
    D&& pb(Length l) { return set([=](Style& s) { s.layout.padding.bottom = l; }); }
    D&& pl(Length l) { return set([=](Style& s) { s.layout.padding.left = l; }); }
    D&& m(Length l) { return set([=](Style& s) { s.layout.margin = Edges<Length>::all(l); }); }
    D&& mx(Length l) { return set([=](Style& s) { s.layout.margin.left = l; s.layout.margin.right = l; }); }
    D&& my(Length l) { return set([=](Style& s) { s.layout.margin.top = l; s.layout.margin.bottom = l; }); }
    D&& mt(Length l) { return set([=](Style& s) { s.layout.margin.top = l; }); }
    D&& mr(Length l) { return set([=](Style& s) { s.layout.margin.right = l; }); }
    D&& mb(Length l) { return set([=](Style& s) { s.layout.margin.bottom = l; }); }
    D&& ml(Length l) { return set([=](Style& s) { s.layout.margin.left = l; }); }
    // Writes the inset only. The position mode stays as it is, so absolute() or relative() has to
    // be called separately.
    D&& top(Length l) { return set([=](Style& s) { s.layout.inset.top = l; }); }
    D&& right(Length l) { return set([=](Style& s) { s.layout.inset.right = l; }); }
    D&& bottom(Length l) { return set([=](Style& s) { s.layout.inset.bottom = l; }); }
    D&& left(Length l) { return set([=](Style& s) { s.layout.inset.left = l; }); }
    D&& inset(Length l) { return set([=](Style& s) { s.layout.inset = Edges<Length>::all(l); }); }
    D&& overflow_hidden() {
        return set([](Style& s) { s.layout.overflow_x = Overflow::Hidden; s.layout.overflow_y = Overflow::Hidden; });
    }
    D&& overflow_x_hidden() { return set([](Style& s) { s.layout.overflow_x = Overflow::Hidden; }); }
    D&& overflow_y_hidden() { return set([](Style& s) { s.layout.overflow_y = Overflow::Hidden; }); }

    // Paint.
    D&& bg(Hsla c) { return set([=](Style& s) { s.background = Fill::solid(c); }); }
    D&& bg(Fill f) { return set([=](Style& s) { s.background = f; }); }
    // The width is part of the layout style and is a plain float, not a Length; the colour is a
    // paint property set apart by border_color().
    D&& border(float w) { return set([=](Style& s) { s.layout.border = Edges<float>::all(w); }); }
    D&& border_t(float w) { return set([=](Style& s) { s.layout.border.top = w; }); }
    D&& border_r(float w) { return set([=](Style& s) { s.layout.border.right = w; }); }
    D&& border_b(float w) { return set([=](Style& s) { s.layout.border.bottom = w; }); }
    D&& border_l(float w) { return set([=](Style& s) { s.layout.border.left = w; }); }
    D&& border_color(Hsla c) { return set([=](Style& s) { s.border_color = c; }); }
    D&& rounded(float r) { return set([=](Style& s) { s.radii = Corners::all(r); }); }
    D&& rounded_t(float r) { return set([=](Style& s) { s.radii.top_left = r; s.radii.top_right = r; }); }
    D&& rounded_b(float r) { return set([=](Style& s) { s.radii.bottom_left = r; s.radii.bottom_right = r; }); }
    D&& rounded_corners(Corners c) { return set([=](Style& s) { s.radii = c; }); }
    // Captures by reference so that the vector is moved into the style, not copied. That holds
    // only because set() runs the lambda before the parameter goes out of scope; storing the
    // lambda for later would leave it dangling. The new list replaces the old one.
    D&& shadow(std::vector<BoxShadow> shadows) { return set([&](Style& s) { s.shadows = std::move(shadows); }); }
    D&& opacity(float o) { return set([=](Style& s) { s.opacity = o; }); }
    // Changes the visibility, not the display, so it is independent of display_none() and
    // visible() does not undo the latter.
    D&& invisible() { return set([](Style& s) { s.visibility = Visibility::Hidden; }); }
    D&& visible() { return set([](Style& s) { s.visibility = Visibility::Visible; }); }
    D&& cursor(CursorStyle c) { return set([=](Style& s) { s.cursor = c; }); }
    D&& cursor_pointer() { return cursor(CursorStyle::PointingHand); }
    // The element blocks the mouse: what lies beneath is neither hovered nor clicked.
    D&& occlude() { return set([](Style& s) { s.block_mouse = true; }); }

    // Text passed down to the element's texts.
    D&& text_color(Hsla c) { return set([=](Style& s) { s.text.color = c; }); }
    D&& text_size(float px) { return set([=](Style& s) { s.text.size = px; }); }
    // Takes pixels, not a multiple of the text size.
    D&& line_height(float px) { return set([=](Style& s) { s.text.line_height = px; }); }
    D&& font_weight(float w) { return set([=](Style& s) { s.text.weight = w; }); }
    // Moves the string in by reference capture, under the same condition as shadow().
    D&& font_family(std::string family) { return set([&](Style& s) { s.text.family = std::move(family); }); }
    D&& italic() { return set([](Style& s) { s.text.italic = true; }); }
    D&& text_left() { return set([](Style& s) { s.text.align = TextAlign::Left; }); }
    D&& text_center() { return set([](Style& s) { s.text.align = TextAlign::Center; }); }
    D&& text_right() { return set([](Style& s) { s.text.align = TextAlign::Right; }); }
    D&& whitespace_nowrap() { return set([](Style& s) { s.text.white_space = WhiteSpace::NoWrap; }); }
    D&& whitespace_normal() { return set([](Style& s) { s.text.white_space = WhiteSpace::Normal; }); }
    D&& text_ellipsis() { return set([](Style& s) { s.text.ellipsis = true; }); }
    // Also turns the ellipsis on, so text_ellipsis() need not be chained.
    D&& line_clamp(std::uint32_t lines) {
        return set([=](Style& s) { s.text.line_clamp = lines; s.text.ellipsis = true; });
    }
    // One line, cut with "…", content clipped.
    D&& truncate() { return overflow_hidden().whitespace_nowrap().text_ellipsis(); }

    // clang-format on
private:
    // Runs f exactly once, before returning. The downcasts are valid only because this object is
    // the base part of a D.
    template <class F>
    D&& set(F&& f) {
        f(static_cast<D&>(*this).style());
        // The cast moves nothing by itself; the element is moved when the result initialises
        // another object. Binding the result of a chain on a temporary to a reference would
        // outlive the element, so keep it by value.
        return static_cast<D&&>(*this);
    }
};

}  // namespace gui
