/*
 * Turns the measured window width into the content width and picks grid column counts from it.
 */
#include "shell/home/view/start_layout.hpp"

#include <algorithm>
#include <cmath>

namespace shell::home::view {

float content_width(float measured) {
    // NaN, a width not measured yet, counts as the narrowest. Taking off the page's padding of 40
    // per side leaves 240 to 1000.
    const float available = std::isnan(measured) ? 320.0f : std::clamp(measured - kSidebarWidth, 320.0f, 1080.0f);
    return available - 80.0f;
}

std::size_t grid_columns(float w) { return w >= 760 ? 4 : w >= 520 ? 3 : 2; }

std::size_t new_row_columns(float w) { return w >= 760 ? 5 : w >= 520 ? 4 : 2; }

std::size_t sample_columns(float w) { return w >= 760 ? 3 : 2; }

}  // namespace shell::home::view
