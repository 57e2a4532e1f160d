#pragma once
// The editor's preference store, holding the whole record; installed at start, replaced on
// every change, read by views and commands through `read_preferences`.

#include <any>
#include <memory>

#include "gui/app/app.hpp"
#include "shell/preference_store.hpp"
#include "startup/preferences/preferences.hpp"

namespace startup {

class EditorPreferenceStore final : public shell::PreferenceStore {
public:
    explicit EditorPreferenceStore(Preferences prefs = {}) : prefs_(prefs) {}

    const Preferences& preferences() const { return prefs_; }

    shell::ShellPrefs shell_prefs() const override { return prefs_; }
    // The editor's keys copied from this store.
    std::shared_ptr<const shell::PreferenceStore> with_shell_prefs(const shell::ShellPrefs& prefs) const override;
    std::any as_any() const override { return this; }
    // Only another editor store with every field equal (a NaN duration never is).
    bool same_as(const shell::PreferenceStore& other) const override;
    // Queues `save_preferences_file` with a copy of the record.
    void save_in_background(gui::App& app) const override;

private:
    Preferences prefs_;
};

// A copy of the installed editor store's record; the defaults when no store is installed or
// it is the shell's own.
Preferences read_preferences(gui::App& app);

}  // namespace startup
