/*
 * Turns a screen width into a panel width between 240 and 1000; a screen of 1000 gives 1000 - 248
 * - 80 = 672.
 */
#include "shell/home/view/learn_width.hpp"

#include <algorithm>
#include <cmath>

namespace shell::home::view {

namespace {

constexpr float kSidebar = 248;
constexpr float kPadding = 80;
constexpr float kLeast = 320;
constexpr float kMost = 1080;

}  // namespace

float learn_panel_width(float screen_width) {
    // NaN fails both comparisons in std::clamp and would come back out, so it takes the least room
    // instead.
    const float room = std::isnan(screen_width) ? kLeast : std::clamp(screen_width - kSidebar, kLeast, kMost);
    return room - kPadding;
}

}  // namespace shell::home::view
