#include <memory>

#include "shell/preference_store.hpp"

namespace shell {

bool update_shell_prefs(gui::App& app, const std::function<void(ShellPrefs&)>& change) {
    const PreferencesGlobal* slot = app.try_global<PreferencesGlobal>();
    if (slot == nullptr || !slot->store) return false;
    ShellPrefs prefs = slot->store->shell_prefs();
    change(prefs);
    const std::shared_ptr<const PreferenceStore> next = slot->store->with_shell_prefs(prefs);
    // Installed first: a store saves only while it is the installed one's kind.
    app.set_global(PreferencesGlobal{next});
    next->save_in_background(app);
    return true;
}

}  // namespace shell
