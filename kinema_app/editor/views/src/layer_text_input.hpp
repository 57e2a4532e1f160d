#pragma once
// A text input for a text layer's text: what is typed into it sets the layer's text at the
// playhead; filling it does not.

#include <functional>
#include <string>

#include "editor/commands/layer_control.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

// Runs in the editor update of each typed text, after the text was set.
using TypedText = std::function<void(Editor&, const std::string&)>;

// A new input holding `text` (on one line, or on as many as it has) whose typed changes go to
// `set_text_from_input` for `control`, then to `typed` when given.
TypedTextInput layer_text_input(const commands::LayerControl& control, const std::string& text, bool multi_line,
                                TypedText typed, const controller::WeakEditor& weak, gui::Window& window,
                                gui::App& app);

// Fills `input` with `text`; the change this reports sets nothing.
void refill_layer_text_input(const TypedTextInput& input, const std::string& text, gui::App& app);

}  // namespace editor::views
