/*
 * Rebuilds its child in each frame from the animation's progress between 0 and 1, and asks for
 * another frame while it runs. The start time is kept by the window under the element's id.
 */
#include "gui/element/animation.hpp"

#include <algorithm>
#include <cmath>

#include "gui/window/window.hpp"

namespace gui {

namespace {
struct AnimationStart {
    App::Clock::time_point at;
};
}  // namespace

LayoutId AnimationElement::request_layout(Window& window, App& app) {
    window.push_id(id_);
    const auto now = app.now();
    const auto start = window.element_state<AnimationStart>(std::nullopt, [&] { return AnimationStart{now}; });
    // At least 1 ms, so a zero duration does not divide by zero.
    const float duration = std::max(static_cast<float>(animation_.duration.count()), 1.0f);
    float t = std::chrono::duration<float, std::milli>(now - start->at).count() / duration;
    if (animation_.oneshot) {
        if (t < 1) window.request_animation_frame();
        t = std::clamp(t, 0.0f, 1.0f);
    } else {
        window.request_animation_frame();
        // Keeps the fraction, so a repeating animation starts over: 2.25 becomes 0.25.
        t = t - std::floor(t);
    }
    child_ = build_(animation_.easing ? animation_.easing(t) : t);
    // Later passes need a child, so an empty text stands in.
    if (!child_) child_ = AnyElement(std::string());
    const LayoutId id = child_.request_layout(window, app);
    window.pop_id();
    return id;
}

void AnimationElement::prepaint(Bounds bounds, Window& window, App& app) {
    window.push_id(id_);
    child_.prepaint(bounds, window, app);
    window.pop_id();
}

void AnimationElement::paint(Bounds bounds, Window& window, App& app) {
    window.push_id(id_);
    child_.paint(bounds, window, app);
    window.pop_id();
}

}  // namespace gui
