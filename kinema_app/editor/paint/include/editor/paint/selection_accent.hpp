#pragma once
// The accent colour of selections and the viewer's guides.

#include "gui-kit/theme.hpp"
#include "gui/color.hpp"

namespace editor::paint {

// The palette's selection colour in the theme's mode.
gui::Hsla selection_accent(gui_kit::ThemeMode mode);

}  // namespace editor::paint
