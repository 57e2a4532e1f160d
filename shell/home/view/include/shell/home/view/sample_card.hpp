#pragma once
// One card of the Samples page: the sample's picture, title, description and note.

#include <memory>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "shell/home/view/start_frame.hpp"
#include "shell/sample_entry.hpp"

namespace shell::home::view {

// Choosing the card (a click, or Enter or Space while it has focus) installs a copy of the
// sample and opens it. `picture` null shows the package icon in place of a picture.
gui::Div sample_card(const SampleEntry& sample, std::shared_ptr<const gui::BgraImage> picture, const StartFrame& frame,
                     gui::Window& window, gui::App& app);

}  // namespace shell::home::view
