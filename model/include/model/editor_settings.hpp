#pragma once
// What the editor adds to the shell's Settings window: its own two pages, and the three
// switches that write boolean fields of the editor's preferences.

#include <span>
#include <string_view>

namespace model {

struct EditorSettingsPage {
    std::string_view id;  // a fixed English word; the page's element id is "settings-" + id
    std::string_view (*label)();  // in the current UI language
};

std::string_view animation_page_label();
std::string_view playback_page_label();

// "Animation", then "Playback".
std::span<const EditorSettingsPage> editor_settings_pages();

struct PreferenceSwitch {
    std::string_view id;  // the row's switch id
    std::string_view page;  // the Settings page that shows the row
    std::string_view field;  // the preferences field, and its key in "preferences.json"
};

// "advanced" on the shell's General page, "backup" on Animation, "gpu" on Playback.
std::span<const PreferenceSwitch> editor_preference_switches();

}  // namespace model
