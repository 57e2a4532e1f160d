#pragma once
// The choices of a UI-language dropdown: following the system first, then the seven
// languages, each by its own name.

#include <optional>
#include <string>
#include <vector>

#include "shell/preference_store.hpp"
#include "shell/settings/preference_controls.hpp"

namespace shell::settings {

// "Same as system ({language})" with the native name of the language the system's preferred
// languages resolve to (no value), then "English" to "Română" (0 to 6).
std::vector<DropdownOption<std::optional<UiLanguage>>> language_choices();

// The dropdown `id` over those choices, storing the chosen language.
gui::AnyElement language_dropdown(std::string id, const ShellPrefs& prefs);

}  // namespace shell::settings
