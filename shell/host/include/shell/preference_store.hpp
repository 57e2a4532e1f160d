#pragma once
// The application-wide preferences: an immutable store shared by reference count in one
// global slot. The shell reads its own part, `ShellPrefs`, without knowing the rest.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "gui/app/app.hpp"

namespace shell {

enum class AppearanceMode : std::uint8_t { System = 0, Light = 1, Dark = 2 };
enum class UiLanguage : std::uint8_t { En = 0, De = 1, Fr = 2, Es = 3, Hu = 4, Sk = 5, Ro = 6 };
enum class OnLaunch : std::uint8_t { StartScreen, LastDocument };

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb8&) const = default;
};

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

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    // A copy of the shell's part.
    virtual ShellPrefs shell_prefs() const = 0;
};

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
