#pragma once
// What lies under a press on the viewer: the drawn layers, the follow set-up's marked
// squares and the camera the orbit tool turns. Points are composition units.

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "platform/geometry/point.hpp"

namespace editor::commands {

// The layer of the topmost drawn box that holds `p` (x0 <= x < x1 and y0 <= y < y1 in the
// box's own units); boxes without area, drawn for another view or of a layer no longer in
// the composition in view are passed over.
std::optional<std::uint64_t> layer_box_at(const Editor& editor, CompPoint p);

// The layer a press at `p` picks, changing the selection: a layer not yet selected becomes
// the only one, or is added with `extend`; a press beside every layer empties the
// selection, except with `extend`, when the first selected layer counts as picked. A
// selection made here holds layers only.
std::optional<std::uint64_t> pick_layer_at(Editor& editor, EditorHost& host, CompPoint p, bool extend);

// The follow set-up's marked squares, one per point of its mode, while its layer is
// selected in the document and composition in view; none otherwise.
std::vector<platform::geometry::Rect> track_point_boxes(const Editor& editor);

// The composition's active camera while that layer exists, else its topmost camera layer.
std::optional<std::uint64_t> orbit_camera_target(const Editor& editor);

}  // namespace editor::commands
