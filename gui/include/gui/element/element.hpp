#pragma once
// Elements: what a view's `render` returns each frame. An element lays itself out
// (`request_layout` adds its layout nodes), then receives its final bounds twice: in
// `prepaint` (hitboxes, measuring callbacks, overlays) and in `paint` (the display list,
// event listeners, focus). Elements live for one frame; state that outlives it is kept by
// the window under element ids.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "gui/geometry.hpp"
#include "gui/layout/layout_tree.hpp"

namespace gui {

class App;
class Window;
class AnyView;
template <class T>
class Entity;

class Element {
public:
    virtual ~Element() = default;
    virtual LayoutId request_layout(Window& window, App& app) = 0;
    virtual void prepaint(Bounds bounds, Window& window, App& app) = 0;
    virtual void paint(Bounds bounds, Window& window, App& app) = 0;
};

// Any element, owned. Strings become text; entity views render themselves.
class AnyElement {
public:
    AnyElement() = default;
    template <class E>
    requires std::derived_from<std::remove_cvref_t<E>, Element> &&(!std::is_lvalue_reference_v<E>)AnyElement(E&& e)
        : element_(std::make_unique<std::remove_cvref_t<E>>(std::move(e))) {}  // NOLINT
    AnyElement(std::string text);  // NOLINT
    AnyElement(std::string_view text);  // NOLINT
    AnyElement(const char* text);  // NOLINT
    AnyElement(AnyView view);  // NOLINT
    template <class T>
    AnyElement(const Entity<T>& view);  // NOLINT: defined in view.hpp

    explicit operator bool() const { return element_ != nullptr; }
    // Past the window's depth limit an element takes no room and is neither prepared
    // nor painted.
    LayoutId request_layout(Window& window, App& app);
    LayoutId layout_id() const { return layout_id_; }
    void prepaint(Bounds bounds, Window& window, App& app) {
        if (!cut_) element_->prepaint(bounds, window, app);
    }
    void paint(Bounds bounds, Window& window, App& app) {
        if (!cut_) element_->paint(bounds, window, app);
    }
    Element* get() const { return element_.get(); }

private:
    std::unique_ptr<Element> element_;
    LayoutId layout_id_ = 0;
    bool cut_ = false;
};

}  // namespace gui
