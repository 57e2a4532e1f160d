/*
 * Stands in for a preference store in tests: the preferences live in memory, and a save adds one
 * to a counter that the test shares.
 */
#pragma once
// A preference store that keeps its shell part and counts its saves instead of writing.

#include <any>
#include <memory>
#include <utility>

#include "gui/app/app.hpp"
#include "shell/preference_store.hpp"

namespace editor::controller::testing {

class CountingStore final : public shell::PreferenceStore {
public:
    CountingStore(shell::ShellPrefs prefs, std::shared_ptr<int> saves) : prefs_(prefs), saves_(std::move(saves)) {}
    shell::ShellPrefs shell_prefs() const override { return prefs_; }
    // The new store gets the same counter, so saves made through any store derived from the first
    // add up in one number.
    std::shared_ptr<const shell::PreferenceStore> with_shell_prefs(const shell::ShellPrefs& prefs) const override {
        return std::make_shared<CountingStore>(prefs, saves_);
    }
    // Inside a const method this yields a const CountingStore pointer, so the any holds that exact
    // type.
    std::any as_any() const override { return this; }
    bool same_as(const shell::PreferenceStore& other) const override {
        const CountingStore* counting = shell::store_as<CountingStore>(other);
        return counting != nullptr && counting->prefs_ == prefs_;
    }
    void save_in_background(gui::App&) const override { ++*saves_; }

private:
    shell::ShellPrefs prefs_;
    std::shared_ptr<int> saves_;
};

}  // namespace editor::controller::testing
