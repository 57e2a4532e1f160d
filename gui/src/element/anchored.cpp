/*
 * Places children at a point of the window, outside the normal flow, and hands elements over to be
 * drawn later. An anchored element takes its children's size from layout, settles the position in
 * prepaint and reuses it in paint.
 */
#include "gui/element/anchored.hpp"

#include <algorithm>

#include "gui/window/window.hpp"

namespace gui {

LayoutId Anchored::request_layout(Window& window, App& app) {
    std::vector<LayoutId> kids;
    for (AnyElement& c : children_) kids.push_back(c.request_layout(window, app));
    LayoutStyle s;
    s.display = Display::Flex;
    s.direction = FlexDirection::Column;
    s.align_items = Align::Start;
    s.position = Position::Absolute;
    return window.layout().add_node(s, kids);
}

void Anchored::prepaint(Bounds bounds, Window& window, App& app) {
    // The children's own extent decides where they go.
    float w = 0, h = 0;
    for (AnyElement& c : children_) {
        const NodeLayout& l = window.node_layout(c.layout_id());
        w = std::max(w, l.location.x + l.size.width);
        h = std::max(h, l.location.y + l.size.height);
    }
    Point at{position_.x - fx_ * w, position_.y - fy_ * h};
    const Size vp = window.viewport_size();
    // The lower limit is applied last, so content larger than the window keeps its left edge
    // visible. With a width of 800, margin 4 and content 200 wide, x 700 becomes 596.
    at.x = std::max(std::min(at.x, vp.width - margin_ - w), margin_);
    at.y = std::max(std::min(at.y, vp.height - margin_ - h), margin_);
    // Kept relative to the bounds, so paint must follow prepaint.
    shift_ = at - bounds.origin;
    for (AnyElement& c : children_) c.prepaint(window.layout_bounds(c.layout_id(), at), window, app);
}

void Anchored::paint(Bounds bounds, Window& window, App& app) {
    const Point at = bounds.origin + shift_;
    for (AnyElement& c : children_) c.paint(window.layout_bounds(c.layout_id(), at), window, app);
}

LayoutId Deferred::request_layout(Window& window, App&) {
    LayoutStyle s;
    s.position = Position::Absolute;
    return window.layout().add_node(s, {});
}

void Deferred::prepaint(Bounds bounds, Window& window, App&) {
    // The child is moved out, so this works once per element.
    window.defer_draw(std::move(child_), bounds.origin, priority_);
}

}  // namespace gui
