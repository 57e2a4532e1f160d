/*
 * Builds the start screen's search box: an icon, the text input and a trailing element the caller
 * supplies, in one row. The outer box draws the frame and shows the focus, while the input inside
 * goes unframed. The placeholder is a separate layer over the input, shown when the caller asks
 * for it.
 */
#include "shell/home/search_field.hpp"

#include <utility>

#include "gui-kit/icon.hpp"
#include "gui-kit/theme.hpp"
#include "gui/window/window.hpp"

namespace shell::home {

gui::Div search_field(gui::Window& window, const gui::Entity<gui_kit::InputState>& input, std::string placeholder,
                      bool show_placeholder, gui::AnyElement trailing, gui::App& app) {
    // A reference into the input's state. The mouse handler below captures a copy of the handle,
    // since it runs long after this function has returned.
    const gui::FocusHandle& focus = app.read(input).focus_handle();
    const bool focused = window.is_focused(focus.id());
    const gui::Hsla muted = gui_kit::color(app, "muted.foreground");
    // The handler sits on the whole box, so a press on the icon or the padding also puts the caret
    // into the input.
    gui::Div field = gui::div()
                         .id("search-field")
                         .flex_row()
                         .items_center()
                         .h(32)
                         .px(10)
                         .gap(6)
                         .rounded(6)
                         .border(1)
                         .border_color(gui_kit::color(app, focused ? "ring" : "input.border"))
                         .bg(gui_kit::color(app, "background"))
                         .text_color(gui_kit::color(app, "foreground"))
                         .on_mouse_down(gui::MouseButton::Left, [focus](const gui::MouseDownEvent&, gui::Window& w,
                                                                        gui::App&) { w.focus(focus); });
    field.child(gui_kit::icon("icons/search.svg", 16).color(muted));
    // `relative` makes this area the frame that the placeholder's absolute edges refer to, and
    // `min_w(0)` lets it shrink in a narrow box. The label takes a copy of the placeholder text,
    // so the input has its label even while the placeholder is hidden; the text is moved away only
    // further down.
    gui::Div area = gui::div()
                        .id("search-input")
                        .relative()
                        .flex_1()
                        .min_w(0)
                        .child(gui_kit::text_input(input).unframed().label(placeholder));
    if (show_placeholder) {
        // The text sits in a child that may shrink below its width, so the cut shows an ellipsis.
        area.child(gui::div()
                       .id("search-placeholder")
                       .absolute()
                       .top(0)
                       .bottom(0)
                       .left(0)
                       .right(0)
                       .flex_row()
                       .items_center()
                       .text_size(13)
                       .text_color(muted)
                       .child(gui::div()
                                  .id("search-placeholder-text")
                                  .flex_1()
                                  .min_w(0)
                                  .truncate()
                                  .child(std::move(placeholder))));
    }
    field.child(std::move(area));
    // Added last, so it stands at the right end, after the input area that takes up the free
    // width.
    field.child(std::move(trailing));
    return field;
}

}  // namespace shell::home
