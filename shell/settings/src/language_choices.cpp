/*
 * Supplies the choices of the language dropdown: an entry for following the system, then one entry
 * per UI language. The chosen value goes into `ShellPrefs::language`.
 */
#include "shell/settings/language_choices.hpp"

#include <utility>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/placeholders.hpp"
#include "shell/core_text.hpp"
#include "ui/system_language.hpp"

namespace shell::settings {

namespace {

// Each UI language by its own name, the same in every UI language, in the order of
// `UiLanguage`.
constexpr std::array<std::string_view, platform::kUiLanguageCount> kNativeNames{
    "English", "Deutsch", "Français", "Español", "Magyar", "Slovenčina", "Română"};

}  // namespace

std::vector<DropdownOption<std::optional<UiLanguage>>> language_choices() {
    std::vector<DropdownOption<std::optional<UiLanguage>>> options;
    options.reserve(kNativeNames.size() + 1);
    // The remainder keeps the lookup inside the table: with seven names, a system value of 9 would
    // read entry 2, "Français".
    const std::string_view system_name = kNativeNames[ui::system_language() % kNativeNames.size()];
    // An empty optional is the stored form of following the system, the case `apply_language`
    // handles separately.
    options.push_back(
        {platform::fill_placeholders(core_text(CoreText::SameAsSystem), {{"language", system_name}}), std::nullopt});
    // The position in the table becomes the stored `UiLanguage`, so a name in the wrong place
    // would select another language.
    for (std::size_t i = 0; i < kNativeNames.size(); ++i)
        options.push_back({std::string(kNativeNames[i]), static_cast<UiLanguage>(i)});
    return options;
}

gui::AnyElement language_dropdown(std::string id, const ShellPrefs& prefs) {
    return field_dropdown(std::move(id), language_choices(), prefs, &ShellPrefs::language);
}

}  // namespace shell::settings
