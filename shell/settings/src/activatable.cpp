/*
 * Makes a div usable by mouse and keyboard alike: it becomes a tab stop with a focus ring, and a
 * click or an activating key runs the same action.
 */
#include "shell/settings/activatable.hpp"

#include <memory>
#include <utility>

#include "ui/activation.hpp"
#include "ui/focus_ring.hpp"
#include "ui/palette.hpp"

namespace shell::settings {

gui::Div activatable(gui::Div item, const gui::ElementId& id, std::function<void(gui::Window&, gui::App&)> act,
                     gui::Window& window, gui::App& app) {
    // Both handlers need the action, so they share one copy that lives as long as either of them.
    const auto shared = std::make_shared<const std::function<void(gui::Window&, gui::App&)>>(std::move(act));
    return std::move(item)
        .track_focus(ui::kept_tab_stop(window, app, id))
        .cursor_pointer()
        .focus_visible(gui::refine().shadow(ui::focus_ring_shadows(ui::current_palette(app))))
        .on_click([shared](const gui::ClickEvent&, gui::Window& w, gui::App& a) { (*shared)(w, a); })
        .on_key_down([shared](const gui::KeyDownEvent& e, gui::Window& w, gui::App& a) {
            if (!ui::activates(e)) return;
            // Reached only for an activating key; other keys return above and carry on to further
            // handlers.
            a.stop_propagation();
            (*shared)(w, a);
        });
}

}  // namespace shell::settings
