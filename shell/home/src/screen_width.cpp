/*
 * Stores the new width and tells whether it differs from the previous one by more than 0.5; the
 * value is stored either way.
 */
#include "shell/home/screen_width.hpp"

#include <cmath>

namespace shell::home {

bool store_width(float& stored, float width) {
    const bool moved = std::fabs(width - stored) > 0.5f;
    stored = width;
    return moved;
}

}  // namespace shell::home
