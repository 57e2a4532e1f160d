/*
 * Builds the plain boxes shared by the rows of the timeline's label column; it keeps no state, so
 * equal arguments give an equal layout.
 */
#include "timeline_row_frame.hpp"

#include <utility>

#include "editor/commands/timeline_rows.hpp"

namespace editor::views {

gui::Div row_box(float top, float height, const ui::Palette& palette) {
    return gui::div()
        .absolute()
        .left(0)
        .top(top)
        .w(commands::kTimelineLabelWidth)
        .h(height)
        .flex()
        .flex_row()
        .items_center()
        .border_r(1)
        .border_b(1)
        .border_color(palette.border);
}

// The square must not shrink, or a long name beside it in the flex row would squeeze it out of
// shape.
gui::Div row_control(std::string id, float size, const ui::Palette& palette, controller::TipBuilder tip) {
    return gui::div()
        .id(std::move(id))
        .w(size)
        .h(size)
        .rounded(6)
        .flex()
        .flex_shrink_0()
        .items_center()
        .justify_center()
        .hover(gui::refine().bg(palette.hover))
        .tooltip(std::move(tip));
}

// Stops the left press alone; presses of other buttons still travel on to the row.
gui::AnyElement keeps_press(gui::AnyElement control) {
    return gui::div()
        .flex()
        .flex_shrink_0()
        .on_mouse_down(gui::MouseButton::Left,
                       [](const gui::MouseDownEvent&, gui::Window&, gui::App& app) { app.stop_propagation(); })
        .child(std::move(control));
}

}  // namespace editor::views
