/*
 * Holds the shell's preferences as a store whose changes yield a new store, and saves them by
 * handing a copy to the save queue.
 */
#include "shell/shell_preference_store.hpp"

#include "shell/data_folder.hpp"
#include "shell/preference_keys.hpp"
#include "shell/preference_saves.hpp"
#include "shell/small_file.hpp"

namespace shell {

void save_shell_preferences_file(const ShellPrefs& prefs) {
    // Without a data folder the save is skipped silently.
    const auto folder = data_dir();
    if (!folder) return;
    (void)write_small_file(*folder / "preferences.json", shell_preferences_text(prefs));
}

std::shared_ptr<const PreferenceStore> ShellPreferenceStore::with_shell_prefs(const ShellPrefs& prefs) const {
    return std::make_shared<ShellPreferenceStore>(prefs);
}

bool ShellPreferenceStore::same_as(const PreferenceStore& other) const {
    const ShellPreferenceStore* same_kind = store_as<ShellPreferenceStore>(other);
    return same_kind != nullptr && same_kind->prefs_ == prefs_;
}

void ShellPreferenceStore::save_in_background(gui::App& app) const {
    // Over a store of another kind, the shell's form would drop that store's own keys.
    const PreferencesGlobal* slot = app.try_global<PreferencesGlobal>();
    // An empty slot does not stop the save; only an installed store of another kind does.
    if (slot != nullptr && slot->store && store_as<ShellPreferenceStore>(*slot->store) == nullptr) return;
    // The values are captured, not `this`, because the save can run on another thread after this
    // store is gone.
    queue_preferences_save(app, [prefs = prefs_] { save_shell_preferences_file(prefs); });
}

}  // namespace shell
