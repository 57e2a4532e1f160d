/*
 * Pins down the preferences file's format in both directions: the exact text written for a default
 * and for a changed record, and the record, or the refusal, that each of a table of small texts
 * gives. The changed record has all sixteen fields off their defaults, so a key lost in writing or
 * reading shows up. Further tests cover durations that are not finite, the size limit and the
 * mapping from default_ease to an interpolation.
 */
#include "startup/preferences/preferences_file.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "print_preferences.hpp"
#include "shell/preference_keys.hpp"
#include "shell/small_file.hpp"

namespace startup {
namespace {

using shell::AppearanceMode;
using shell::OnLaunch;
using shell::Rgb8;
using shell::UiLanguage;

// The values must also pass through reading unaltered, or the round trip would fail: recent_limit
// stays within 20 and comp_seconds within 0.04 to 100000. A comp_preset of 9 is kept as it is,
// because the cut to 5 is left to the users of the value.
Preferences changed() {
    Preferences p;
    p.appearance = AppearanceMode::Dark;
    p.language = UiLanguage::Hu;
    p.on_launch = OnLaunch::LastDocument;
    p.recent_limit = 0;
    p.check_updates = false;
    // Entries 0 and 3 are filled and the others left empty, so a writer or reader that closed up
    // the gaps would be noticed.
    p.recent_colors[0] = Rgb8{255, 0, 16};
    p.recent_colors[3] = Rgb8{1, 2, 3};
    p.advanced = true;
    p.welcomed = true;
    p.reduce_dizore = true;
    p.show_guides = false;
    p.comp_preset = 9;
    p.comp_seconds = 2.5;
    // 255 here and 4294967295 below are the largest values of their types, so a narrower type on
    // the way would change them.
    p.default_ease = 255;
    p.preview_mb = 4294967295u;
    p.gpu = false;
    p.backup_on_save = true;
    return p;
}

TEST(PreferencesFile, WritesTheFullFormByteForByte) {
    // The raw string ends right at the closing brace, which also checks that no line break follows
    // it. The duration must appear as 10.0, not 10.
    EXPECT_EQ(preferences_text(Preferences{}), R"({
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
  ],
  "advanced": false,
  "welcomed": false,
  "reduce_dizore": false,
  "show_guides": true,
  "comp_preset": 0,
  "comp_seconds": 10.0,
  "default_ease": 1,
  "preview_mb": 2048,
  "gpu": true,
  "backup_on_save": false
})");
    // A filled colour is spread over several lines, one channel on each, while an empty entry
    // stays a single null.
    EXPECT_EQ(preferences_text(changed()), R"({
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
    [
      1,
      2,
      3
    ],
    null,
    null
  ],
  "advanced": true,
  "welcomed": true,
  "reduce_dizore": true,
  "show_guides": false,
  "comp_preset": 9,
  "comp_seconds": 2.5,
  "default_ease": 255,
  "preview_mb": 4294967295,
  "gpu": false,
  "backup_on_save": true
})");
}

TEST(PreferencesFile, ReadsWhatItWritesInBothForms) {
    EXPECT_EQ(read_preferences_text(preferences_text(changed())), changed());
    // The shell's form carries no editor keys: they read back as their defaults.
    Preferences shell_part;
    // Copies the shell's part alone, which leaves the six editor keys of `shell_part` at their
    // defaults, just as the shell's text should read back.
    static_cast<shell::ShellPrefs&>(shell_part) = changed();
    EXPECT_EQ(read_preferences_text(shell::shell_preferences_text(shell_part)), shell_part);
}

