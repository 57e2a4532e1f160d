#pragma once
// The keyboard-focus look of the controls: a 2 px ring of background colour just outside
// the element, inside a 2 px ring of the focus colour.

#include <vector>

#include "gui/scene/scene.hpp"
#include "ui/palette.hpp"

namespace ui::components {

// Shadows paint in list order, so the inner ring comes last to lie above the outer one.
inline std::vector<gui::BoxShadow> focus_ring(const Palette& palette) {
    return {gui::BoxShadow{palette.focus_ring, {0, 0}, 0, 4}, gui::BoxShadow{palette.background, {0, 0}, 0, 2}};
}

}  // namespace ui::components
