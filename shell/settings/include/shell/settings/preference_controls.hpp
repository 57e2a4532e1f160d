#pragma once
// The controls through which Settings rows change a preference: a switch and a dropdown.
// They show the value they are given and hand what the user picks to the caller's change
// step; they keep no value of their own.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "shell/preference_store.hpp"
#include "shell/settings/apply_preferences.hpp"

namespace shell::settings {

// The switch `id` showing `checked`; toggling it hands `change` the new state.
gui::AnyElement preference_switch(std::string id, bool checked, std::function<void(bool on, gui::App&)> change);

// The dropdown button `id`: the label of option `current` (empty when none) followed by
// `icon` (a chevron), at least 96 px wide.
// A click opens the popup menu "dropdown-menu:{id}" listing `labels` in order, `current`
// checked; choosing one hands its index to `choose`.
gui::AnyElement dropdown(std::string id, std::vector<std::string> labels, std::optional<std::size_t> current,
                         std::function<void(std::size_t chosen, gui::App&)> choose,
                         std::string icon = "icons/chevron-down.svg");

// One option of a dropdown: what it shows and the value it stands for.
template <typename T>
struct DropdownOption {
    std::string label;
    T value;
};

// A dropdown of `options` whose current one is the first equal to `current`; none is when no
// option equals it. Choosing one hands its value to `choose`.
template <typename T>
gui::AnyElement preference_dropdown(std::string id, const std::vector<DropdownOption<T>>& options, const T& current,
                                    std::function<void(T chosen, gui::App&)> choose,
                                    std::string icon = "icons/chevron-down.svg") {
    std::vector<std::string> labels;
    auto values = std::make_shared<std::vector<T>>();
    labels.reserve(options.size());
    values->reserve(options.size());
    for (const DropdownOption<T>& option : options) {
        labels.push_back(option.label);
        values->push_back(option.value);
    }
    const auto found = std::find(values->begin(), values->end(), current);
    const std::optional<std::size_t> at =
        found == values->end() ? std::nullopt : std::optional<std::size_t>(found - values->begin());
    return dropdown(
        std::move(id), std::move(labels), at,
        [values, choose = std::move(choose)](std::size_t chosen, gui::App& app) {
            if (chosen < values->size()) choose((*values)[chosen], app);
        },
        std::move(icon));
}

// The switch `id` showing the shell preference `field`; toggling it stores the new state.
inline gui::AnyElement field_switch(std::string id, const ShellPrefs& prefs, bool ShellPrefs::*field) {
    return preference_switch(std::move(id), prefs.*field, [field](bool on, gui::App& app) {
        change_shell_prefs(app, [&](ShellPrefs& p) { p.*field = on; });
    });
}

// A dropdown of `options` showing the shell preference `field`; choosing one stores it there.
template <typename T>
gui::AnyElement field_dropdown(std::string id, const std::vector<DropdownOption<T>>& options, const ShellPrefs& prefs,
                               T ShellPrefs::*field) {
    return preference_dropdown<T>(
        std::move(id), options, prefs.*field,
        [field](T chosen, gui::App& app) { change_shell_prefs(app, [&](ShellPrefs& p) { p.*field = chosen; }); },
        "icons/chevrons-up-down.svg");
}

}  // namespace shell::settings
