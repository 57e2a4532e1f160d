/*
 * Translates a preset's name into the byte that tool arguments carry, and that byte into the
 * preset's label.
 */
#include "document/presets/animation_preset.hpp"
#include "editor/commands/assistant_tools.hpp"

namespace editor::commands {

std::optional<std::uint8_t> ai_preset_by_name(std::string_view name) {
    const std::optional<document::AnimationPreset> preset = document::preset_from_id(name);
    if (!preset) return std::nullopt;
    return static_cast<std::uint8_t>(*preset);
}

std::string_view ai_preset_label(std::uint8_t preset) {
    // The cast checks no range, so the byte has to be one that ai_preset_by_name returned.
    return document::preset_label(static_cast<document::AnimationPreset>(preset));
}

}  // namespace editor::commands
