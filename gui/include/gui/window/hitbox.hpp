#pragma once
// Hitboxes: the parts of a frame the pointer can be over. Later hitboxes lie on top; one
// that blocks the mouse hides those beneath it.

#include <cstdint>

#include "gui/geometry.hpp"

namespace gui {

using HitboxId = std::uint32_t;  // 0 is none

enum class HitboxBehavior : std::uint8_t { Normal, BlockMouse };

struct Hitbox {
    HitboxId id = 0;
    Bounds bounds;
    HitboxBehavior behavior = HitboxBehavior::Normal;
};

}  // namespace gui
