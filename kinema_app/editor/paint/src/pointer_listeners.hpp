#pragma once
// The window-wide pointer listeners of a painted frame that carry a drag on wherever the
// pointer goes: each runs its command inside an update of the editor, nothing once it is gone.

#include "editor/controller/editor_entity.hpp"
#include "gui/input/events.hpp"
#include "gui/window/window.hpp"

namespace editor::paint {

using PointerMove = void (*)(Editor&, EditorHost&, const gui::MouseMoveEvent&);
using PointerRelease = void (*)(Editor&, EditorHost&, const gui::MouseUpEvent&);

// Registers the move listener, then the release listener, both in the bubble phase.
void listen_to_pointer(gui::Window& window, const controller::WeakEditor& editor, PointerMove move,
                       PointerRelease release);

}  // namespace editor::paint
