#pragma once
// The one step every preference change ends in: the changed store is saved, installed and
// what it changes is applied to the running program. UI thread only.

#include <functional>
#include <memory>

#include "gui/app/app.hpp"
#include "shell/preference_store.hpp"

namespace shell {

// Replaces the installed store (the shell's defaults when none is) by `next`. A store that
// is the same as the installed one changes nothing: no save, no refresh. Otherwise: a
// changed UI language is set first, then `next` saves in the background and is installed,
// then a changed appearance, advanced mode and reduced dizore are applied, and every window
// is refreshed.
void apply_preferences(gui::App& app, std::shared_ptr<const PreferenceStore> next);

// Applies the installed store with its shell part changed by `change`. The changed store is
// of the installed store's kind, so an editor store keeps its own part; a change that leaves
// the part as it was does nothing.
void change_shell_prefs(gui::App& app, const std::function<void(ShellPrefs&)>& change);

// Simple (false) or Advanced (true), through `change_shell_prefs`.
void set_advanced_preference(bool on, gui::App& app);

}  // namespace shell
