/*
 * Builds the navigation list of the settings window: which pages exist and in what order, and one
 * item for each with its icon, title and selected look. Activating an item writes its page into
 * the shared `Settings` view and notifies it; the body and the items read `section` from that same
 * view. Titles and page lookups come from the body code, while stable keys made here give the
 * items their element ids.
 */
#include "shell/settings/settings_nav.hpp"

#include <string>
#include <utility>

#include "gui-kit/icon.hpp"
#include "gui-kit/theme.hpp"
#include "gui-kit/tooltip.hpp"
#include "shell/ai/session.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/settings/settings_body.hpp"
#include "ui/activation.hpp"
#include "ui/fit.hpp"

namespace shell::settings {

namespace {

constexpr const char* kDefaultIcon = "icons/sliders-horizontal.svg";

std::string section_icon(const SettingsPage& section, const std::vector<SettingsSection>& pages) {
    switch (section.kind) {
        case SettingsPage::Kind::General: return kDefaultIcon;
        case SettingsPage::Kind::Appearance: return "icons/sun-moon.svg";
        case SettingsPage::Kind::App: {
            const SettingsSection* page = app_page(section, pages);
            // Covers both an app page that is not found and one with no icon of its own.
            return page != nullptr && !page->icon.empty() ? page->icon : kDefaultIcon;
        }
        case SettingsPage::Kind::AiConnect: return "icons/bot.svg";
        case SettingsPage::Kind::Models: return "icons/hard-drive-download.svg";
        case SettingsPage::Kind::About: return "icons/info.svg";
    }
    return kDefaultIcon;
}

}  // namespace

// Built-in pages use fixed English keys and app pages their own id, so an item keeps its element
// id when the UI language, and with it the title, changes.
std::string settings_page_key(const SettingsPage& section) {
    switch (section.kind) {
        case SettingsPage::Kind::General: return "General";
        case SettingsPage::Kind::Appearance: return "Appearance";
        case SettingsPage::Kind::App: return section.app_id;
        case SettingsPage::Kind::AiConnect: return "AiConnect";
        case SettingsPage::Kind::Models: return "Models";
        case SettingsPage::Kind::About: return "About";
    }
    return {};
}

// The order here is the order of the list: built-in pages first, then the host's pages as given,
// then the optional ones, with About last. Two host pages and an AI session but no wanted models
// give six entries.
std::vector<SettingsPage> settings_sections(const std::vector<SettingsSection>& pages, gui::App& app) {
    std::vector<SettingsPage> sections{{SettingsPage::Kind::General}, {SettingsPage::Kind::Appearance}};
    for (const SettingsSection& page : pages) sections.push_back(SettingsPage::app(page.id));
    if (ai::has_session(app)) sections.push_back({SettingsPage::Kind::AiConnect});
    if (ml::has_wanted_models(app)) sections.push_back({SettingsPage::Kind::Models});
    sections.push_back({SettingsPage::Kind::About});
    return sections;
}

gui::Div settings_nav_item(const SettingsPage& section, const Settings& view, bool compact, gui::Window& window,
                           gui::Context<Settings>& cx) {
    gui::App& app = cx.app();
    // Compares whole page values, so that app pages, which share one kind, can be told apart.
    const bool selected = section == view.section;
    std::string label = section_title(section, view.pages);
    const gui::ElementId id("settings-" + settings_page_key(section));
    gui::Div item = gui::div()
                        .id(id)
                        .flex()
                        .flex_row()
                        .items_center()
                        .h(32)
                        .gap(10)
                        .rounded(6)
                        .text_size(13)
                        .text_color(gui_kit::color(app, "sidebar.foreground"))
                        .role("button")
                        .label(label)
                        .selected(selected)
                        .child(gui::div()
                                   .flex_shrink_0()
                                   .text_color(gui_kit::color(app, "muted.foreground"))
                                   .child(gui_kit::icon(section_icon(section, view.pages), 16)));
    // The handler copies `section`, a reference that may be gone by the time of a click, and holds
    // the view weakly, so an item does not keep a closed settings view alive. If the view is gone,
    // activating does nothing.
    item = ui::activatable(
        std::move(item), id,
        [section, settings = cx.weak_entity()](gui::Window&, gui::App& a) {
            if (const auto entity = settings.upgrade())
                a.update(*entity, [&](Settings& s, gui::Context<Settings>& c) {
                    s.section = section;
                    // Without the notification the view would hold the new page but not be told to
                    // render it.
                    c.notify();
                });
        },
        window, app);
    // Only an unselected item gets the hover tint, so the accent of the selected one stays steady
    // under the pointer.
    if (selected) item.bg(gui_kit::color(app, "sidebar.accent.background")).font_weight(500);
    else item.hover(gui::refine().bg(gui_kit::color(app, "foreground").opacity(0.05F)));
    // The compact form shows the icon alone, so the title moves into a tooltip; the accessible
    // label was already set above.
    if (compact) return std::move(item).justify_center().px(0).tooltip(gui_kit::tooltip(std::move(label)));
    // The zero minimum width lets the label shrink below its natural width instead of pushing past
    // the item's edge.
    return std::move(item).px(10).child(ui::fit::FitLabel(gui::ElementId("label"), std::move(label)).min_w(0).flex_1());
}

}  // namespace shell::settings
