/*
 * Gives each animation preset its fixed texts as one constant table, built at compile time and
 * shared by every includer. The id and the term are literal text, while label and description are
 * only catalogue rows, so their wording can follow the UI language in force when they are looked
 * up.
 */
#pragma once
// The ids of the animation presets and the catalogue rows of their labels and
// descriptions, by preset value.

#include <array>
#include <string_view>

#include "model/ui_rows.hpp"

namespace document::preset_names {

using model::UiRow;

// The row does not hold its preset value; only its place in the table ties it to one.
struct PresetNames {
    std::string_view id;
    UiRow label;
    UiRow description;
    std::string_view term;  // what other animation programs call it, the same in every language
};

// Rows stand in the order of the AnimationPreset values: Bounce is 6, so kPresets[6] is "bounce".
// A row moved or inserted midway shifts the texts of those after it without a compile error. Too
// many rows fail to compile, but a missing one leaves a last row with an empty id.
inline constexpr std::array<PresetNames, 20> kPresets{{
    {"fade-in", UiRow::PresetFadeIn, UiRow::PresetFadeInAbout, "Fade In"},
    {"slide-up", UiRow::PresetSlideUp, UiRow::PresetSlideUpAbout, "Slide In from Bottom"},
    {"pop", UiRow::PresetPop, UiRow::PresetPopAbout, "Pop In, Scale Up"},
    {"slide-left", UiRow::PresetSlideInFromTheLeft, UiRow::PresetSlideInFromTheLeftAbout, "Slide In from Left"},
    {"spin-in", UiRow::PresetSpinIn, UiRow::PresetSpinInAbout, "Spin 360"},
    {"blur-in", UiRow::PresetBlurIn, UiRow::PresetBlurInAbout, "Blur In"},
    {"bounce", UiRow::PresetDropAndBounce, UiRow::PresetDropAndBounceAbout, "Bounce, Overshoot"},
    {"fade-out", UiRow::PresetFadeOut, UiRow::PresetFadeOutAbout, "Fade Out"},
    {"shrink", UiRow::PresetShrinkAway, UiRow::PresetShrinkAwayAbout, "Scale Down"},
    {"slide-down", UiRow::PresetSlideDown, UiRow::PresetSlideDownAbout, "Slide Out"},
    {"fade-in-out", UiRow::PresetFadeInAndOut, UiRow::PresetFadeInAndOutAbout, "Fade In and Out"},
    {"typewriter", UiRow::PresetTypewriter, UiRow::PresetTypewriterAbout, "Typewriter"},
    {"letters-rise", UiRow::PresetLettersRise, UiRow::PresetLettersRiseAbout, "Characters Rise Up"},
    {"tracking-in", UiRow::PresetLettersCloseUp, UiRow::PresetLettersCloseUpAbout, "Tracking In"},
    {"words", UiRow::PresetWordsOneByOne, UiRow::PresetWordsOneByOneAbout, "Words One by One"},
    {"slow-zoom", UiRow::PresetSlowZoom, UiRow::PresetSlowZoomAbout, "Ken Burns"},
    {"wiggle", UiRow::PresetWiggle, UiRow::PresetWiggleAbout, "wiggle()"},
    {"pulse", UiRow::PresetPulse, UiRow::PresetPulseAbout, "Pulse"},
    {"spin", UiRow::PresetKeepTurning, UiRow::PresetKeepTurningAbout, "Continuous Rotation"},
    {"loop", UiRow::PresetRepeatKeys, UiRow::PresetRepeatKeysAbout, "loopOut(\"cycle\")"},
}};

}  // namespace document::preset_names
