/*
 * Adds one text animator whose keyed selector or values produce the chosen text effect. The
 * animator is assembled locally and attached as the last step, so any refusal leaves the layer's
 * text as it was.
 */
#include <utility>
#include <variant>

#include "animation/kind_functions.hpp"
#include "model/limits.hpp"
#include "presets/preset_parts.hpp"

namespace document::presets {

namespace {

using animation::Refusal;

constexpr double kRise = 0.6;  // of the text's size
constexpr double kTrackingFrom = 400;

}  // namespace

Refusal add_text_preset(model::Layer& layer, AnimationPreset preset, PresetMovement m, const PresetWindow& w) {
    auto* text = std::get_if<model::TextLayer>(&layer.content);
    if (!text) return Refusal::NotText;
    // The size is sampled at the start of the animation, so a text size that is itself animated
    // does not change the rise distance later.
    const double size = animation::animated_value_at_number(text->style.size, w.t0);

    model::AnimNumber progress = 0.0;
    // The typewriter ignores the chosen movement, so that its selection advances at a constant
    // rate.
    const PresetMovement progress_movement = preset == AnimationPreset::Typewriter ? PresetMovement::Linear : m;
    if (Refusal r = animate_between_number(progress, progress_movement, w.t0, w.t1, 0, 1); r != Refusal::Done) return r;

    model::Animator a;
    a.name = std::string(preset_label(preset));
    a.selector.start = std::move(progress);
    a.opacity = 0.0;
    switch (preset) {
        case AnimationPreset::LettersRise: {
            // The offset scales with the text: a size of 50 gives 30 units.
            a.position = model::Vec2{0, kRise * size};
            a.selector.shape = model::SelectorShape::RampUp;
            // Overrides the progress set above, because this preset moves the selector's offset
            // instead of its start.
            a.selector.start = 0.0;
            if (Refusal r = animate_between_number(a.selector.offset, m, w.t0, w.t1, -1, 1); r != Refusal::Done)
                return r;
            break;
        }
        case AnimationPreset::TrackingIn: {
            model::AnimNumber tracking = 0.0;
            if (Refusal r = animate_between_number(tracking, m, w.t0, w.t1, kTrackingFrom, 0); r != Refusal::Done)
                return r;
            a.tracking = std::move(tracking);
            // The start is pinned again here; the effect fades through the selector's amount, from
            // 1 to 0, while the tracking closes up.
            a.selector.start = 0.0;
            if (Refusal r = animate_between_number(a.selector.amount, m, w.t0, w.t1, 1, 0); r != Refusal::Done)
                return r;
            break;
        }
        // Keeps the animated start from above and changes only the unit that the selector counts
        // in.
        case AnimationPreset::Words: a.selector.based_on = model::SelectorBasis::Words; break;
        default: break;
    }
    // The limit is tested before the push, so a full list stays at kMaxTextAnimators.
    if (text->animators.size() >= model::kMaxTextAnimators) return Refusal::Invalid;
    text->animators.push_back(std::move(a));
    return Refusal::Done;
}

}  // namespace document::presets
