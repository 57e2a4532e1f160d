#pragma once
// Commands that add one new layer, or one new mask, to the composition in view.

#include <cstdint>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// The paint of new shapes and pen paths.
inline constexpr model::Color kNewShapeColor{0.88, 0.21, 0.48, 1.0};

// A new layer of its kind, placed directly in front of the primary selected layer (on top
// when none is selected in the composition in view) and selected alone.
void new_null(Editor& editor, EditorHost& host);
void new_solid(Editor& editor, EditorHost& host);
void new_light(Editor& editor, EditorHost& host);
void new_camera(Editor& editor, EditorHost& host);
void new_adjustment(Editor& editor, EditorHost& host);
// Afterwards, whatever the edit answered, the inspector shows its text tab and the tour
// hears "text".
void new_text(Editor& editor, EditorHost& host);
// An ellipse; afterwards, whatever the edit answered, the tour hears "shape".
void new_shape(Editor& editor, EditorHost& host);

// A rectangular mask inset by a tenth of the primary selected layer's box, appended to
// its masks and focused.
void new_mask(Editor& editor, EditorHost& host);

// A layer showing the asset, on top of all layers, starting at the playhead.
void add_asset_layer(Editor& editor, std::uint64_t asset_id, EditorHost& host);

}  // namespace editor::commands
