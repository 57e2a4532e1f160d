#pragma once
// A text input for a text layer's text: what is typed into it sets the layer's text at the
// playhead; filling it does not.

#include <string>

#include "editor/commands/layer_control.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

// A new input holding `basis.text` (on one line, or on as many as it has) whose typed
// changes go to `set_text_from_input` for `control`.
TypedTextInput layer_text_input(const commands::LayerControl& control, TextBasis basis, bool multi_line,
                                const controller::WeakEditor& weak, gui::Window& window, gui::App& app);

// Fills `input` with `basis.text`, which it stands for from now on; the change this reports
// sets nothing.
void refill_layer_text_input(const TypedTextInput& input, TextBasis basis, gui::App& app);

}  // namespace editor::views
