#pragma once
// The groups the animation presets are offered in, and the order the cards show them.

#include <array>
#include <cstdint>
#include <vector>

#include "document/presets/animation_preset.hpp"

namespace editor::views {

// The values of `Editor::preset_category`.
enum class PresetGroup : std::uint8_t { Text = 0, Anything = 1, Loops = 2 };

// Each preset's group, by preset number.
inline constexpr std::array<PresetGroup, document::kAnimationPresets> kPresetGroups{
    PresetGroup::Anything, PresetGroup::Anything, PresetGroup::Anything, PresetGroup::Anything, PresetGroup::Anything,
    PresetGroup::Anything, PresetGroup::Anything, PresetGroup::Anything, PresetGroup::Anything, PresetGroup::Anything,
    PresetGroup::Anything, PresetGroup::Text,     PresetGroup::Text,     PresetGroup::Text,     PresetGroup::Text,
    PresetGroup::Loops,    PresetGroup::Loops,    PresetGroup::Loops,    PresetGroup::Loops,    PresetGroup::Loops,
};

// Every preset number once, in the order the cards show them.
inline constexpr std::array<std::uint8_t, document::kAnimationPresets> kPresetDisplayOrder{
    0, 1, 2, 12, 11, 4, 3, 5, 6, 13, 14, 7, 8, 9, 10, 15, 16, 17, 18, 19};

// The presets of a group in display order; none for a byte that names no group.
std::vector<document::AnimationPreset> presets_of_group(std::uint8_t group);

}  // namespace editor::views
