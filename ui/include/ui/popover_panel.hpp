#pragma once
// The raised panel that popovers and their lists sit on.

#include "gui/element/div.hpp"
#include "ui/palette.hpp"

namespace ui {

// Rounded 8, padded 4, on the raised surface with the popover shadows.
gui::Div popover_panel(const Palette& p);

}  // namespace ui
