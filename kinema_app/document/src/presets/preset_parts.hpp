#pragma once
// The pieces of the presets that take more than a few property changes.

#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "document/presets/animation_preset.hpp"
#include "model/layer.hpp"

namespace document::presets {

// Layer times of one application: the layer's span, the latest start that still fits
// `length`, and the span t0..t1 the animation takes.
struct PresetWindow {
    double length = 0;
    double in = 0;
    double out = 0;
    double latest = 0;
    double t0 = 0;
    double t1 = 0;
};

PresetWindow preset_window(const model::Layer& layer, double at, double length);

// Fades opacity from 0 to `target` at the layer's start and back to 0 at its end.
animation::Refusal fade_in_out(model::Layer& layer, PresetMovement movement, const PresetWindow& w, double target);

// Typewriter, letters rise, tracking in and words: one new text animator. NotText for a
// layer that holds no text.
animation::Refusal add_text_preset(model::Layer& layer, AnimationPreset preset, PresetMovement movement,
                                   const PresetWindow& w);

// Position noise around `at_start` from the layer's start on.
animation::Refusal wiggle(model::Layer& layer, const PresetWindow& w, animation::Vec3 at_start, double height);

// Scale growing by 8% and back every second, repeated.
animation::Refusal pulse(model::Layer& layer, const PresetWindow& w, animation::Vec3 scale);

// Keyed transform properties repeat their keys after the last; NoKeys when none is keyed.
animation::Refusal loop_keys(model::Layer& layer);

}  // namespace document::presets
