#pragma once
// The element that shows a canvas frame: it records its laid-out bounds in the frame's
// bounds cell and paints the frame's picture scaled over them.

#include "canvas/gpu_canvas.hpp"
#include "gui/element/media.hpp"

namespace canvas::surface {

// Asks the window for another frame when the bounds differ from those in the cell.
gui::Canvas canvas_element(CanvasFrame frame);

}  // namespace canvas::surface
