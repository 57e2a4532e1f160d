#pragma once
// The shape a shape tool drew on the viewer.

#include "editor/canvas_drag.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// The shape a tool draws: any tool but the ellipse, polygon and star tools draws a rectangle.
document::ShapeKind shape_kind(Tool tool);

// The box spanned by the drag (a 200 x 200 box centred on it when it is narrower or lower
// than 3 composition pixels) becomes, by the drag's shape kind and the focused layer when
// it is drawn:
// - on a shape layer, a shape group put first in its contents, in the layer's own space
//   ("Add shape", the selection kept);
// - on a layer that takes masks, a rectangular mask (elliptical for an ellipse)
//   around the box in the layer's own units ("New mask", focused);
// - otherwise a new shape layer on top, selected alone ("New shape").
void make_drawn_shape(Editor& editor, EditorHost& host, const drag::DrawShape& drawn);

}  // namespace editor::commands
