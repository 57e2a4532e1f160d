/*
 * Builds the key listener that turns a navigation key into an index and hands it to the selection
 * handler.
 */
#include "tab_keys.hpp"

#include <optional>

#include "ui/components/navigate.hpp"

namespace ui::components::tabs {

using namespace gui;

Listener<KeyDownEvent> navigation_keys(std::size_t selected, std::size_t count, ValueHandler<std::size_t> on_select,
                                       bool ignore_modified) {
    return
        [selected, count, on_select = std::move(on_select), ignore_modified](const KeyDownEvent& e, Window& w, App& a) {
            if (!on_select || (ignore_modified && e.keystroke.modifiers.any())) return;
            const std::optional<std::size_t> next = navigate_index(e.keystroke.key, selected, count);
            if (!next) return;
            // Reached only when the key gives an index, so other keys, or an empty handler, let
            // the event pass on.
            a.stop_propagation();
            (*on_select)(*next, w, a);
        };
}

}  // namespace ui::components::tabs
