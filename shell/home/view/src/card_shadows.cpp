/*
 * Builds a card's shadows from the palette's is_dark flag: each list ends in an unshifted entry,
 * faint white when dark and faint black when light, and only the resting dark list has no other.
 */
#include "shell/home/view/card_shadows.hpp"

namespace shell::home::view {

std::vector<gui::BoxShadow> resting_card_shadows(const ui::Palette& palette) {
    if (palette.is_dark) return {{gui::hsla(0, 0, 1, 0.06f), {}, 0, 1}};
    return {{gui::hsla(0, 0, 0, 0.06f), {0, 1}, 2, 0}, {gui::hsla(0, 0, 0, 0.05f), {}, 0, 1}};
}

std::vector<gui::BoxShadow> raised_card_shadows(const ui::Palette& palette) {
    if (palette.is_dark) return {{gui::hsla(0, 0, 0, 0.5f), {0, 6}, 20, 0}, {gui::hsla(0, 0, 1, 0.08f), {}, 0, 1}};
    return {{gui::hsla(0, 0, 0, 0.1f), {0, 4}, 16, 0}, {gui::hsla(0, 0, 0, 0.06f), {}, 0, 1}};
}

}  // namespace shell::home::view
