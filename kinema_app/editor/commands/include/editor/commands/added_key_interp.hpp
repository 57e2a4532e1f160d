#pragma once
// The interpolation of the keys the commands add, from the "New keyframes move" preference.

#include "animation/key.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// 0 linear, 2 hold, bezier for every other value.
inline animation::Interp added_key_interp(const EditorHost& host) {
    switch (host.default_ease()) {
        case 0: return animation::Interp::Linear;
        case 2: return animation::Interp::Hold;
        default: return animation::Interp::Bezier;
    }
}

}  // namespace editor::commands
