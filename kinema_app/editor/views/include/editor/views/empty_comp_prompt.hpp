#pragma once
// The call to action along the viewer's bottom edge while the composition has no layers.

#include "gui/element/element.hpp"
#include "ui/palette.hpp"

namespace editor::views {

// A pill with a hint and the "viewer-add-text" button, which sends `kinema::NewText`.
// Presses on it stay out of the viewer behind it.
gui::AnyElement empty_comp_prompt(const ui::Palette& palette);

}  // namespace editor::views
