#pragma once
// The brand's pink (#e0367a), the accent of the application's icon tile, tiles and cards.

#include "gui/color.hpp"

namespace shell {

inline constexpr gui::Hsla kBrandAccent{0.9333333f, 0.7327587f, 0.5450980f, 1.0f};

}  // namespace shell
