#pragma once
// The shadows of the start screen's cards: at rest, and raised while the pointer is over one.

#include <vector>

#include "gui/scene/scene.hpp"
#include "ui/palette.hpp"

namespace shell::home::view {

std::vector<gui::BoxShadow> resting_card_shadows(const ui::Palette& palette);
std::vector<gui::BoxShadow> raised_card_shadows(const ui::Palette& palette);

}  // namespace shell::home::view
