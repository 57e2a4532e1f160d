#pragma once
// `div`: the container element, with children, a style, and its interactivity: mouse,
// click, hover, scroll, key and action listeners, focus, key context, tooltips, cursors,
// hover groups, file drops and accessibility data.
//
// Element-level mouse listeners run in the bubble phase while the pointer is over the
// element (window-wide listeners are the window's `on_mouse_event`). A press on a focusable
// element focuses it unless an inner listener called `Window::prevent_default`. Clicks,
// press looks, tooltips and scrolling keep state under the element's id, so they need one.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "gui/element/element.hpp"
#include "gui/element/element_id.hpp"
#include "gui/element/style.hpp"
#include "gui/element/styled.hpp"
#include "gui/input/action.hpp"
#include "gui/input/dispatch.hpp"
#include "gui/input/events.hpp"
#include "gui/input/focus.hpp"
#include "gui/window/hitbox.hpp"

namespace gui {

class AnyView;

template <class E>
using Listener = std::function<void(const E&, Window&, App&)>;

// A scroll area's offset, kept by id; a handle lets its owner read and move it.
struct ScrollState {
    Point offset;  // how far the content is scrolled, never negative
    Size content;  // the content's extent in the last frame
    Size viewport;
    Point max_offset() const {
        return {std::max(content.width - viewport.width, 0.0f), std::max(content.height - viewport.height, 0.0f)};
    }
};
using ScrollHandle = std::shared_ptr<ScrollState>;

struct Accessibility {
    std::string role;
    std::string label;
    std::string description;
    std::string value;
    std::optional<double> numeric_value;
    std::optional<bool> selected;
    std::optional<bool> expanded;
};

struct Interactivity {
    std::optional<FocusHandle> focus;
    std::optional<std::string> key_context;
    std::vector<std::pair<MouseButton, Listener<MouseDownEvent>>> mouse_down;
    std::vector<std::pair<MouseButton, Listener<MouseUpEvent>>> mouse_up;
    std::vector<Listener<MouseMoveEvent>> mouse_move;
    std::vector<Listener<ScrollWheelEvent>> scroll_wheel;
    std::vector<Listener<ClickEvent>> click;
    std::function<void(bool, Window&, App&)> hover;
    std::vector<KeyDownListener> key_down;
    std::vector<KeyUpListener> key_up;
    std::vector<ActionListener> actions;
    std::function<void(const std::vector<std::string>&, Window&, App&)> drop;
    std::function<AnyView(Window&, App&)> tooltip;
    std::optional<StyleRefinement> hover_style, active_style, focus_visible_style;
    std::vector<std::pair<std::string, StyleRefinement>> group_hover_styles;
    std::optional<std::string> group;
    bool scroll_x = false, scroll_y = false;
    ScrollHandle scroll_handle;
    Accessibility access;

    bool needs_hitbox() const;
};

class Div : public Element, public Styled<Div> {
public:
    Style& style() { return style_; }

    Div&& id(ElementId id) {
        id_ = std::move(id);
        return std::move(*this);
    }
    Div&& child(AnyElement e) {
        if (e) children_.push_back(std::move(e));
        return std::move(*this);
    }
    Div&& children(std::vector<AnyElement> elements) {
        for (AnyElement& e : elements) child(std::move(e));
        return std::move(*this);
    }
    Div&& when(bool condition, const std::function<void(Div&)>& f) {
        if (condition) f(*this);
        return std::move(*this);
    }

    Div&& track_focus(const FocusHandle& handle);
    Div&& key_context(std::string name);
    Div&& on_mouse_down(MouseButton button, Listener<MouseDownEvent> f);
    Div&& on_mouse_up(MouseButton button, Listener<MouseUpEvent> f);
    Div&& on_mouse_move(Listener<MouseMoveEvent> f);
    Div&& on_scroll_wheel(Listener<ScrollWheelEvent> f);
    Div&& on_click(Listener<ClickEvent> f);
    Div&& on_hover(std::function<void(bool hovered, Window&, App&)> f);
    Div&& on_key_down(Listener<KeyDownEvent> f);
    Div&& capture_key_down(Listener<KeyDownEvent> f);
    Div&& on_key_up(Listener<KeyUpEvent> f);
    // `f(const A&, Window&, App&)`, wrapped once: a small callable needs no allocation.
    template <class A, class F>
    Div&& on_action(F f) {
        return add_action<A>(false, std::move(f));
    }
    template <class A, class F>
    Div&& capture_action(F f) {
        return add_action<A>(true, std::move(f));
    }
    // Room for `n` more action listeners.
    Div&& reserve_actions(std::size_t n) {
        in().actions.reserve(in().actions.size() + n);
        return std::move(*this);
    }
    Div&& on_drop_files(std::function<void(const std::vector<std::string>&, Window&, App&)> f);
    // Shows the view `build` makes after the pointer rests on the element. A left or right
    // press on the element hides it until the pointer has left the element.
    Div&& tooltip(std::function<AnyView(Window&, App&)> build);
    Div&& hover(StyleRefinement r);
    Div&& active(StyleRefinement r);
    Div&& focus_visible(StyleRefinement r);
    // The element names a hover group; `group_hover` looks apply while the pointer is over it.
    Div&& group(std::string name);
    Div&& group_hover(std::string group, StyleRefinement r);
    // Scrolls its content along the axis; the offset is kept under the element's id.
    Div&& overflow_x_scroll();
    Div&& overflow_y_scroll();
    Div&& track_scroll(ScrollHandle handle);
    Div&& role(std::string role);
    Div&& label(std::string label);
    Div&& description(std::string text);
    Div&& value_text(std::string text);
    Div&& numeric_value(double value);
    Div&& selected(bool on);
    Div&& expanded(bool on);

    LayoutId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override;
    void paint(Bounds bounds, Window& window, App& app) override;

private:
    struct InteractiveState;
    Point scroll_offset() const;

    Style style_;
    std::optional<ElementId> id_;
    std::vector<AnyElement> children_;
    // Made on first use: most containers have no interactivity.
    Interactivity& in() {
        if (!interactivity_) interactivity_ = std::make_unique<Interactivity>();
        return *interactivity_;
    }
    std::unique_ptr<Interactivity> interactivity_;
    template <class A, class F>
    Div&& add_action(bool capture, F f) {
        in().actions.push_back({typeid(A), capture, [f = std::move(f)](const Action& a, Window& w, App& app) mutable {
                                    f(static_cast<const A&>(a), w, app);
                                }});
        return std::move(*this);
    }
    LayoutId layout_id_ = 0;
    HitboxId hitbox_ = 0;
    bool hidden_ = false;
    std::shared_ptr<ScrollState> scroll_;
};

inline Div div() { return Div(); }

}  // namespace gui
