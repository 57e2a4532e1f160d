/*
 * Puts changed preferences into effect. An edit is made on a copy of the current values and
 * wrapped in a new store, which is then compared with the installed one, saved and installed as
 * the app's global, after which the side effects of the changed fields run and the windows
 * refresh. Stores are held as const and replaced whole, so a change made outside this path would
 * skip those side effects.
 */
#include "shell/settings/apply_preferences.hpp"

#include <utility>

#include "platform/ui_language.hpp"
#include "shell/reduce_dizore.hpp"
#include "shell/shell_preference_store.hpp"
#include "ui/appearance.hpp"
#include "ui/system_language.hpp"

namespace shell {

namespace {

// Before a store is installed, a default-built one stands in, so callers get a non-null store to
// compare with and to derive from.
std::shared_ptr<const PreferenceStore> installed_store(gui::App& app) {
    const PreferencesGlobal* slot = app.try_global<PreferencesGlobal>();
    if (slot != nullptr && slot->store) return slot->store;
    return std::make_shared<ShellPreferenceStore>();
}

// An unset language means following the system. Going from a set language to unset switches back
// to the system's; unset to unset does nothing.
void apply_language(const ShellPrefs& before, const ShellPrefs& after) {
    if (!after.language) {
        if (before.language) platform::set_current_ui_language(ui::system_language());
    } else if (after.language != before.language) {
        platform::set_current_ui_language(static_cast<std::uint8_t>(*after.language));
    }
}

}  // namespace

void apply_preferences(gui::App& app, std::shared_ptr<const PreferenceStore> next) {
    if (!next) return;
    const std::shared_ptr<const PreferenceStore> before = installed_store(app);
    if (next->same_as(*before)) return;
    const ShellPrefs old_prefs = before->shell_prefs();
    // Both sets of values are read before `next` is moved into the global below, which leaves
    // `next` empty.
    const ShellPrefs new_prefs = next->shell_prefs();
    apply_language(old_prefs, new_prefs);
    next->save_in_background(app);
    app.set_global(PreferencesGlobal{std::move(next)});
    if (new_prefs.appearance != old_prefs.appearance) ui::set_appearance(new_prefs.appearance, app);
    if (new_prefs.advanced != old_prefs.advanced) ui::set_advanced_mode(new_prefs.advanced, app);
    if (new_prefs.reduce_dizore != old_prefs.reduce_dizore) apply_reduce_dizore(app);
    app.refresh_windows();
}

void change_shell_prefs(gui::App& app, const std::function<void(ShellPrefs&)>& change) {
    const std::shared_ptr<const PreferenceStore> installed = installed_store(app);
    ShellPrefs prefs = installed->shell_prefs();
    change(prefs);
    apply_preferences(app, installed->with_shell_prefs(prefs));
}

void set_advanced_preference(bool on, gui::App& app) {
    change_shell_prefs(app, [on](ShellPrefs& prefs) { prefs.advanced = on; });
}

}  // namespace shell
