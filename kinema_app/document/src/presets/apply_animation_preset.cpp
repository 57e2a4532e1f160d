/*
 * Applies one animation preset to a layer by writing keys, effects or text animators into it. The
 * request is first fitted to the layer as a window of layer times; text presets and the loop
 * preset then go to their own functions, and the rest are handled in one switch. Entrances run
 * over t0..t1, exits over latest..out, and presets that last use the layer's whole span. The
 * property values are sampled before the first change, so that a preset moves to or from what the
 * layer showed beforehand.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "animation/kind_functions.hpp"
#include "document/presets/animation_preset.hpp"
#include "model/effects/blur_and_sharpen.hpp"
#include "presets/preset_parts.hpp"

namespace document {

namespace {

using animation::Angle;
using animation::Refusal;
using animation::Vec3;
using presets::PresetWindow;

constexpr double kVisible = 0.06;  // a fade-in to less than this fades in to full
constexpr double kSlideUp = 0.08;  // of the composition's height
constexpr double kSlideLeft = 0.6;  // of the composition's width
constexpr double kDrop = 0.3;  // of the composition's height
constexpr double kBlurRadius = 40;
constexpr double kZoom = 1.15;
constexpr double kTurnsPerSecond = 0.25;

// The values the presets start from or return to, read before anything changes.
struct Reference {
    Vec3 position;
    Vec3 scale;
    Angle rotation;
    double opacity = 1;
};

// Samples the transform at a single time. Values are copied out, so later key changes do not alter
// the reference.
Reference reference_at(const model::Transform3& tr, double t) {
    Reference r;
    r.position = animation::animated_value_at_vec3(tr.position.value, t);
    r.scale = animation::animated_value_at_vec3(tr.scale.value, t);
    r.rotation = animation::animated_value_at_angle(tr.rotation.value, t);
    const double opacity = animation::animated_value_at_number(tr.opacity.value, t);
    // A layer that is almost invisible at this moment would otherwise fade in to nothing: an
    // opacity of 0.03 becomes 1.0, while 0.5 is kept as the target.
    r.opacity = opacity >= kVisible ? opacity : 1.0;
    return r;
}

Vec3 scaled(Vec3 v, double f) { return Vec3{f * v.x, f * v.y, f * v.z}; }
// Leaves z alone, so the slow zoom enlarges only the width and height.
Vec3 scaled_xy(Vec3 v, double f) { return Vec3{f * v.x, f * v.y, v.z}; }

// Fades opacity in while the blur radius falls from kBlurRadius to 0 over the same window. Each
// application appends a new blur node, even if the layer already has one.
Refusal blur_in(model::Layer& layer, PresetMovement m, const PresetWindow& w, double target) {
    if (Refusal r = animate_between_number(layer.transform.opacity.value, m, w.t0, w.t1, 0, target); r != Refusal::Done)
        return r;
    model::effects::Blur blur;
    if (Refusal r = animate_between_number(blur.radius, m, w.t0, w.t1, kBlurRadius, 0); r != Refusal::Done) return r;
    model::EffectNode node;
    // The node is attached only after both animations have succeeded, so a refusal never leaves a
    // stray blur on the layer.
    node.effect = std::move(blur);
    layer.effects.push_back(std::move(node));
    return Refusal::Done;
}

Refusal transform_preset(model::Layer& layer, AnimationPreset preset, PresetMovement m, const PresetWindow& w,
                         double width, double height) {
    model::Transform3& tr = layer.transform;
    // Must stay ahead of the switch: several cases key one property and then use the reference
    // again for the next.
    const Reference ref = reference_at(tr, w.t0);
    const Vec3 p = ref.position;
    const double b = ref.opacity;
    auto& position = tr.position.value;
    auto& scale = tr.scale.value;
    auto& rotation = tr.rotation.value;
    auto& opacity = tr.opacity.value;
    using PM = PresetMovement;
    Refusal r = Refusal::Done;
    switch (preset) {
        case AnimationPreset::FadeIn: return animate_between_number(opacity, m, w.t0, w.t1, 0, b);
        case AnimationPreset::SlideUp:
            // Starts below the resting place, as y grows downward: at a height of 1000 the layer
            // begins 80 units lower and rises to p.
            r = animate_between_vec3(position, m, w.t0, w.t1, Vec3{p.x, p.y + kSlideUp * height, p.z}, p, true);
            if (r != Refusal::Done) return r;
            // The fade ends before the movement does. With t0 = 2 and a length of 1 it is complete
            // at 2.6, so the layer is opaque while it settles.
            return animate_between_number(opacity, PM::Smooth, w.t0, w.t0 + 0.6 * w.length, 0, b);
        case AnimationPreset::Pop:
            // The movement chosen by the caller is ignored here, because the overshoot is what
            // makes the pop. z keeps its value at both ends, so only x and y grow from 0.
            r = animate_between_vec3(scale, PM::Overshoot, w.t0, w.t1, Vec3{0, 0, ref.scale.z}, ref.scale, false);
            if (r != Refusal::Done) return r;
            return animate_between_number(opacity, PM::Linear, w.t0, w.t0 + 0.3 * w.length, 0, b);
        case AnimationPreset::SlideLeft:
            return animate_between_vec3(position, m, w.t0, w.t1, Vec3{p.x - kSlideLeft * width, p.y, p.z}, p, true);
        case AnimationPreset::SpinIn:
            // Starting exactly one turn back makes the layer end at its own rotation, whatever
            // that was: 30 degrees runs from -330 to 30.
            r = animate_between_angle(rotation, m, w.t0, w.t1, Angle{ref.rotation.degrees - 360}, ref.rotation);
            if (r != Refusal::Done) return r;
            r = animate_between_vec3(scale, m, w.t0, w.t1, scaled(ref.scale, 0.5), ref.scale, false);
            if (r != Refusal::Done) return r;
            return animate_between_number(opacity, PM::Smooth, w.t0, w.t0 + 0.5 * w.length, 0, b);
        case AnimationPreset::BlurIn: return blur_in(layer, m, w, b);
        case AnimationPreset::Bounce:
            return animate_between_vec3(position, PM::Overshoot, w.t0, w.t1, Vec3{p.x, p.y - kDrop * height, p.z}, p,
                                        true);
        // Exits use the latest start that fits, not t0, so the requested time does not move them;
        // they finish at the layer's out point.
        case AnimationPreset::FadeOut: return animate_between_number(opacity, m, w.latest, w.out, b, 0);
        case AnimationPreset::Shrink: {
            // The scale is sampled again at `latest`, since the layer may have been animated since
            // t0 and the shrink has to start from what is showing then.
            const Vec3 s = animation::animated_value_at_vec3(scale, w.latest);
            return animate_between_vec3(scale, m, w.latest, w.out, s, Vec3{0, 0, s.z}, false);
        }
        case AnimationPreset::SlideDown: {
            const Vec3 from = animation::animated_value_at_vec3(position, w.latest);
            r = animate_between_vec3(position, m, w.latest, w.out, from, Vec3{p.x, p.y + kSlideUp * height, p.z}, true);
            if (r != Refusal::Done) return r;
            // The fade waits for 40% of the length, so the layer is seen moving before it
            // disappears.
            return animate_between_number(opacity, PM::Smooth, w.latest + 0.4 * w.length, w.out, b, 0);
        }
        case AnimationPreset::FadeInOut: return presets::fade_in_out(layer, m, w, b);
        case AnimationPreset::SlowZoom:
            return animate_between_vec3(scale, PM::Linear, w.in, w.out, ref.scale, scaled_xy(ref.scale, kZoom), false);
        case AnimationPreset::Wiggle: return presets::wiggle(layer, w, p, height);
        case AnimationPreset::Pulse: return presets::pulse(layer, w, ref.scale);
        case AnimationPreset::Spin: {
            const Angle start = animation::animated_value_at_angle(rotation, w.in);
            // A quarter turn per second, but never less than a quarter turn in total: a layer of 8
            // seconds turns 720 degrees, and one of half a second still turns 90.
            const double turn = 360 * std::max(kTurnsPerSecond * (w.out - w.in), kTurnsPerSecond);
            return animate_between_angle(rotation, PM::Linear, w.in, w.out, start, Angle{start.degrees + turn});
        }
        // The loop and text presets are dispatched before this function is reached, so arriving
        // here means that the preset has no case of its own.
        default: return Refusal::Invalid;
    }
}

}  // namespace

Refusal apply_animation_preset(model::Layer& layer, AnimationPreset preset, PresetMovement movement, double at,
                               double length, double width, double height) {
    // A window without a finite start or length would write keys at no time.
    if (!std::isfinite(at) || !std::isfinite(length)) return Refusal::Invalid;
    // The window is computed before any dispatch, so the text presets and the transform presets
    // agree on the same clamped times.
    const PresetWindow w = presets::preset_window(layer, at, length);
    if (is_text_preset(preset)) return presets::add_text_preset(layer, preset, movement, w);
    if (preset == AnimationPreset::Loop) return presets::loop_keys(layer);
    return transform_preset(layer, preset, movement, w, width, height);
}

}  // namespace document
