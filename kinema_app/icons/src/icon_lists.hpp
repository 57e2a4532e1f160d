#pragma once
// The icons the program serves: the editor's own, those of the start screen and the settings
// window, and the stock icons that the component kit's own widgets ask for. Each entry points
// at its vendored drawing, so a name appearing in several lists has one text.

#include <array>
#include <span>

#include "drawing.hpp"

namespace icons {

// The editor's icons, in the order the editor lists them.
std::span<const Drawing* const> editor_icons();
// The start screen's and the settings window's icons, in their order; "lock-keyhole" stands
// twice.
std::span<const Drawing* const> start_icons();
// The kit's stock icons, sorted by path.
std::span<const Drawing* const> stock_icons();

}  // namespace icons
