#pragma once
// Where the tour card goes beside its target, and the card itself.

#include <cstddef>

#include "gui/element/div.hpp"
#include "gui/geometry.hpp"
#include "ui/components/tour.hpp"
#include "ui/handler.hpp"
#include "ui/palette.hpp"

namespace ui::components::tour {

inline constexpr float kCardWidth = 300;
inline constexpr float kCardHeight = 190;  // assumed for placement; the card is as tall as its content
inline constexpr float kCardGap = 16;
inline constexpr float kWindowMargin = 8;

// The card's top-left corner: right of the target, else left of it, else centred below
// or above it; then kept inside the window's margins (at 8, 8 when the window is too small).
gui::Point place_card(gui::Bounds target, gui::Size window);

struct CardActions {
    Handler skip, back, next;
};

// The card of step `index` of `total`, for the caller to position and animate.
gui::Div tour_card(const TourStep& step, std::size_t index, std::size_t total, const Palette& palette,
                   const CardActions& actions);

}  // namespace ui::components::tour
