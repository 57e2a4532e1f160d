/*
 * Builds the blocks of the About page: a header with the logo, name and version, a bordered group
 * for support, updates and logs, and the acknowledgements of the models' projects. Everything is
 * read afresh on each call, apart from one cached answer about the build's update keys. The update
 * row depends on an update source and the last block on there being entries to thank. The buttons
 * act in click handlers, which use the window or app passed at the click to open an address or
 * dispatch an action.
 */
#include "shell/settings/about_section.hpp"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "gui-kit/button.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "platform/file_url.hpp"
#include "platform/placeholders.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/actions/url_opener.hpp"
#include "shell/app_info.hpp"
#include "shell/core_text.hpp"
#include "shell/data_folder.hpp"
#include "shell/ml/model_rows.hpp"
#include "shell/models_text.hpp"
#include "shell/preference_store.hpp"
#include "shell/settings/about_dialog.hpp"
#include "shell/settings/acknowledgements.hpp"
#include "shell/settings/apply_preferences.hpp"
#include "shell/settings/preference_controls.hpp"
#include "shell/settings/settings_row.hpp"
#include "shell/update/update_source.hpp"
#include "shell/update/updates.hpp"
#include "ui/components/button.hpp"
#include "ui/logo/brand_logo.hpp"

namespace shell::settings {

namespace {

using ui::components::button::Button;

constexpr float kLogoSize = 56;

gui::AnyElement header(gui::App& app) {
    return gui::div()
        .id("about-header")
        .flex_row()
        .items_center()
        .gap(16)
        .child(ui::logo::BrandLogo(kLogoSize))
        .child(gui::div()
                   .flex_col()
                   .gap(2)
                   .child(gui::div()
                              .text_size(16)
                              .line_height(22)
                              .font_weight(600)
                              .text_color(gui_kit::color(app, "foreground"))
                              .child(std::string(shell::app().display_name)))
                   .child(gui::div()
                              .text_size(12)
                              .line_height(16)
                              .text_color(gui_kit::color(app, "muted.foreground"))
                              .child(version_text())));
}

// The description is the plain address, readable without a mail program. The button opens the mail
// link instead, which is asked for at the click and not when the row is built.
gui::AnyElement support_row(gui::App& app) {
    return settings_row(app, std::string(core_text(CoreText::Support)), std::string(support_address()),
                        gui::AnyElement(Button("write-support", std::string(core_text(CoreText::WriteToUs)))
                                            .icon("mail")
                                            .on_click(ui::handler(
                                                [](gui::Window&, gui::App& a) { open_url(a, support_mail_link()); }))));
}

// Whether the update checker had a source at start when it runs, else whether the build has
// one: the update row shows only where a check can be made.
bool has_update_source(gui::App& app) {
    // A checker that exists has the last word, even when it has no source; the build's keys count
    // only while there is no checker.
    if (const auto* global = app.try_global<update::UpdatesGlobal>()) return app.read(global->updates).has_source;
    // Worked out by the first call that gets this far and kept until the process ends, so later
    // renders don't ask for the keys again.
    static const bool built_in = update::trusted_update_keys().has_value();
    return built_in;
}

// False without an update checker, which leaves the button enabled. Of the checker's states only
// Checking counts as running.
bool update_check_running(gui::App& app) {
    const auto* global = app.try_global<update::UpdatesGlobal>();
    return global != nullptr && std::holds_alternative<update::Checking>(app.read(global->updates).state);
}

gui::AnyElement update_row(gui::App& app) {
    const bool checking = update_check_running(app);
    // One reading of the state picks both the label and whether the button is disabled, so the two
    // agree within a render. The click goes through the window as an action, leaving the check
    // itself to whatever handles CheckForUpdates.
    auto check = Button("check-updates", std::string(core_text(checking ? CoreText::Checking : CoreText::CheckNow)))
                     .disabled(checking)
                     .on_click(ui::handler([](gui::Window& w, gui::App&) { w.dispatch_action(CheckForUpdates{}); }));
    // Shows and stores the preference on its own: it stays usable while a check runs and does not
    // start one.
    auto automatic = field_switch("check-updates-auto", current_shell_prefs(app), &ShellPrefs::check_updates);
    return settings_row(
        app, std::string(core_text(CoreText::CheckUpdatesAutomatically)),
        std::string(core_text(CoreText::CheckUpdatesNote)),
        gui::div().flex_row().items_center().gap(12).child(std::move(check)).child(std::move(automatic)));
}

// Creates the logs folder and its parents when missing (failures ignored) and shows it in the
// file manager; nothing without a data folder, or when the path is not a folder itself (a file,
// or a link), which the desktop would open or run.
void open_logs_folder(gui::App& app) {
    const auto folder = logs_dir();
    if (!folder) return;
    // Passing an error_code keeps these filesystem calls from throwing on failure. Its value is
    // not looked at; the results are tested instead.
    std::error_code ignored;
    std::filesystem::create_directories(*folder, ignored);
    // symlink_status does not follow a link at the end of the path, so a link to a folder is
    // turned away here just like a file. A folder that could not be created ends here too, as its
    // status is not that of a directory.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(*folder, ignored))) return;
    // A relative path is resolved against the current directory, since a file URL needs a full
    // path. On an error the result is empty, and the click then does nothing.
    const std::filesystem::path absolute = std::filesystem::absolute(*folder, ignored);
    if (absolute.empty()) return;
    open_url(app, platform::file_url_of_path(absolute.native()));
}

gui::AnyElement logs_row(gui::App& app) {
    return settings_row(
        app, std::string(core_text(CoreText::LogFiles)), std::string(core_text(CoreText::LogFilesNote)),
        gui::AnyElement(Button("open-logs", std::string(core_text(CoreText::OpenFolder)))
                            .icon("folder-open")
                            .on_click(ui::handler([](gui::Window&, gui::App& a) { open_logs_folder(a); }))));
}

// Separates the names with a comma and a space: "A" and "B" give "A, B", one name stands alone and
// an empty list gives an empty text. The separator depends on the text so far, so an empty name at
// the front leaves no stray comma.
std::string joined(const std::vector<std::string_view>& names) {
    std::string text;
    for (const std::string_view name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// One row for one project. The entry's model is the first one listed for that project, so it
// decides the title: the general one for a translation model, the model's own title for other
// kinds.
gui::AnyElement acknowledgement_row(gui::App& app, const Acknowledgement& entry) {
    const ml::Model& model = entry.model;
    std::string title = model.kind == ml::ModelKind::Translate ? std::string(models_text(ModelsText::TranslationModels))
                                                               : ml::model_title_and_description(model.id).title;
    const std::string licences = joined(entry.licences);
    std::string description = platform::fill_placeholders(
        models_text(ModelsText::Acknowledgement), {{"project", shown_project(model.project)}, {"licence", licences}});
    // The catalogue's text goes to the desktop only as a web address.
    auto link = gui_kit::Button(gui::ElementId("ack-" + model.id))
                    .icon("icons/external-link.svg")
                    .ghost()
                    .on_click([project = model.project](const gui::ClickEvent&, gui::Window&, gui::App& a) {
                        // Tested at the click, so a project that is not an http or https address
                        // still gets its button, but pressing it does nothing. The full address is
                        // opened, not the shortened form in the description.
                        if (is_web_address(project)) open_url(a, project);
                    });
    return settings_row(app, std::move(title), std::move(description), gui::AnyElement(std::move(link)));
}

}  // namespace

// Returns two blocks, or three when there is something to acknowledge. The rows are gathered first
// and moved into their group, so a row left out leaves no gap.
std::vector<gui::AnyElement> about_section(gui::Window&, gui::App& app) {
    std::vector<gui::AnyElement> blocks;
    blocks.push_back(header(app));
    std::vector<gui::AnyElement> rows;
    rows.push_back(support_row(app));
    if (has_update_source(app)) rows.push_back(update_row(app));
    rows.push_back(logs_row(app));
    blocks.push_back(settings_group(app, "about", std::move(rows)));

    // Models are merged by project here, so five models from two projects give two rows. The list
    // passed in is gone after this statement; the entries stay usable because they refer to the
    // models themselves, not to the list.
    const std::vector<Acknowledgement> entries = acknowledgements(ml::models_to_show(app));
    if (entries.empty()) return blocks;
    std::vector<gui::AnyElement> thanks;
    thanks.reserve(entries.size());
    for (const Acknowledgement& entry : entries) thanks.push_back(acknowledgement_row(app, entry));
    blocks.push_back(gui::div()
                         .flex_col()
                         .gap(8)
                         .child(gui::div()
                                    .text_size(13)
                                    .line_height(18)
                                    .font_weight(500)
                                    .text_color(gui_kit::color(app, "foreground"))
                                    .child(std::string(models_text(ModelsText::Acknowledgements))))
                         .child(settings_group(app, "acknowledgements", std::move(thanks))));
    return blocks;
}

}  // namespace shell::settings
