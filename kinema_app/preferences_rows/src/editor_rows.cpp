/*
 * Builds the rows from one reading of the preferences and wires each control to a callback that
 * writes a single field. switch_row and dropdown_row pair a control with its texts, and the
 * functions for single settings supply options, current value and setter. The callbacks run long
 * after the rows are built, so they hold only a member pointer or a plain function and are given
 * the app when they are called.
 */
#include "preferences_rows/editor_rows.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "document/sessions/comp_preset_texts.hpp"
#include "document/sessions/comp_presets.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "platform/saturate.hpp"
#include "shell/settings/apply_preferences.hpp"
#include "shell/settings/preference_controls.hpp"
#include "shell/settings/settings_row.hpp"
#include "startup/preferences/editor_preference_store.hpp"

namespace preferences_rows {

namespace {

using model::UiRow;
using shell::settings::DropdownOption;
using startup::Preferences;

// Reads the preferences afresh, sets one field and hands the result to the apply step.
void change(gui::App& app, const std::function<void(Preferences&)>& set) {
    // The values the rows were built from may be out of date by now. Writing those back would undo
    // a change made since, such as the graphics card switch flipped before preview memory is
    // chosen.
    Preferences prefs = startup::read_preferences(app);
    set(prefs);
    shell::apply_preferences(app, std::make_shared<startup::EditorPreferenceStore>(prefs));
}

// Keeps a missing description missing, so that a row can go without one.
std::optional<std::string> text_of(std::optional<UiRow> row) {
    return row ? std::optional<std::string>(model::ui_string(*row)) : std::nullopt;
}

// The outer callback copies the member pointer because it outlives this call. The inner one may
// capture by reference, since change runs it before returning.
gui::AnyElement switch_row(gui::App& app, const Preferences& prefs, std::string id, UiRow title, UiRow about,
                           bool Preferences::*field) {
    auto control = shell::settings::preference_switch(std::move(id), prefs.*field, [field](bool on, gui::App& a) {
        change(a, [&](Preferences& p) { p.*field = on; });
    });
    return shell::settings::settings_row(app, model::ui_string(title), model::ui_string(about), std::move(control));
}

// The setter is a plain function pointer, so it cannot capture anything and nothing in it can
// dangle. A lambda does not let T be deduced from that parameter, which is why the callers name T.
template <typename T>
gui::AnyElement dropdown_row(gui::App& app, std::string id, UiRow title, std::optional<UiRow> about,
                             const std::vector<DropdownOption<T>>& options, T current, void (*set)(Preferences&, T)) {
    auto control = shell::settings::preference_dropdown<T>(
        std::move(id), options, current, [set](T v, gui::App& a) { change(a, [&](Preferences& p) { set(p, v); }); });
    return shell::settings::settings_row(app, model::ui_string(title), text_of(about), std::move(control));
}

// The preference is a position in kCompPresets, not a preset's id, so reordering the table changes
// what a stored number means. The table must not be empty, or size() - 1 would wrap around.
gui::AnyElement comp_preset_row(gui::App& app, const Preferences& prefs) {
    std::vector<DropdownOption<std::uint64_t>> options;
    for (std::uint64_t i = 0; i < document::kCompPresets.size(); ++i)
        options.push_back({document::comp_preset_label(document::kCompPresets[i].id), i});
    // Past the table counts as its last preset, as new compositions take it.
    const std::uint64_t current = std::min<std::uint64_t>(prefs.comp_preset, document::kCompPresets.size() - 1);
    return dropdown_row<std::uint64_t>(app, "comp-preset", UiRow::NewCompositions, UiRow::NewCompositionsAbout, options,
                                       current, [](Preferences& p, std::uint64_t v) { p.comp_preset = v; });
}

gui::AnyElement comp_seconds_row(gui::App& app, const Preferences& prefs) {
    std::vector<DropdownOption<std::uint32_t>> options;
    // A stored length outside this list is kept until the user picks an option; showing the row
    // changes nothing.
    for (const std::uint32_t seconds : {5u, 10u, 15u, 30u, 60u})
        options.push_back({fmt::format("{} s", seconds), seconds});
    // Whole seconds, half away from zero: 12.5 shows as 13, which no option is.
    const std::uint32_t current = platform::saturate_u32(std::round(prefs.comp_seconds));
    return dropdown_row<std::uint32_t>(app, "comp-seconds", UiRow::NewCompositionsLast, std::nullopt, options, current,
                                       [](Preferences& p, std::uint32_t v) { p.comp_seconds = v; });
}

// The option of the ease that new keys get: every value but "Even" and "Jump" is "Smooth".
std::uint8_t shown_ease(const Preferences& prefs) {
    // Asks for the interpolation new keys really get instead of reading default_ease itself, so
    // the row and the keys cannot disagree. The numbers have to match the options in
    // default_ease_row.
    switch (startup::added_key_interp(prefs)) {
        case animation::Interp::Linear: return 0;
        case animation::Interp::Hold: return 2;
        default: return 1;
    }
}

gui::AnyElement default_ease_row(gui::App& app, const Preferences& prefs) {
    // These numbers are what is stored in default_ease, so they must keep their meaning if the
    // options are reordered.
    const std::vector<DropdownOption<std::uint8_t>> options{
        {model::ui_string(UiRow::MenuEven), 0},
        {model::ui_string(UiRow::MenuSmooth), 1},
        {model::ui_string(UiRow::MenuJump), 2},
    };
    return dropdown_row<std::uint8_t>(app, "default-ease", UiRow::NewKeyframesMove, UiRow::NewKeyframesMoveAbout,
                                      options, shown_ease(prefs),
                                      [](Preferences& p, std::uint8_t v) { p.default_ease = v; });
}

gui::AnyElement preview_memory_row(gui::App& app, const Preferences& prefs) {
    std::vector<DropdownOption<std::uint32_t>> options;
    // Dividing by 1024.0 keeps the fraction: 512 gives 0.5, where whole-number division would give
    // 0.
    for (const std::uint32_t mib : {512u, 1024u, 2048u, 4096u, 8192u})
        options.push_back({fmt::format("{} GB", mib / 1024.0), mib});
    return dropdown_row<std::uint32_t>(app, "preview-memory", UiRow::PreviewMemory, UiRow::PreviewMemoryAbout, options,
                                       prefs.preview_mb, [](Preferences& p, std::uint32_t v) { p.preview_mb = v; });
}

}  // namespace

std::vector<gui::AnyElement> editor_rows(const shell::SettingsPage& page, gui::App& app) {
    const bool general = page.kind == shell::SettingsPage::Kind::General;
    const bool animation = page.is_app_page(kAnimationPage);
    const bool playback = page.is_app_page(kPlaybackPage);
    // Other pages leave here, before the preferences are read.
    if (!general && !animation && !playback) return {};
    // One reading serves all rows of the page, so they show a consistent state.
    const Preferences prefs = startup::read_preferences(app);
    std::vector<gui::AnyElement> rows;
    if (general) {
        rows.push_back(switch_row(app, prefs, "advanced", UiRow::ShowEveryTool, UiRow::ShowEveryToolAbout,
                                  &Preferences::advanced));
    } else if (animation) {
        // The order of these calls is the order on the page.
        rows.push_back(comp_preset_row(app, prefs));
        rows.push_back(comp_seconds_row(app, prefs));
        rows.push_back(default_ease_row(app, prefs));
        rows.push_back(
            switch_row(app, prefs, "backup", UiRow::KeepBackup, UiRow::KeepBackupAbout, &Preferences::backup_on_save));
    } else {
        rows.push_back(preview_memory_row(app, prefs));
        rows.push_back(
            switch_row(app, prefs, "gpu", UiRow::UseGraphicsCard, UiRow::UseGraphicsCardAbout, &Preferences::gpu));
    }
    return rows;
}

}  // namespace preferences_rows
