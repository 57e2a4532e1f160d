#include "model/editor_settings.hpp"

#include <array>

namespace model {

namespace {

using Translations = std::array<std::string_view, 7>;

constexpr Translations kAnimation = {"Animation", "Animation", "Animation", "Animación",
                                     "Animáció",  "Animácia",  "Animație"};
constexpr Translations kPlayback = {"Playback",  "Wiedergabe",  "Lecture", "Reproducción",
                                    "Lejátszás", "Prehrávanie", "Redare"};

std::string_view in(const Translations& texts, UiLanguageIndex language) { return texts[language % texts.size()]; }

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

std::string_view animation_page_label(UiLanguageIndex language) { return in(kAnimation, language); }

std::string_view playback_page_label(UiLanguageIndex language) { return in(kPlayback, language); }

std::span<const EditorSettingsPage> editor_settings_pages() { return kPages; }

std::span<const PreferenceSwitch> editor_preference_switches() { return kSwitches; }

}  // namespace model
