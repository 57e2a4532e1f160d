#pragma once
// An animation wrapper: builds its child from the eased progress of an animation kept
// under its id, and asks for frames until it has played. A new id starts afresh.

#include <chrono>
#include <functional>

#include "gui/element/element.hpp"
#include "gui/element/element_id.hpp"

namespace gui {

struct Animation {
    std::chrono::milliseconds duration{200};
    bool oneshot = true;  // plays once and holds its end, else repeats
    std::function<float(float)> easing = [](float t) { return t; };
};

class AnimationElement final : public Element {
public:
    AnimationElement(ElementId id, Animation animation, std::function<AnyElement(float progress)> build)
        : id_(std::move(id)), animation_(std::move(animation)), build_(std::move(build)) {}

    LayoutId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override;
    void paint(Bounds bounds, Window& window, App& app) override;

private:
    ElementId id_;
    Animation animation_;
    std::function<AnyElement(float)> build_;
    AnyElement child_;
};

inline AnimationElement with_animation(ElementId id, Animation animation, std::function<AnyElement(float)> build) {
    return AnimationElement(std::move(id), std::move(animation), std::move(build));
}

}  // namespace gui
