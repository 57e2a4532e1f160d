#pragma once
// The shell's part of "preferences.json": the texts of its enumerations and, for each of its
// ten keys in the file's order, how the key is read and how the full form writes it. The
// editor's file reads and writes these keys and then its own; the shell's own form
// (`shell_preferences_text`) writes the last four only where they differ from the defaults.

#include <array>
#include <string>
#include <string_view>

#include "platform/json.hpp"
#include "platform/json_read.hpp"
#include "platform/ui_language.hpp"
#include "shell/preference_store.hpp"

namespace shell {

inline constexpr std::string_view kAppearanceWords[] = {"system", "light", "dark"};
inline constexpr const auto& kLanguageCodes = platform::kUiLanguageCodes;
inline constexpr std::string_view kOnLaunchWords[] = {"start_screen", "last_document"};

// One key of the shell's part. Every key may be absent: the field keeps its value.
struct ShellPrefKey {
    std::string_view key;
    platform::json::ReadStatus (*read)(const platform::json::Value& v, ShellPrefs& out,
                                       const platform::json::ReadStyle& style);
    // The value as the full form writes it.
    platform::json::Value (*write)(const ShellPrefs& prefs);
    // Whether the shell's own form writes it always, as the full form does.
    bool always_written;
};

// In the file's order: appearance, language, on_launch, recent_limit, check_updates,
// recent_colors, advanced, welcomed, reduce_dizore, show_guides.
extern const std::array<ShellPrefKey, 10> kShellPrefKeys;

// The shell's own form names advanced mode `"mode": "advanced"`: an object holding that and
// no "advanced" turns advanced mode on. Like every key, "mode" given twice refuses the file.
[[nodiscard]] platform::json::ReadStatus read_mode_key(const platform::json::Value& tree, ShellPrefs& prefs);

// The shell's own form of "preferences.json", two-space pretty JSON without a final line
// break: the six keys that are always written, then "mode": "advanced", "welcomed": true,
// "reduce_dizore": true and "show_guides": false, each only where it holds.
std::string shell_preferences_text(const ShellPrefs& prefs);

}  // namespace shell
