/*
 * Builds the General page. The first group holds the language row, the rows about recent documents
 * if the host keeps such files, and the caller's rows; a second group with the mode, guides and
 * tour rows is added only when the app's content offers a welcome. The rows take their shown
 * values from one copy of the preferences read at the start, while the click handlers look up the
 * app's state again when they run.
 */
#include "shell/settings/general_section.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "gui/element/div.hpp"
#include "shell/app_content.hpp"
#include "shell/core_text.hpp"
#include "shell/host.hpp"
#include "shell/preference_store.hpp"
#include "shell/settings/apply_preferences.hpp"
#include "shell/settings/language_choices.hpp"
#include "shell/settings/preference_controls.hpp"
#include "shell/settings/settings_row.hpp"
#include "shell/start_text.hpp"
#include "ui/components/button.hpp"
#include "ui/components/segmented.hpp"

namespace shell::settings {

namespace {

// Zero is left out because `recent_row` adds it first, under its own label.
constexpr std::uint64_t kRecentCounts[] = {5, 10, 15, 20};

std::string core(CoreText text) { return std::string(core_text(text)); }
std::string start(StartText text) { return std::string(start_text(text)); }

gui::AnyElement language_row(const ShellPrefs& prefs, gui::App& app) {
    return settings_row(app, core(CoreText::Language), core(CoreText::LanguageNote),
                        language_dropdown("language", prefs));
}

// Each option pairs the shown text with the value stored in `ShellPrefs::on_launch`, so the order
// here affects only the menu.
gui::AnyElement on_launch_row(const ShellPrefs& prefs, gui::App& app) {
    const std::vector<DropdownOption<OnLaunch>> options{{core(CoreText::ShowStartScreen), OnLaunch::StartScreen},
                                                        {core(CoreText::OpenLastDocument), OnLaunch::LastDocument}};
    return settings_row(app, core(CoreText::WhenAppStarts), std::nullopt,
                        field_dropdown("on-launch", options, prefs, &ShellPrefs::on_launch));
}

// The limit choices come out as 0, 5, 10, 15 and 20, where 0 carries the "don't keep" label. The
// Clear button beside them acts on the list at once and leaves the limit alone.
gui::AnyElement recent_row(const ShellPrefs& prefs, Host& host, gui::App& app) {
    std::vector<DropdownOption<std::uint64_t>> options{{core(CoreText::DontKeep), 0}};
    for (const std::uint64_t count : kRecentCounts) options.push_back({std::to_string(count), count});
    // The click handler fetches the host again instead of capturing the `host` parameter, a
    // reference that may not outlive this call. The `shell::` qualifier is needed there because
    // the parameter hides the function of the same name.
    ui::components::button::Button clear =
        ui::components::button::Button("clear-recent-list", core(CoreText::Clear))
            .disabled(!host.has_recent_files(app))
            .on_click(ui::handler([](gui::Window&, gui::App& a) { shell::host(a)->clear_recent_files(a); }));
    return settings_row(app, core(CoreText::RecentDocuments), core(CoreText::RecentDocumentsNote),
                        gui::div()
                            .flex()
                            .flex_row()
                            .items_center()
                            .gap(8)
                            .child(field_dropdown("recent-limit", options, prefs, &ShellPrefs::recent_limit))
                            .child(std::move(clear)));
}

// Segment positions carry the meaning: 0 is Simple and 1 is Advanced. The order of the segments,
// the selected index and the test in the change handler must stay in step, or the control would
// show one mode and store the other.
gui::AnyElement mode_row(const ShellPrefs& prefs, gui::App& app) {
    using ui::components::segmented::Segment;
    return settings_row(
        app, start(StartText::StartIn), start(StartText::StartInNote),
        gui::AnyElement(ui::components::segmented::SegmentedControl(gui::ElementId("setting-mode"))
                            .segment(Segment{}.label(start(StartText::Simple)))
                            .segment(Segment{}.label(start(StartText::Advanced)))
                            .selected(prefs.advanced ? 1 : 0)
                            .on_change(ui::value_handler<std::size_t>([](std::size_t index, gui::Window&, gui::App& a) {
                                set_advanced_preference(index == 1, a);
                            }))));
}

gui::AnyElement guides_row(const ShellPrefs& prefs, gui::App& app) {
    return settings_row(app, start(StartText::ShowGuides), std::nullopt,
                        field_switch("show-guides", prefs, &ShellPrefs::show_guides));
}

// The button opens nothing itself. It sets `welcomed` back to false through `change_shell_prefs`,
// so the cleared flag is saved and the windows are refreshed like for other preference edits.
gui::AnyElement tour_row(gui::App& app) {
    return settings_row(app, start(StartText::ReplayWelcome), start(StartText::ReplayWelcomeNote),
                        gui::AnyElement(ui::components::button::Button("replay-tour", start(StartText::ShowTour))
                                            .on_click(ui::handler([](gui::Window&, gui::App& a) {
                                                change_shell_prefs(a, [](ShellPrefs& p) { p.welcomed = false; });
                                            }))));
}

}  // namespace

std::vector<gui::AnyElement> general_section(std::vector<gui::AnyElement> rows, gui::App& app) {
    const ShellPrefs prefs = current_shell_prefs(app);
    // Holding the shared pointer keeps the host alive while `content` and the reference given to
    // `recent_row` are in use.
    const std::shared_ptr<Host> installed = host(app);
    std::vector<gui::AnyElement> first;
    first.push_back(language_row(prefs, app));
    // The launch row goes together with the recent row, since opening the last document makes
    // sense only where recent files are kept.
    if (installed->keeps_recent_files()) {
        first.push_back(on_launch_row(prefs, app));
        first.push_back(recent_row(prefs, *installed, app));
    }
    // The caller's rows end the first group, so they stay above the guides group.
    for (gui::AnyElement& row : rows) first.push_back(std::move(row));
    std::vector<gui::AnyElement> blocks;
    blocks.push_back(settings_group(app, "general", std::move(first)));
    const AppContent* content = installed->content();
    if (content != nullptr && content->offer_welcome()) {
        std::vector<gui::AnyElement> guides;
        guides.push_back(mode_row(prefs, app));
        guides.push_back(guides_row(prefs, app));
        guides.push_back(tour_row(app));
        blocks.push_back(settings_group(app, "guides", std::move(guides)));
    }
    return blocks;
}

}  // namespace shell::settings
