#pragma once
// The keys that activate a focused control, and a div made such a control.

#include <functional>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/element/element_id.hpp"
#include "gui/input/events.hpp"
#include "gui/window/window.hpp"

namespace ui {

// Enter or Space with no modifier held.
inline bool activates(const gui::KeyDownEvent& e) {
    return !e.keystroke.modifiers.any() && (e.keystroke.key == "enter" || e.keystroke.key == "space");
}

// Makes `item` a focusable control under `id` (a kept tab stop with the focus ring): `act`
// runs on a click and on Enter or Space with no modifier while it has focus, which then
// stops the key. `item` must carry its id already.
gui::Div activatable(gui::Div item, const gui::ElementId& id, std::function<void(gui::Window&, gui::App&)> act,
                     gui::Window& window, gui::App& app);

}  // namespace ui
