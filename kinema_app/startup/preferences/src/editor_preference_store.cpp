/*
 * Derives new stores from the installed one, compares stores and queues their file writes, without
 * ever editing a store in place. Reading looks up the installed global and falls back to a default
 * record.
 */
#include "startup/preferences/editor_preference_store.hpp"

#include "shell/preference_saves.hpp"
#include "startup/preferences/preferences_file.hpp"

namespace startup {

std::shared_ptr<const shell::PreferenceStore> EditorPreferenceStore::with_shell_prefs(
    const shell::ShellPrefs& prefs) const {
    Preferences next = prefs_;
    // Assigning through the base reference replaces the shell's part alone, so the editor's six
    // keys in `next` keep their values.
    static_cast<shell::ShellPrefs&>(next) = prefs;
    return std::make_shared<EditorPreferenceStore>(next);
}

bool EditorPreferenceStore::same_as(const shell::PreferenceStore& other) const {
    const EditorPreferenceStore* same_kind = shell::store_as<EditorPreferenceStore>(other);
    return same_kind != nullptr && same_kind->prefs_ == prefs_;
}

void EditorPreferenceStore::save_in_background(gui::App& app) const {
    // The job captures its own copy of the record, so it does not depend on this store still being
    // alive when it runs.
    shell::queue_preferences_save(app, [prefs = prefs_] { save_preferences_file(prefs); });
}

Preferences read_preferences(gui::App& app) {
    const shell::PreferencesGlobal* slot = app.try_global<shell::PreferencesGlobal>();
    if (slot == nullptr || !slot->store) return {};
    const EditorPreferenceStore* editor = shell::store_as<EditorPreferenceStore>(*slot->store);
    return editor != nullptr ? editor->preferences() : Preferences{};
}

}  // namespace startup
