/*
 * Shows a short text in a small raised box, with the shortcut of an action beside it when there is
 * one. The tooltip function only packs the text and action into a closure. Each call of that
 * closure looks up the key binding in its window and makes a new Tooltip entity, so the shortcut
 * is the one bound at that moment.
 */
#include "gui-kit/tooltip.hpp"

#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"

namespace gui_kit {

using namespace gui;

AnyElement Tooltip::render(Window&, Context<Tooltip>& cx) {
    App& app = cx.app();
    Div tip = div()
                  .id("tooltip")
                  .flex_row()
                  .items_center()
                  .gap(8)
                  .px(8)
                  .py(4)
                  .rounded(6)
                  .border(1)
                  .border_color(color(app, "border"))
                  .bg(color(app, "popover.background"))
                  .text_color(color(app, "popover.foreground"))
                  .text_size(12)
                  .line_height(16)
                  .whitespace_nowrap()
                  .shadow({BoxShadow{hsla(0, 0, 0, 0.1f), {0, 2}, 8, 0}})
                  .child(text);
    if (keystroke) tip.child(div().text_color(color(app, "muted.foreground")).child(*keystroke));
    return tip;
}

std::function<AnyView(Window&, App&)> tooltip(std::string text, std::shared_ptr<const Action> action) {
    return [text = std::move(text), action = std::move(action)](Window& window, App& app) -> AnyView {
        std::optional<std::string> keys;
        // Without an action, or with one that no key is bound to, keys stays empty and render
        // leaves the second text out.
        if (action) {
            if (const KeyBinding* b = window.binding_for(*action)) keys = b->keystroke.display();
        }
        return app.new_entity<Tooltip>([&](Context<Tooltip>&) { return Tooltip{text, keys}; });
    };
}

}  // namespace gui_kit
