#pragma once
// The effects inspector's colour swatches and the puppet's "Animate the pins" switch.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/effect.hpp"

namespace editor::commands {

// One effect of the control's layer as it was drawn: its place then and the effect itself,
// so that a call after an undo or a reorder finds that effect, or none.
struct EffectControl {
    LayerControl layer;
    std::size_t index = 0;
    model::EffectNode drawn;
    bool unique = true;  // no other effect of the stack it was drawn in equalled it
};

// The effect's place in `layer` now: the drawn place when the effect still stands there,
// else the one place it moved to; none when it is gone or cannot be told apart (a twin
// drawn beside it may be the one left).
std::optional<std::size_t> effect_position(const model::Layer& layer, const EffectControl& effect);

// "Colour": the effect's colour parameter `param` (its key) at the playhead in layer time,
// a constant replaced, an animated one keyed there; a glow also starts using its colour.
void set_effect_colour(Editor& editor, EditorHost& host, const EffectControl& effect, const std::string& param,
                       std::uint8_t r, std::uint8_t g, std::uint8_t b);

// "Animate the pins": on, every pin gets exactly one key at layer time `t` holding where
// it is then; off, every pin stays where it is at `t`, its keys dropped. Nothing when the
// effect is gone or is no puppet.
void set_pins_animated(Editor& editor, EditorHost& host, const EffectControl& effect, double t, bool on);

}  // namespace editor::commands
