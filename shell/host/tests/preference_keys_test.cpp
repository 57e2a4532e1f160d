/*
 * Compares the complete JSON text of the shell preferences, once for the defaults and once with
 * every value set here changed, so key order, indentation and omitted keys all count.
 */
#include "shell/preference_keys.hpp"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(ShellPreferencesText, WritesTheShellFormByteForByte) {
    // The defaults leave out mode, welcomed, reduce_dizore and show_guides, while an unset
    // language and empty colour slots are still written as null.
    EXPECT_EQ(shell_preferences_text(ShellPrefs{}), R"({
  "appearance": "system",
  "language": null,
  "on_launch": "start_screen",
  "recent_limit": 10,
  "check_updates": true,
  "recent_colors": [
    null,
    null,
    null,
    null,
    null,
    null
  ]
})");
    ShellPrefs prefs;
    prefs.appearance = AppearanceMode::Dark;
    prefs.language = UiLanguage::Hu;
    prefs.on_launch = OnLaunch::LastDocument;
    // Zero is a real value and is written as 0, not dropped.
    prefs.recent_limit = 0;
    prefs.check_updates = false;
    prefs.recent_colors[0] = Rgb8{255, 0, 16};
    prefs.advanced = true;
    prefs.welcomed = true;
    prefs.reduce_dizore = true;
    // False is what gets this key written, since the default text has no such key.
    prefs.show_guides = false;
    EXPECT_EQ(shell_preferences_text(prefs), R"({
  "appearance": "dark",
  "language": "hu",
  "on_launch": "last_document",
  "recent_limit": 0,
  "check_updates": false,
  "recent_colors": [
    [
      255,
      0,
      16
    ],
    null,
    null,
    null,
    null,
    null
  ],
  "mode": "advanced",
  "welcomed": true,
  "reduce_dizore": true,
  "show_guides": false
})");
}

}  // namespace
}  // namespace shell
