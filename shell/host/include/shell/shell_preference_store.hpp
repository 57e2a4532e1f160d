#pragma once
// The shell's own preference store: the shell's part alone, for when a preference changes
// before the editor installed its store. Its saves write the shell's own form of
// "preferences.json", which holds none of the editor's keys, so it must never replace the
// editor's store.

#include <any>
#include <memory>

#include "gui/app/app.hpp"
#include "shell/preference_store.hpp"

namespace shell {

// Writes the shell's own form of "preferences.json" into the data folder (nothing without
// one). Any failure is dropped; the file then keeps its content.
void save_shell_preferences_file(const ShellPrefs& prefs);

class ShellPreferenceStore final : public PreferenceStore {
public:
    explicit ShellPreferenceStore(ShellPrefs prefs = {}) : prefs_(prefs) {}

    ShellPrefs shell_prefs() const override { return prefs_; }
    std::shared_ptr<const PreferenceStore> with_shell_prefs(const ShellPrefs& prefs) const override;
    std::any as_any() const override { return this; }
    bool same_as(const PreferenceStore& other) const override;
    // Queues `save_shell_preferences_file` with a copy of the shell's part, unless a store of
    // another kind is installed: then nothing is written.
    void save_in_background(gui::App& app) const override;

private:
    ShellPrefs prefs_;
};

}  // namespace shell
