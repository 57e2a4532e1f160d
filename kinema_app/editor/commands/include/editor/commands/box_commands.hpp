#pragma once
// Commands that place a layer by the box it draws: move its pivot to the box's middle,
// fill the composition with it, reset its transform, and align the selected layers' boxes
// with each other or with the composition frame.

#include <cstdint>
#include <functional>
#include <string_view>

#include "animation/refusal.hpp"
#include "document/layer_property_edits.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/project.hpp"

namespace editor::commands {

// An edit of one layer from its content box at composition time `time`.
using BoxEdit = std::function<animation::Refusal(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                                  document::LayerBox box, double time)>;

// Runs `edit` on the first selected layer with its drawn content box (the composition's
// frame while it is not drawn) and the playhead, and commits it as `label`. Nothing
// without a document or a selected layer.
void apply_box_edit(Editor& editor, EditorHost& host, std::string_view label, const BoxEdit& edit);

// The handlers of kinema::CenterAnchor, kinema::FitToComp and kinema::ResetTransform.
void center_anchor(Editor& editor, EditorHost& host);
void fit_to_comp(Editor& editor, EditorHost& host);
void reset_transform(Editor& editor, EditorHost& host);

// Shifts the selected drawn layers so that their boxes line up: 0 left edges, 1 centres
// across, 2 right edges, 3 top edges, 4 centres up and down, 5 bottom edges. One layer
// lines up with the composition frame, several with the box around them all. A shift
// reaches a parented layer through its parent's space.
void align_layers(Editor& editor, EditorHost& host, std::uint8_t kind);

}  // namespace editor::commands
