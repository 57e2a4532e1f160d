#pragma once
// The ids of the animation presets and the English texts of their labels and
// descriptions, by preset value. Held here until the UI string catalogue holds them.

#include <array>
#include <string_view>

namespace document::preset_names {

struct PresetNames {
    std::string_view id;
    std::string_view label;
    std::string_view description;
};

inline constexpr std::array<PresetNames, 20> kPresets{{
    {"fade-in", "Fade in", "Appears gently, starting at the playhead."},
    {"slide-up", "Slide up", "Rises a little while it fades in."},
    {"pop", "Pop", "Grows from nothing with a little overshoot."},
    {"slide-left", "Slide in from the left", "Slides in from the left side."},
    {"spin-in", "Spin in", "Turns once while it grows and fades in."},
    {"blur-in", "Blur in", "Comes into focus as it fades in."},
    {"bounce", "Drop and bounce", "Falls into place and bounces once."},
    {"fade-out", "Fade out", "Disappears gently at the end of the layer."},
    {"shrink", "Shrink away", "Gets smaller until it is gone at the end of the layer."},
    {"slide-down", "Slide down", "Slides down and fades out at the end of the layer."},
    {"fade-in-out", "Fade in and out", "Fades in at the start of the layer and out at its end."},
    {"typewriter", "Typewriter", "The letters appear one by one, as if typed."},
    {"letters-rise", "Letters rise", "Each letter rises into place, one after another."},
    {"tracking-in", "Letters close up", "The letters start far apart and close up."},
    {"words", "Words one by one", "The words appear one after another."},
    {"slow-zoom", "Slow zoom", "Grows slowly for the whole layer, like a camera moving in."},
    {"wiggle", "Wiggle", "Moves around a little, at random but repeatable."},
    {"pulse", "Pulse", "Gently grows and shrinks again, over and over."},
    {"spin", "Keep turning", "Turns steadily for the whole layer."},
    {"loop", "Repeat keys", "Plays the layer's keyframes over and over."},
}};

}  // namespace document::preset_names