// A refusal costs every field of the file, so each refused row expects no record at all.
TEST(PreferencesFile, ReadsStrictlyAsToFormAndLenientlyAsToPresence) {
    // Builds an expected record from the defaults plus one change, so each row states only what
    // its text should alter.
    const auto with = [](auto change) {
        Preferences p;
        change(p);
        return std::optional<Preferences>(p);
    };
    // The text is given as it would stand in the file, and the expected record is the one after
    // the ranges have been settled.
    struct Case {
        const char* text;
        std::optional<Preferences> expected;  // none: refused
    };
    // A repeated key is refused when it is one the reader knows, but the object inside the unknown
    // "last_check" may repeat "x" because its content is skipped. Numbers out of range fare
    // differently by kind: a recent_limit of 50 is cut to 20 and a duration of 1e9 to 100000,
    // whereas an integer that does not fit its type, such as a default_ease of 256, refuses the
    // whole text.
    const Case cases[] = {
        {" \n\t{}\r\n ", Preferences{}},
        {R"({"gpu": false})", with([](Preferences& p) { p.gpu = false; })},
        {R"({"gpu": false, "gpu": false})", std::nullopt},
        {R"({"GPU": false, "mode": "basic", "last_check": [1, {"x": 1, "x": 2}]})", Preferences{}},
        {R"({"gpu": false} x)", std::nullopt},
        {R"({"gpu": "false"})", std::nullopt},
        {R"({"gpu": 0})", std::nullopt},
        {R"([])", Preferences{}},
        {"null", std::nullopt},
        {R"("dark")", std::nullopt},
        // Enumerations: the word, or the word's one-key object with null.
        {R"({"appearance": "dark"})", with([](Preferences& p) { p.appearance = AppearanceMode::Dark; })},
        {R"({"appearance": {"dark": null}})", with([](Preferences& p) { p.appearance = AppearanceMode::Dark; })},
        {R"({"appearance": {"dark": {}}})", std::nullopt},
        {R"({"appearance": {"dark": null, "light": null}})", std::nullopt},
        {R"({"appearance": "Dark"})", std::nullopt},
        {R"({"appearance": 2})", std::nullopt},
        {R"({"on_launch": {"last_document": null}})",
         with([](Preferences& p) { p.on_launch = OnLaunch::LastDocument; })},
        {R"({"language": "ro"})", with([](Preferences& p) { p.language = UiLanguage::Ro; })},
        {R"({"language": null})", Preferences{}},
        {R"({"language": "system"})", std::nullopt},
        // Integers: non-negative, whole as written, within the type.
        {R"({"recent_limit": 50})", with([](Preferences& p) { p.recent_limit = 20; })},
        {R"({"recent_limit": 0})", with([](Preferences& p) { p.recent_limit = 0; })},
        {R"({"recent_limit": 5.0})", std::nullopt},
        {R"({"recent_limit": -1})", std::nullopt},
        {R"({"recent_limit": 5e0})", std::nullopt},
        {R"({"comp_preset": 18446744073709551615})", with([](Preferences& p) { p.comp_preset = UINT64_MAX; })},
        {R"({"comp_preset": 18446744073709551616})", std::nullopt},
        {R"({"default_ease": 255})", with([](Preferences& p) { p.default_ease = 255; })},
        {R"({"default_ease": 256})", std::nullopt},
        {R"({"preview_mb": 4294967296})", std::nullopt},
        // comp_seconds: any number, kept within a composition's durations.
        {R"({"comp_seconds": 3})", with([](Preferences& p) { p.comp_seconds = 3; })},
        {R"({"comp_seconds": 1e9})", with([](Preferences& p) { p.comp_seconds = 100000; })},
        {R"({"comp_seconds": -4})", with([](Preferences& p) { p.comp_seconds = 0.04; })},
        {R"({"comp_seconds": 0.01})", with([](Preferences& p) { p.comp_seconds = 0.04; })},
        {R"({"comp_seconds": "3"})", std::nullopt},
        // recent_colors: exactly six entries, each null or three channels 0..255.
        {R"({"recent_colors": [null, null, null, null, null, null]})", Preferences{}},
        {R"({"recent_colors": [[0, 0, 0], null, null, null, null, [9, 8, 7]]})", with([](Preferences& p) {
             // Black is a colour in its own right and must not be read as an empty entry.
             p.recent_colors[0] = Rgb8{0, 0, 0};
             p.recent_colors[5] = Rgb8{9, 8, 7};
         })},
        {R"({"recent_colors": [null, null, null, null, null]})", std::nullopt},
        {R"({"recent_colors": [null, null, null, null, null, null, null]})", std::nullopt},
        {R"({"recent_colors": [[0, 0, 256], null, null, null, null, null]})", std::nullopt},
        {R"({"recent_colors": [[0, 0], null, null, null, null, null]})", std::nullopt},
        {R"({"recent_colors": [[0, 0, 0, 0], null, null, null, null, null]})", std::nullopt},
        {R"({"recent_colors": [false, null, null, null, null, null]})", std::nullopt},
        // Advanced mode under the shell form's name, where "advanced" is absent.
        {R"({"mode": "advanced"})", with([](Preferences& p) { p.advanced = true; })},
        {R"({"advanced": false, "mode": "advanced"})", Preferences{}},
        {R"({"mode": "advanced", "advanced": false})", Preferences{}},
        {R"({"mode": "basic", "mode": "advanced"})", std::nullopt},
        {R"({"mode": "advanced", "advanced": true, "mode": "advanced"})", std::nullopt},
        // The positional form: values in the record's order, trailing ones defaulted.
        {R"(["light", null, "last_document", 3])", with([](Preferences& p) {
             // The array stops after four values, and the null in second place leaves the language
             // unset, so three fields differ from the defaults.
             p.appearance = AppearanceMode::Light;
             p.on_launch = OnLaunch::LastDocument;
             p.recent_limit = 3;
         })},
        {R"(["light", "fr", "start_screen", 10, true, [null, null, null, null, null, null], false, false, false,
             true, 0, 10.0, 1, 2048, true, true])",
         with([](Preferences& p) {
             // All sixteen positions are given here, and the last one sets backup_on_save. The row
             // after this one adds a seventeenth value and is refused, so an array may be shorter
             // than the record but not longer.
             p.appearance = AppearanceMode::Light;
             p.language = UiLanguage::Fr;
             p.backup_on_save = true;
         })},
        {R"(["light", null, "start_screen", 10, true, [null, null, null, null, null, null], false, false, false,
             true, 0, 10.0, 1, 2048, true, true, 0])",
         std::nullopt},
        {R"(["light", "system"])", std::nullopt},
    };
    // The text is added to the failure message, since the rows have no names of their own.
    for (const Case& c : cases) {
        EXPECT_EQ(read_preferences_text(c.text), c.expected) << c.text;
    }
}

