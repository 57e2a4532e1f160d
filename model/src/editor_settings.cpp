/*
 * Serves two fixed tables, the settings pages and the preference switches; a page carries a label
 * function rather than a text, so its label is looked up through UiText when asked for.
 */
#include "model/editor_settings.hpp"

#include <array>
#include <cstdint>

#include "model/ui_rows.hpp"
#include "model/ui_text.hpp"

namespace model {

namespace {

constexpr std::array<EditorSettingsPage, 2> kPages = {{
    {"Animation", &animation_page_label},
    {"Playback", &playback_page_label},
}};

constexpr std::array<PreferenceSwitch, 3> kSwitches = {{
    {"advanced", "General", "advanced"},
    {"backup", "Animation", "backup_on_save"},
    {"gpu", "Playback", "gpu"},
}};

}  // namespace

std::string_view animation_page_label() { return UiText{static_cast<std::uint16_t>(UiRow::AnimationPage)}(); }

std::string_view playback_page_label() { return UiText{static_cast<std::uint16_t>(UiRow::PlaybackPage)}(); }

// The span views a constant of static storage, so callers may keep it.
std::span<const EditorSettingsPage> editor_settings_pages() { return kPages; }

std::span<const PreferenceSwitch> editor_preference_switches() { return kSwitches; }

}  // namespace model
