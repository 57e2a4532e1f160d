#pragma once
// A preference store that counts its saves instead of writing them.

#include <any>
#include <memory>
#include <utility>

#include "gui/app/app.hpp"
#include "shell/preference_store.hpp"

namespace shell::testing {

class CountingStore final : public PreferenceStore {
public:
    CountingStore(ShellPrefs prefs, std::shared_ptr<int> saves) : prefs_(prefs), saves_(std::move(saves)) {}
    ShellPrefs shell_prefs() const override { return prefs_; }
    std::shared_ptr<const PreferenceStore> with_shell_prefs(const ShellPrefs& prefs) const override {
        return std::make_shared<CountingStore>(prefs, saves_);
    }
    std::any as_any() const override { return this; }
    bool same_as(const PreferenceStore& other) const override {
        const CountingStore* same_kind = store_as<CountingStore>(other);
        return same_kind != nullptr && same_kind->prefs_ == prefs_;
    }
    void save_in_background(gui::App&) const override { ++*saves_; }

private:
    ShellPrefs prefs_;
    std::shared_ptr<int> saves_;
};

}  // namespace shell::testing
