#pragma once
// The anchor table's raw entry, whichever frame wrote it, for code that checks the frame.

#include <string_view>

#include "gui/window/window.hpp"
#include "ui/components/tour.hpp"

namespace ui::components::tour {

// The entry of `name` in `window`; none when it was never written or the window closed.
const TourAnchors::Entry* find_anchor_entry(gui::Window& window, std::string_view name);

}  // namespace ui::components::tour
