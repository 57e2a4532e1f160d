#pragma once
// The shadows shared by the library's raised surfaces. The first shadow of a list lies on top.

#include <utility>
#include <vector>

#include "gui/element/div.hpp"
#include "gui/scene/scene.hpp"
#include "ui/palette.hpp"

namespace ui {

// Cards floating over the window: toasts and coach marks.
inline std::vector<gui::BoxShadow> card_shadows(const Palette& p) {
    if (p.is_dark) {
        return {gui::BoxShadow{gui::hsla(0, 0, 0, 0.6f), {0, 20}, 60, 0},
                gui::BoxShadow{gui::hsla(0, 0, 1, 0.08f), {}, 0, 1}};
    }
    return {gui::BoxShadow{gui::hsla(0, 0, 0, 0.18f), {0, 16}, 48, 0},
            gui::BoxShadow{gui::hsla(0, 0, 0, 0.06f), {}, 0, 1}};
}

// Popovers and tooltips, and cards under the pointer.
inline std::vector<gui::BoxShadow> popover_shadows(const Palette& p) {
    if (p.is_dark) {
        return {gui::BoxShadow{gui::hsla(0, 0, 0, 0.5f), {0, 6}, 20, 0},
                gui::BoxShadow{gui::hsla(0, 0, 1, 0.08f), {}, 0, 1}};
    }
    return {gui::BoxShadow{gui::hsla(0, 0, 0, 0.1f), {0, 4}, 16, 0},
            gui::BoxShadow{gui::hsla(0, 0, 0, 0.06f), {}, 0, 1}};
}

// Small raised chips such as a chosen segment or a secondary button; none in the dark.
inline std::vector<gui::BoxShadow> chip_shadows(const Palette& p) {
    if (p.is_dark) return {};
    return {gui::BoxShadow{gui::hsla(0, 0, 0, 0.06f), {0, 1}, 2, 0},
            gui::BoxShadow{gui::hsla(0, 0, 0, 0.05f), {}, 0, 1}};
}

// Pills floating over content and cards at rest: a chip's shadows, and only a faint light
// ring in the dark.
inline std::vector<gui::BoxShadow> pill_shadows(const Palette& p) {
    if (p.is_dark) return {gui::BoxShadow{gui::hsla(0, 0, 1, 0.06f), {}, 0, 1}};
    return chip_shadows(p);
}

// `card` as a raised card that acts when pressed: rounded, on the raised ground with a
// pill's shadows at rest, lighter with a popover's shadows under the pointer.
inline gui::Div raised_card(gui::Div card, const Palette& p, float radius = 12) {
    return std::move(card)
        .rounded(radius)
        .bg(p.raised)
        .shadow(pill_shadows(p))
        .hover(gui::refine().bg(p.hover.over(p.raised)).shadow(popover_shadows(p)))
        .role("button");
}

}  // namespace ui
