#pragma once
// The keyboard focus look shared by the focusable controls: a 2 px ring of the window's
// background between the control and a 2 px ring of the focus colour.

#include <vector>

#include "gui/scene/scene.hpp"
#include "ui/palette.hpp"

namespace ui {

// The background ring first: the first shadow lies on top.
inline std::vector<gui::BoxShadow> focus_ring_shadows(const Palette& p) {
    return {gui::BoxShadow{p.background, {}, 0, 2}, gui::BoxShadow{p.focus_ring, {}, 0, 4}};
}

}  // namespace ui
