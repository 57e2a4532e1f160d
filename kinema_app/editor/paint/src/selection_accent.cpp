/*
 * Reads the selection colour from the palette chosen by a dark-mode flag.
 */
#include "editor/paint/selection_accent.hpp"

#include "ui/palette.hpp"

namespace editor::paint {

gui::Hsla selection_accent(gui_kit::ThemeMode mode) { return ui::palette(mode == gui_kit::ThemeMode::Dark).selection; }

}  // namespace editor::paint
