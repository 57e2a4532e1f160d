#pragma once
// The wiggle-keyframes sheet: how fast and how far the selected keyframes are wiggled. Its
// OK ("Apply") wiggles the keyframes selected at that time, as one undo step.

#include "editor/controller/editor_entity.hpp"
#include "gui/app/app.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"

namespace editor::sheets {

struct WigglerSheet {
    controller::WeakEditor editor;
    double frequency = 5;  // wiggles a second
    double amount = 20;  // in the property's own unit
    double opened_frequency = 5;  // what the sliders reset to
    double opened_amount = 20;
    bool confirmed = false;  // OK was clicked

    gui::AnyElement render(gui::Window& window, gui::Context<WigglerSheet>& cx);
};

// Opens the sheet over `window` with these values.
void open_wiggler_sheet(gui::Window& window, gui::App& app, const controller::WeakEditor& editor, double frequency,
                        double amount);

}  // namespace editor::sheets
