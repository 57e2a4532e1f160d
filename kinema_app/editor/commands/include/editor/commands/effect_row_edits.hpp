#pragma once
// The effects inspector's header controls and value rows. Each edit finds its effect again
// as `effect_position` does: a call after an undo or a reorder changes the effect it was
// drawn for, or nothing ("There is nothing to do here." when the effect is gone).

#include <cstddef>
#include <string>
#include <string_view>

#include "animation/values.hpp"
#include "document/layer_property_edits.hpp"
#include "document/ops/effect_stack_op.hpp"
#include "document/property_rows.hpp"
#include "editor/commands/effect_inspector_edits.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// The property path of parameter `key` of the effect at `index` of a layer's stack.
std::string effect_param_path(std::size_t index, std::string_view key);

// "Change effect": the stack edit (switch, moves, duplicate, remove, an option) on the effect.
void edit_drawn_effect(Editor& editor, EditorHost& host, const EffectControl& effect,
                       const document::EffectStackOp& change);

// "Change effect": the effect's defaults for the layer box `box` (in the layer's units); its
// switch stays as it is. Nothing for a kind the catalogue lacks.
void reset_drawn_effect(Editor& editor, EditorHost& host, const EffectControl& effect, const document::LayerBox& box);

// The option switch: as `edit_drawn_effect` with the option set, except that switching the
// cut-out's "subject" on waits for the subject model while the model manager runs and the
// model is missing.
void set_drawn_effect_option(Editor& editor, EditorHost& host, const EffectControl& effect, const std::string& key,
                             bool on);

// One number of the effect's parameter `key` (a plain animated parameter read as `kind`)
// set to `shown` (display-scaled) at the playhead in layer time, as `scrub_property_value`
// does: a gesture "Change". A drag's later moves come before the next frame is drawn, so
// on success `effect` follows the change it made.
void scrub_effect_value(Editor& editor, EditorHost& host, EffectControl& effect, const std::string& key,
                        animation::Kind kind, document::ValueUnit unit, std::size_t component, double shown);

// The input levels of the curves effect's sliders, from black to white.
inline constexpr double kCurveLevels[] = {0.0, 0.25, 0.5, 0.75, 1.0};

// How far the master curve at time 0 lifts level `level` (y - x of its first point within
// 1e-6 of it); 0 without one.
double curve_level_offset(const animation::PointList& curve, std::size_t level);

// A gesture "Change effect": the master curve's point at level `level` lifted by `offset`
// (clamped to -0.5..0.5, its output to 0..1), added in order of x when the curve has none
// there. The other points stay; a keyed curve keeps its keys and gets the change in its key
// at time 0, added when it has none. On success `effect` follows the change, as above.
void set_curve_level(Editor& editor, EditorHost& host, EffectControl& effect, std::size_t level, double offset);

}  // namespace editor::commands
