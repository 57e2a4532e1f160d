#pragma once
// The ids of the animation presets and the catalogue rows of their labels and
// descriptions, by preset value.

#include <array>
#include <string_view>

#include "model/ui_rows.hpp"

namespace document::preset_names {

using model::UiRow;

struct PresetNames {
    std::string_view id;
    UiRow label;
    UiRow description;
};

inline constexpr std::array<PresetNames, 20> kPresets{{
    {"fade-in", UiRow::PresetFadeIn, UiRow::PresetFadeInAbout},
    {"slide-up", UiRow::PresetSlideUp, UiRow::PresetSlideUpAbout},
    {"pop", UiRow::PresetPop, UiRow::PresetPopAbout},
    {"slide-left", UiRow::PresetSlideInFromTheLeft, UiRow::PresetSlideInFromTheLeftAbout},
    {"spin-in", UiRow::PresetSpinIn, UiRow::PresetSpinInAbout},
    {"blur-in", UiRow::PresetBlurIn, UiRow::PresetBlurInAbout},
    {"bounce", UiRow::PresetDropAndBounce, UiRow::PresetDropAndBounceAbout},
    {"fade-out", UiRow::PresetFadeOut, UiRow::PresetFadeOutAbout},
    {"shrink", UiRow::PresetShrinkAway, UiRow::PresetShrinkAwayAbout},
    {"slide-down", UiRow::PresetSlideDown, UiRow::PresetSlideDownAbout},
    {"fade-in-out", UiRow::PresetFadeInAndOut, UiRow::PresetFadeInAndOutAbout},
    {"typewriter", UiRow::PresetTypewriter, UiRow::PresetTypewriterAbout},
    {"letters-rise", UiRow::PresetLettersRise, UiRow::PresetLettersRiseAbout},
    {"tracking-in", UiRow::PresetLettersCloseUp, UiRow::PresetLettersCloseUpAbout},
    {"words", UiRow::PresetWordsOneByOne, UiRow::PresetWordsOneByOneAbout},
    {"slow-zoom", UiRow::PresetSlowZoom, UiRow::PresetSlowZoomAbout},
    {"wiggle", UiRow::PresetWiggle, UiRow::PresetWiggleAbout},
    {"pulse", UiRow::PresetPulse, UiRow::PresetPulseAbout},
    {"spin", UiRow::PresetKeepTurning, UiRow::PresetKeepTurningAbout},
    {"loop", UiRow::PresetRepeatKeys, UiRow::PresetRepeatKeysAbout},
}};

}  // namespace document::preset_names
