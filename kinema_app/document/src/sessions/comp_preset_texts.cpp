/*
 * Gives composition presets their texts in the UI language: a label looked up by id, and a summary
 * of frame size and rate.
 */
#include "document/sessions/comp_preset_texts.hpp"

#include <array>
#include <string>
#include <utility>

#include "document/frame_rate_text.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "row_text.hpp"

namespace document {

namespace {

using model::UiRow;

constexpr std::array<std::pair<std::string_view, UiRow>, 5> kLabels{{
    {"uhd", UiRow::Preset4kVideo},
    {"post", UiRow::PresetInstagramPost},
    {"hd720", UiRow::PresetHd720},
    {"square", UiRow::PresetSquare},
    {"vertical", UiRow::PresetVertical},
}};

}  // namespace

std::string comp_preset_label(std::string_view id) {
    for (const auto& [preset, row] : kLabels)
        if (preset == id) return row_text(row);
    // An id missing from kLabels gets the HD video label, so a new preset needs an entry there to
    // show its own name.
    return row_text(UiRow::PresetHdVideo);
}

std::string comp_preset_summary(const CompPreset& preset) {
    const std::string width = std::to_string(preset.width);
    const std::string height = std::to_string(preset.height);
    // The rate is one constant shared by the presets; only width and height come from the preset
    // itself.
    const std::string rate = format_frame_rate(kCompPresetRate, 1);
    return platform::fill_placeholders(model::ui_strings().text(UiRow::FrameSizeAndRate),
                                       {{"w", width}, {"h", height}, {"fps", rate}});
}

}  // namespace document
