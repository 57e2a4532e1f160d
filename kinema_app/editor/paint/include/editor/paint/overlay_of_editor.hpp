#pragma once
// The overlay of the viewer as the editor and its current document show it now.

#include "editor/editor.hpp"
#include "editor/paint/viewer_overlay.hpp"

namespace editor::paint {

// Everything, the frame too, is empty without a current document whose composition in view
// exists. While text is typed on the canvas the caret is placed as text_caret_geometry says.
ViewerOverlay viewer_overlay(const Editor& editor);

}  // namespace editor::paint
