#pragma once
// How the commands make new keys: the interpolation the ease preference names, and
// whether a new animation of a path is spatial.

#include <cstdint>
#include <string_view>

#include "animation/key.hpp"

namespace editor::commands {

// 0 linear, 2 linear in and hold out, any other preference bezier.
inline animation::Interp new_key_interp(std::uint8_t ease) {
    if (ease == 0) return animation::Interp::Linear;
    if (ease == 2) return animation::Interp::Hold;
    return animation::Interp::Bezier;
}

// Positions, anchors, aim points and centres move along paths in space.
inline bool spatial_path(std::string_view path) {
    return path.ends_with("position") || path.ends_with("anchor") || path.ends_with("point_of_interest") ||
           path.ends_with("center");
}

}  // namespace editor::commands
