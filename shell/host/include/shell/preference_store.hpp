#pragma once
// The application-wide preferences: an immutable store shared by reference count in one
// global slot. The shell reads its own part, `ShellPrefs`, without knowing the rest.

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "gui/app/app.hpp"
#include "gui/color.hpp"
#include "gui/platform/platform.hpp"
#include "platform/ui_language.hpp"

namespace shell {

// Follow the desktop, light or dark: the setting the framework takes.
using AppearanceMode = gui::AppAppearance;
enum class UiLanguage : std::uint8_t { En = 0, De = 1, Fr = 2, Es = 3, Hu = 4, Sk = 5, Ro = 6 };
static_assert(static_cast<std::size_t>(UiLanguage::Ro) + 1 == platform::kUiLanguageCount);
enum class OnLaunch : std::uint8_t { StartScreen, LastDocument };

using Rgb8 = gui::Rgb8;

struct ShellPrefs {
    std::array<std::optional<Rgb8>, 6> recent_colors{};
    std::uint64_t recent_limit = 10;
    OnLaunch on_launch = OnLaunch::StartScreen;
    bool check_updates = true;
    bool advanced = false;
    bool welcomed = false;
    bool reduce_dizore = false;
    bool show_guides = true;
    AppearanceMode appearance = AppearanceMode::System;
    std::optional<UiLanguage> language;
    bool operator==(const ShellPrefs&) const = default;
};

// A store never changes: a change makes a new store of the same kind.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    // A copy of the shell's part.
    virtual ShellPrefs shell_prefs() const = 0;
    // A new store of the same kind with `prefs` as its shell part; its own part is kept.
    virtual std::shared_ptr<const PreferenceStore> with_shell_prefs(const ShellPrefs& prefs) const = 0;
    // A pointer to the concrete store, so that its owner can read its own part (`store_as`).
    virtual std::any as_any() const = 0;
    // False for a store of another kind, else whether every field of both parts is equal.
    virtual bool same_as(const PreferenceStore& other) const = 0;
    // Writes "preferences.json" from a copy, on a background task; failures stay there.
    virtual void save_in_background(gui::App& app) const = 0;
};

// The store as its concrete kind, or null when it is of another kind.
template <typename Store>
const Store* store_as(const PreferenceStore& store) {
    const std::any held = store.as_any();
    const Store* const* concrete = std::any_cast<const Store*>(&held);
    return concrete != nullptr ? *concrete : nullptr;
}

// The global slot; empty until start-up installs a store.
struct PreferencesGlobal {
    std::shared_ptr<const PreferenceStore> store;
};

// The installed store's shell part, or the defaults when none is installed.
inline ShellPrefs current_shell_prefs(gui::App& app) {
    const PreferencesGlobal* slot = app.try_global<PreferencesGlobal>();
    return slot != nullptr && slot->store ? slot->store->shell_prefs() : ShellPrefs{};
}

}  // namespace shell
