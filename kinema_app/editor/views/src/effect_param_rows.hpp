#pragma once
// The rows inside one block of the effects inspector: the puppet's pins switch, a row (or two)
// per parameter of the kind's catalogue entry, a switch per option and the curves' five tone
// sliders. Every control edits the effect through the shared control, which a drag's edits
// keep pointing at the effect as they leave it.

#include <memory>
#include <vector>

#include "document/layer_property_edits.hpp"
#include "editor/commands/effect_inspector_edits.hpp"
#include "gui/element/element.hpp"
#include "layer_inspector_frame.hpp"
#include "model/effect.hpp"

namespace editor::views {

using SharedEffectControl = std::shared_ptr<commands::EffectControl>;

// The layer box the point rows span, in the layer's units.
using LayerBox = document::LayerBox;

// The rows of `node`, the effect at `effect->index` of the frame's layer; none for a kind the
// catalogue lacks.
std::vector<gui::AnyElement> effect_param_rows(const LayerInspectorFrame& frame, const model::EffectNode& node,
                                               const SharedEffectControl& effect, LayerBox box);

// The curves effect's five sliders, "curve-{index}-{level}".
std::vector<gui::AnyElement> curve_rows(const model::effects::Curves& curves, const SharedEffectControl& effect,
                                        const controller::WeakEditor& weak);

}  // namespace editor::views
