/*
 * Changes an effect that a control was drawn for: its colour, or whether its puppet pins are
 * animated. Both edits run inside a layer edit that first finds the effect again in the layer,
 * because the stack may have changed since the control was drawn. The change then works on the
 * position found, and its refusal or success goes back to the layer edit.
 */
#include "editor/commands/effect_inspector_edits.hpp"

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "animation/key.hpp"
#include "animation/key_ops.hpp"
#include "animation/kind_functions.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/colour_fields.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

// The control's effect in the layer, or Nothing.
template <class F>
void edit_effect(Editor& editor, EditorHost& host, UiRow label, const EffectControl& effect, F&& change) {
    (void)edit_control_layer(editor, host, ui_text(label), effect.layer,
                             [&](model::Layer& layer, const document::DocumentSession& session) -> Change {
                                 // The control's own index is not used for the change; every
                                 // access below goes through `at`.
                                 const std::optional<std::size_t> at = effect_position(layer, effect);
                                 if (!at) return refuse(Refusal::Nothing);
                                 return kept_selection_unless(change(layer, *at, session), session);
                             });
}

// `to` as one linear key at t holding where it is then; Invalid outside the key limits.
Refusal key_pin(model::AnimVec2& to, double t) {
    // The value is sampled from the old `to` before it is replaced, so the pin stays where it was
    // at t.
    auto track = animation::track_from_keys_vec2(
        {animation::key_at(t, animation::animated_value_at_vec2(to, t), animation::Interp::Linear)});
    if (!track) return Refusal::Invalid;
    to = model::AnimVec2(std::move(*track));
    return Refusal::Done;
}

}  // namespace

// The drawn index counts only while the effect there still equals the drawn copy. Otherwise a
// unique effect is searched for by value: one drawn at 1 and pushed to 2 by an insertion is found
// at 2.
std::optional<std::size_t> effect_position(const model::Layer& layer, const EffectControl& effect) {
    const std::vector<model::EffectNode>& effects = layer.effects;
    if (effect.index < effects.size() && effects[effect.index] == effect.drawn) return effect.index;
    if (!effect.unique) return std::nullopt;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (!(effects[i] == effect.drawn)) continue;
        // A second equal effect makes the match ambiguous, so no position is given rather than a
        // guess.
        if (found) return std::nullopt;
        found = i;
    }
    return found;
}

void set_effect_colour(Editor& editor, EditorHost& host, const EffectControl& effect, const std::string& param,
                       std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const model::Color swatch = swatch_colour(r, g, b);
    const std::array<double, 4> colour{swatch.r, swatch.g, swatch.b, swatch.a};
    // The swatch keys with the smooth ease whatever the preference holds.
    const animation::Interp code = animation::Interp::Bezier;
    edit_effect(editor, host, UiRow::StepColour, effect,
                [&](model::Layer& layer, std::size_t at, const document::DocumentSession& session) {
                    // Keys are in the layer's time: a playhead at 5 on a layer starting at 2
                    // writes at 3.
                    const double t = session.playhead - layer.start;
                    const Refusal set = document::edit_layer_property(
                        layer, fmt::format("/effects/{}/{}", at, param), animation::Kind::Color, false,
                        [&](animation::Param& value, std::optional<animation::Expression>&) {
                            return animation::param_key_ops(value)->set_from_parts(colour, code, t);
                        });
                    // Leaving here keeps the glow switch below as it was when the colour is
                    // refused.
                    if (set != Refusal::Done) return set;
                    if (auto* glow = std::get_if<model::effects::Glow>(&layer.effects[at].effect))
                        glow->use_color = true;
                    return Refusal::Done;
                });
}

void set_pins_animated(Editor& editor, EditorHost& host, const EffectControl& effect, double t, bool on) {
    edit_effect(editor, host, UiRow::AnimateThePins, effect,
                [&](model::Layer& layer, std::size_t at, const document::DocumentSession&) {
                    auto* puppet = std::get_if<model::effects::Puppet>(&layer.effects[at].effect);
                    if (!puppet) return Refusal::Nothing;
                    for (model::PuppetPin& pin : puppet->pins) {
                        // Turning animation off freezes each pin at its value at t; turning it on
                        // replaces whatever the pin held with a single key there.
                        if (!on) {
                            pin.to = animation::animated_value_at_vec2(pin.to, t);
                            continue;
                        }
                        // The first pin that cannot be keyed ends the loop, and Invalid becomes
                        // the result of the change.
                        if (key_pin(pin.to, t) != Refusal::Done) return Refusal::Invalid;
                    }
                    return Refusal::Done;
                });
}

}  // namespace editor::commands
