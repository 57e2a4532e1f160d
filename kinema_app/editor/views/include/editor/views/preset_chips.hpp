#pragma once
// The animation presets offered as pill-shaped chips, and the tooltip of a preset.

#include <span>

#include "document/presets/animation_preset.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui/element/div.hpp"
#include "ui/palette.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

// The preset's name and description, and the name other programs give it.
ui::components::tooltip::Tip preset_tip(document::AnimationPreset preset);

// A click that applies the preset to the selected layers.
gui::Listener<gui::ClickEvent> apply_preset_on_click(document::AnimationPreset preset,
                                                     const controller::WeakEditor& weak);

// Appends one chip per preset, in list order, to `container`, which wraps them; a click
// applies the preset to the selected layers.
gui::Div render_preset_chips(gui::Div container, const ui::Palette& palette,
                             std::span<const document::AnimationPreset> presets, const controller::WeakEditor& weak);

}  // namespace editor::views
