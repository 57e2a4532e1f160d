/*
 * Requests layout for the wrapped element, or adds an undisplayed empty node in its place when the
 * window refuses to enter another level.
 */
#include "gui/element/element.hpp"

#include "gui/window/window.hpp"

namespace gui {

LayoutId AnyElement::request_layout(Window& window, App& app) {
    cut_ = !window.enter_element();
    if (cut_) {
        LayoutStyle none;
        none.display = Display::None;
        layout_id_ = window.layout().add_node(none, {});
    } else {
        layout_id_ = element_->request_layout(window, app);
    }
    // Called on both branches, so each enter_element has its leave_element.
    window.leave_element();
    return layout_id_;
}

}  // namespace gui
