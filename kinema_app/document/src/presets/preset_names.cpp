/*
 * Looks up a preset's id, label, term and description in one table, and finds a preset again from
 * its id. The enum's numeric value is the table index, so the table and the enum must keep the
 * same order.
 */
#include "document/presets/preset_names.hpp"

#include "document/presets/animation_preset.hpp"
#include "model/ui_strings.hpp"

namespace document {

namespace {

const preset_names::PresetNames* names_of(AnimationPreset preset) {
    const auto index = static_cast<std::size_t>(preset);
    // A value beyond the table gives null, which the public functions turn into an empty string
    // view.
    return index < preset_names::kPresets.size() ? &preset_names::kPresets[index] : nullptr;
}

}  // namespace

std::string_view preset_id(AnimationPreset preset) {
    const auto* names = names_of(preset);
    return names ? names->id : std::string_view{};
}

std::string_view preset_label(AnimationPreset preset) {
    const auto* names = names_of(preset);
    // Labels and descriptions go through the UI strings on each call, while ids and terms come
    // straight from the table.
    return names ? model::ui_strings().text(names->label) : std::string_view{};
}

std::string_view preset_term(AnimationPreset preset) {
    const auto* names = names_of(preset);
    return names ? names->term : std::string_view{};
}

std::string_view preset_description(AnimationPreset preset) {
    const auto* names = names_of(preset);
    return names ? model::ui_strings().text(names->description) : std::string_view{};
}

std::optional<AnimationPreset> preset_from_id(std::string_view id) {
    // Ids must match exactly, including case; if two were equal, the earlier entry would win.
    for (std::size_t i = 0; i < preset_names::kPresets.size(); ++i)
        if (preset_names::kPresets[i].id == id) return static_cast<AnimationPreset>(i);
    return std::nullopt;
}

}  // namespace document
