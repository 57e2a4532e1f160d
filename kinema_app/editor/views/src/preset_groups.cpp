/*
 * Collects the presets of one group by filtering `kPresetDisplayOrder`, so the result keeps
 * display order and is empty for an unmatched group number.
 */
#include "editor/views/preset_groups.hpp"

namespace editor::views {

std::vector<document::AnimationPreset> presets_of_group(std::uint8_t group) {
    std::vector<document::AnimationPreset> presets;
    for (const std::uint8_t preset : kPresetDisplayOrder) {
        if (static_cast<std::uint8_t>(kPresetGroups[preset]) == group)
            presets.push_back(static_cast<document::AnimationPreset>(preset));
    }
    return presets;
}

}  // namespace editor::views
