#pragma once
// Ready-made animations that one call writes into one layer: keys on its transform, and
// for some presets a blur effect or a text animator.

#include <cstdint>
#include <optional>
#include <string_view>

#include "animation/refusal.hpp"
#include "document/presets/animate_between.hpp"
#include "model/layer.hpp"

namespace document {

enum class AnimationPreset : std::uint8_t {
    FadeIn = 0,
    SlideUp = 1,
    Pop = 2,
    SlideLeft = 3,
    SpinIn = 4,
    BlurIn = 5,
    Bounce = 6,
    FadeOut = 7,
    Shrink = 8,
    SlideDown = 9,
    FadeInOut = 10,
    Typewriter = 11,
    LettersRise = 12,
    TrackingIn = 13,
    Words = 14,
    SlowZoom = 15,
    Wiggle = 16,
    Pulse = 17,
    Spin = 18,
    Loop = 19,
};

inline constexpr std::uint8_t kAnimationPresets = 20;

// The preset's id ("fade-in"), and its label ("Fade in") and description in the UI language
// in force; empty for a byte that names no preset.
std::string_view preset_id(AnimationPreset preset);
std::string_view preset_label(AnimationPreset preset);
std::string_view preset_description(AnimationPreset preset);
// What other animation programs call the preset ("Fade In"); empty for a byte that names none.
std::string_view preset_term(AnimationPreset preset);

// The preset of an id; none for an unknown one.
std::optional<AnimationPreset> preset_from_id(std::string_view id);

// Whether the preset animates a text layer's letters or words.
constexpr bool is_text_preset(AnimationPreset preset) {
    return preset == AnimationPreset::Typewriter || preset == AnimationPreset::LettersRise ||
           preset == AnimationPreset::TrackingIn || preset == AnimationPreset::Words;
}

// Writes the preset into the layer, starting at `at` (composition seconds) for `length`
// seconds (clamped to 0.05..60 and kept inside the layer); `width` and `height` are those of
// the layer's composition. Done, or the first refusal: Invalid for keys that do not
// validate, a full animator list or a byte that names no preset, NotText for a text
// preset on another layer, NoKeys for Loop on a layer without keyed transform. A refusal
// may leave the layer partly changed: callers work on a copy.
animation::Refusal apply_animation_preset(model::Layer& layer, AnimationPreset preset, PresetMovement movement,
                                          double at, double length, double width, double height);

}  // namespace document
