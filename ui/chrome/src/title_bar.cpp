/*
 * Lays out the title bar and turns presses on its empty parts into window moves and double-click
 * actions. `build` fetches two pieces of state that the window keeps between frames, arranges the
 * leading, centre and trailing parts inside an inner row, and puts the mouse handlers on the outer
 * strip. A press arms a move, a long enough drag starts it, and a release disarms it. The handlers
 * share the state through pointers, so a rebuild in the middle of a drag does not lose it.
 */
#include "ui/chrome/title_bar.hpp"

#include <cmath>
#include <memory>
#include <optional>

#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"

namespace ui::chrome {

namespace {

using gui::App;
using gui::Window;

constexpr float kHeight = 48;
// The desktop draws the window's buttons in its own frame, so the strip only keeps a margin
// from the window's left edge.
constexpr float kInset = 12;
constexpr float kFullScreenInset = 8;
constexpr float kRightPadding = 10;
constexpr float kMoveThreshold = 3;

// Two values are needed because they end at different times: `armed_at` is cleared on release or
// once a move starts, while `empty_press` has to last until the click handler reads it.
struct PressState {
    std::shared_ptr<std::optional<gui::Point>> armed_at;
    std::shared_ptr<bool> empty_press;
};

// Presses in empty parts of the strip arm a window move and mark a possible double click.
void add_press_handlers(gui::Div& strip, const PressState& press) {
    strip
        .on_mouse_down(gui::MouseButton::Left,
                       [press](const gui::MouseDownEvent& e, Window& w, App&) {
                           // A control claims a press by preventing its default, so this relies on
                           // the controls' handlers having run first. A claimed press also clears
                           // what an earlier one left.
                           const bool empty = !w.default_prevented();
                           *press.armed_at = empty ? std::optional<gui::Point>(e.position) : std::nullopt;
                           *press.empty_press = empty;
                       })
        .on_mouse_up(gui::MouseButton::Left,
                     [press](const gui::MouseUpEvent&, Window&, App&) { press.armed_at->reset(); })
        .on_mouse_move([press](const gui::MouseMoveEvent& e, Window& w, App&) {
            // Covers a release the strip was not told about: without it, a later drag could start
            // a move from an old point.
            if (!e.dragging()) {
                press.armed_at->reset();
                return;
            }
            if (!*press.armed_at) return;
            const gui::Point from = **press.armed_at;
            // The distance is measured in a straight line: 2 right and 2 down is about 2.83 and
            // does nothing yet, while exactly 3 starts the move.
            if (std::hypot(e.position.x - from.x, e.position.y - from.y) < kMoveThreshold) return;
            // Disarmed first, so that further mouse moves of the same drag do not start another
            // move.
            press.armed_at->reset();
            w.start_window_move();
        })
        .on_click([press](const gui::ClickEvent& e, Window& w, App&) {
            // Only a count of exactly 2 acts, so a third quick click does not repeat it. The flag
            // describes the latest press, here the second of the two.
            if (e.down.click_count == 2 && *press.empty_press) w.titlebar_double_click();
        });
}

}  // namespace

gui::AnyElement TitleBar::build(Window& window, App& app) {
    const PressState press{
        window.element_state<std::optional<gui::Point>>("title-bar-armed", [] { return std::optional<gui::Point>(); }),
        window.element_state<bool>("title-bar-empty-press", [] { return false; })};

    gui::Div leading = gui::div().id("title-bar-leading").flex_row().items_center().gap(4).occlude();
    // The menu strip and the elements are moved out of the component, so one `TitleBar` can be
    // built only once.
    if (menu_strip_) leading.child(std::move(*menu_strip_));
    for (gui::AnyElement& element : leading_) leading.child(std::move(element));

    gui::Div centre = gui::div().flex().justify_center().px(12);
    // A fixed centre does not give up width; otherwise it may shrink down to nothing when space is
    // short.
    if (center_fixed_) centre.flex_shrink_0();
    else centre.flex_shrink(1).min_w(0);
    if (center_) centre.child(std::move(*center_));

    components::overflow::OverflowRow trailing("title-bar-trailing");
    // The right edge given to the overflow row has to match the strip's own right padding: in a
    // window 1000 wide both end at 990.
    trailing.gap(4)
        .reserved(0)
        .right_edge(window.viewport_size().width - kRightPadding)
        .occlude(true)
        .start_aligned(false);
    for (components::overflow::OverflowItem& item : trailing_) trailing.item(std::move(item));

    gui::Div drag = gui::div()
                        .id("title-bar-drag")
                        .flex_row()
                        .items_center()
                        .flex_1()
                        .min_w(0)
                        .h_full()
                        .pl(window.is_fullscreen() ? kFullScreenInset : kInset)
                        .pr(kRightPadding)
                        .child(gui::div().flex_row().items_center().flex_1().h_full().child(std::move(leading)))
                        .child(std::move(centre))
                        .child(std::move(trailing));

    gui::Div strip = gui::div()
                         .id("title-bar")
                         .flex_row()
                         .items_center()
                         .flex_shrink_0()
                         .w_full()
                         .h(kHeight)
                         .bg(transparent_ ? gui::Hsla{0, 0, 0, 0} : gui_kit::color(app, "title_bar.background"))
                         .border_b(1)
                         .border_color(gui_kit::color(app, "title_bar.border"))
                         .child(std::move(drag));
    add_press_handlers(strip, press);
    return strip;
}

}  // namespace ui::chrome
