#pragma once
// The search box of the start screen and the learn panel: a rounded row with a search
// icon, the text input with its placeholder laid over it while it is empty, and an
// optional trailing element (a key hint). The row shows the focus ring while the input is
// focused, and a press anywhere in it focuses the input.

#include <string>

#include "gui-kit/text_input.hpp"
#include "gui/app/app.hpp"
#include "gui/element/div.hpp"

namespace shell::home {

// Callers set `show_placeholder` while the input's text is empty; an empty `trailing` adds
// nothing after the input. The placeholder is also the input's accessible name.
gui::Div search_field(gui::Window& window, const gui::Entity<gui_kit::InputState>& input, std::string placeholder,
                      bool show_placeholder, gui::AnyElement trailing, gui::App& app);

}  // namespace shell::home