TEST(PreferencesFile, ADurationThatIsNoNumberIsWrittenAsNullAndRefused) {
    Preferences p;
    // JSON has no way to write infinity, so the writer puts null in its place. Reading then
    // refuses the whole text, which means that the fallback to 10.0 is not reached this way.
    p.comp_seconds = std::numeric_limits<double>::infinity();
    const std::string text = preferences_text(p);
    EXPECT_NE(text.find("\"comp_seconds\": null"), std::string::npos);
    EXPECT_EQ(read_preferences_text(text), std::nullopt);  // null is no number
    EXPECT_EQ(read_preferences_text(R"({"comp_seconds": 1e400})"), std::nullopt);  // beyond a double
}

TEST(PreferencesFile, RefusesATextOverTheSizeLimit) {
    std::string text = "{}";
    // Spaces after the object are valid JSON, so the length alone can be the reason for the
    // refusal.
    text.resize(shell::kSmallFileLimit + 1, ' ');
    EXPECT_EQ(read_preferences_text(text), std::nullopt);
    // One byte shorter, the text is exactly at the limit and must be accepted.
    text.resize(shell::kSmallFileLimit);
    EXPECT_EQ(read_preferences_text(text), std::optional<Preferences>(Preferences{}));
}

TEST(Preferences, AddedKeysAreEvenOrJumpOnlyForTheirOwnValues) {
    struct Case {
        std::uint8_t ease;
        animation::Interp interp;
    };
    // Besides 1, the values 7 and 255 stand for those without a meaning of their own, which fall
    // to bezier and are not refused.
    const Case cases[] = {{0, animation::Interp::Linear},
                          {1, animation::Interp::Bezier},
                          {2, animation::Interp::Hold},
                          {7, animation::Interp::Bezier},
                          {255, animation::Interp::Bezier}};
    for (const Case& c : cases) {
        Preferences p;
        p.default_ease = c.ease;
        // The cast makes the message show a number, as a std::uint8_t would be printed as a
        // character.
        EXPECT_EQ(added_key_interp(p), c.interp) << int(c.ease);
    }
}

}  // namespace
}  // namespace startup
