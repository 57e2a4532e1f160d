#pragma once
// The keys that activate a focused control.

#include "gui/input/events.hpp"

namespace ui {

// Enter or Space with no modifier held.
inline bool activates(const gui::KeyDownEvent& e) {
    return !e.keystroke.modifiers.any() && (e.keystroke.key == "enter" || e.keystroke.key == "space");
}

}  // namespace ui
