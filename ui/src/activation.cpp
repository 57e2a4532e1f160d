/*
 * Gives a Div one action that runs on a click or on a key press that activates() accepts, on top
 * of what focusable sets up.
 */
#include "ui/activation.hpp"

#include <memory>
#include <utility>

#include "ui/focus_ring.hpp"

namespace ui {

gui::Div activatable(gui::Div item, const gui::ElementId& id, std::function<void(gui::Window&, gui::App&)> act,
                     gui::Window& window, gui::App& app) {
    // Both listeners share this one callable, so state it captures is not duplicated.
    const auto shared = std::make_shared<const std::function<void(gui::Window&, gui::App&)>>(std::move(act));
    return focusable(std::move(item), id, window, app)
        .on_click([shared](const gui::ClickEvent&, gui::Window& w, gui::App& a) { (*shared)(w, a); })
        .on_key_down([shared](const gui::KeyDownEvent& e, gui::Window& w, gui::App& a) {
            if (!activates(e)) return;
            a.stop_propagation();
            (*shared)(w, a);
        });
}

}  // namespace ui
