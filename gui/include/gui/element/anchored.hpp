#pragma once
// Overlays: `deferred` draws its child after all other content of the window (on top of
// it), laid out on its own; `anchored` places its child at a window point by one of its
// corners and moves it back inside the window where it would stick out.

#include <vector>

#include "gui/element/element.hpp"

namespace gui {

enum class Corner : std::uint8_t { TopLeft, TopRight, BottomLeft, BottomRight };

class Anchored : public Element {
public:
    Anchored&& position(Point p) {
        position_ = p;
        return std::move(*this);
    }
    // Which corner of the child sits at the position.
    Anchored&& anchor(Corner c) {
        fx_ = c == Corner::TopRight || c == Corner::BottomRight ? 1.0f : 0.0f;
        fy_ = c == Corner::BottomLeft || c == Corner::BottomRight ? 1.0f : 0.0f;
        return std::move(*this);
    }
    // The point of the child at the position, as fractions of its size (0.5, 0 is the
    // middle of its top edge).
    Anchored&& anchor_at(float fx, float fy) {
        fx_ = fx;
        fy_ = fy;
        return std::move(*this);
    }
    // Keeps this much room from the window's edges.
    Anchored&& margin(float m) {
        margin_ = m;
        return std::move(*this);
    }
    Anchored&& child(AnyElement e) {
        if (e) children_.push_back(std::move(e));
        return std::move(*this);
    }

    LayoutId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override;
    void paint(Bounds bounds, Window& window, App& app) override;

private:
    Point position_;
    float fx_ = 0, fy_ = 0;
    float margin_ = 0;
    std::vector<AnyElement> children_;
    Point shift_;
};

inline Anchored anchored() { return {}; }

class Deferred : public Element {
public:
    explicit Deferred(AnyElement child, int priority) : child_(std::move(child)), priority_(priority) {}
    LayoutId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override;
    void paint(Bounds, Window&, App&) override {}

private:
    AnyElement child_;
    int priority_;
};

inline Deferred deferred(AnyElement child, int priority = 0) { return Deferred(std::move(child), priority); }

}  // namespace gui
