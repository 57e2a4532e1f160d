#pragma once
// The overlay of the viewer as the editor and its current document show it now.

#include "editor/editor.hpp"
#include "editor/paint/viewer_overlay.hpp"

namespace editor::paint {

// Everything but the frame is empty without a current document whose composition in view
// exists. The caret is left to the canvas's text typing.
ViewerOverlay viewer_overlay(const Editor& editor);

}  // namespace editor::paint
