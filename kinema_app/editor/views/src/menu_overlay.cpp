#include "editor/views/menu_overlay.hpp"

#include <utility>

#include "gui/element/anchored.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

using namespace gui;

std::vector<BoxShadow> menu_shadows(const ui::Palette& palette) {
    if (palette.is_dark)
        return {BoxShadow{hsla(0, 0, 0, 0.5f), {0, 6}, 20, 0}, BoxShadow{hsla(0, 0, 1, 0.08f), {}, 0, 1}};
    return {BoxShadow{hsla(0, 0, 0, 0.1f), {0, 4}, 16, 0}, BoxShadow{hsla(0, 0, 0, 0.06f), {}, 0, 1}};
}

namespace {

// Runs `close` on a press outside its own bounds.
Canvas outside_press(controller::WeakEditor weak, EditorStep close) {
    return gui::canvas({}, [weak = std::move(weak), close = std::move(close)](Bounds own, Window& window, App&) {
        window.on_mouse_event<MouseDownEvent>(
            [weak, close, own](const MouseDownEvent& e, DispatchPhase phase, Window&, App& app) {
                if (phase != DispatchPhase::Capture || own.contains(e.position)) return;
                controller::update_editor(app, weak, close);
            });
    });
}

}  // namespace

AnyElement menu_overlay(ElementId id, Point at, std::optional<std::vector<ui::components::menu::MenuItem>> items,
                        controller::WeakEditor weak, EditorStep close, App& app) {
    if (!items) return outside_press(std::move(weak), std::move(close)).size(0);
    const ui::Palette& palette = ui::current_palette(app);
    Div panel = div()
                    .id(std::move(id))
                    .occlude()
                    .p(4)
                    .rounded(8)
                    .bg(palette.raised)
                    .shadow(menu_shadows(palette))
                    .child(ui::components::menu::Menu(std::move(*items)))
                    // Spans the panel, so that its bounds are the panel's.
                    .child(outside_press(std::move(weak), std::move(close)).absolute().left(0).top(0).size_full());
    return deferred(anchored().position(at).child(std::move(panel)), 1);
}

}  // namespace editor::views
