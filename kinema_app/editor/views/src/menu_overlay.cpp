/*
 * Builds what is shown while a menu is open and makes a press elsewhere run the caller's close
 * step. With items, the result is an anchored panel drawn late, with a press listener stretched
 * across it; without items, the listener stands alone.
 */
#include "editor/views/menu_overlay.hpp"

#include <utility>

#include "gui/element/anchored.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui/window/window.hpp"
#include "ui/palette.hpp"
#include "ui/popover_panel.hpp"

namespace editor::views {

using namespace gui;

namespace {

// Runs `close` on a press outside its own bounds.
Canvas outside_press(controller::WeakEditor weak, EditorStep close) {
    // The mouse listener is registered inside the canvas callback because the element's own bounds
    // are handed over there, after layout.
    return gui::canvas({}, [weak = std::move(weak), close = std::move(close)](Bounds own, Window& window, App&) {
        window.on_mouse_event<MouseDownEvent>(
            [weak, close, own](const MouseDownEvent& e, DispatchPhase phase, Window&, App& app) {
                // The capture phase comes before the handlers of the elements under the pointer,
                // so none of them can stop the press first. Accepting one phase also keeps `close`
                // from running twice for one press.
                if (phase != DispatchPhase::Capture || own.contains(e.position)) return;
                controller::update_editor(app, weak, close);
            });
    });
}

}  // namespace

AnyElement menu_overlay(ElementId id, Point at, std::optional<std::vector<ui::components::menu::MenuItem>> items,
                        controller::WeakEditor weak, EditorStep close, App& app) {
    // No list differs from an empty list: an empty one still builds the panel. At size zero the
    // listener has no area to exempt, so a press elsewhere in the window runs `close`.
    if (!items) return outside_press(std::move(weak), std::move(close)).size(0);
    Div panel = ui::popover_panel(ui::current_palette(app))
                    .id(std::move(id))
                    .occlude()
                    .child(ui::components::menu::Menu(std::move(*items)))
                    // Spans the panel, so that its bounds are the panel's.
                    .child(outside_press(std::move(weak), std::move(close)).absolute().left(0).top(0).size_full());
    return deferred(anchored().position(at).margin(8).child(std::move(panel)), 1);
}

}  // namespace editor::views
