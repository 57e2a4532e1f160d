/*
 * Keeps a `ShellPrefs` in memory; a change yields a new store and leaves this one as it was, and
 * equality needs both the same kind and equal values.
 */
#pragma once
// A preference store for tests: the shell's part alone, and saves that write nothing.

#include <any>
#include <memory>

#include "shell/preference_store.hpp"

namespace shell::testing {

class FixedPreferences final : public PreferenceStore {
public:
    explicit FixedPreferences(ShellPrefs prefs = {}) : prefs_(prefs) {}

    ShellPrefs shell_prefs() const override { return prefs_; }
    std::shared_ptr<const PreferenceStore> with_shell_prefs(const ShellPrefs& prefs) const override {
        return std::make_shared<FixedPreferences>(prefs);
    }
    // Carries a pointer to this object, not a copy, so the result is usable only while the store
    // lives.
    std::any as_any() const override { return this; }
    bool same_as(const PreferenceStore& other) const override {
        const FixedPreferences* same_kind = store_as<FixedPreferences>(other);
        return same_kind != nullptr && same_kind->prefs_ == prefs_;
    }
    void save_in_background(gui::App&) const override {}

private:
    ShellPrefs prefs_;
};

}  // namespace shell::testing
