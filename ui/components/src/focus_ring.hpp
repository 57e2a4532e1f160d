#pragma once
// The keyboard focus look shared by the focusable controls: a 2 px ring of the window's
// background between the control and a 2 px ring of the focus colour.

#include <vector>

#include "gui/scene/scene.hpp"
#include "ui/palette.hpp"

namespace ui::components {

// Shadows paint in list order, so the wider focus ring goes first and the background ring
// lies over it.
inline std::vector<gui::BoxShadow> focus_ring_shadows(const Palette& p) {
    return {gui::BoxShadow{p.focus_ring, {}, 0, 4}, gui::BoxShadow{p.background, {}, 0, 2}};
}

}  // namespace ui::components
