#pragma once
// The editor's text input as one frame of the viewer hands it to the window: everything
// goes to the editor's handler, but the caret's place on screen, which only the painted
// frame knows, is answered here, so that an input method puts its candidates beside it.

#include <memory>
#include <optional>

#include "gui/geometry.hpp"
#include "gui/platform/platform.hpp"

namespace editor::paint {

// `caret` is in window coordinates; none leaves the input method to its own placing.
std::shared_ptr<gui::InputHandler> placed_text_input(std::shared_ptr<gui::InputHandler> input,
                                                     std::optional<gui::Bounds> caret);

}  // namespace editor::paint
