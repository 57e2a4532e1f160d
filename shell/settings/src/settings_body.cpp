/*
 * Lays out the content side of the settings window: a title, then the groups of the page selected
 * in the view. On each render the host is asked for its own rows for that page, and these are
 * passed on to the General, Appearance and app pages, which place them. The page lookup and title
 * functions also serve the navigation list, so both sides name a page alike.
 */
#include "shell/settings/settings_body.hpp"

#include <utility>

#include "gui/element/div.hpp"
#include "shell/ai_connect_text.hpp"
#include "shell/core_text.hpp"
#include "shell/models_text.hpp"
#include "shell/settings/about_section.hpp"
#include "shell/settings/ai_connect_section.hpp"
#include "shell/settings/appearance_section.hpp"
#include "shell/settings/general_section.hpp"
#include "shell/settings/models_section.hpp"
#include "shell/settings/settings_row.hpp"

namespace shell::settings {

namespace {

constexpr float kBodyMaxWidth = 640;

// The page's groups, with the host's `rows` merged in where the page takes them.
std::vector<gui::AnyElement> section_blocks(const Settings& view, std::vector<gui::AnyElement> rows,
                                            gui::Window& window, gui::App& app) {
    // The last three kinds build their content without `rows`, so anything the host returns for
    // those pages is not shown.
    switch (view.section.kind) {
        case SettingsPage::Kind::General: return general_section(std::move(rows), app);
        case SettingsPage::Kind::Appearance: return appearance_section(std::move(rows), window, app);
        case SettingsPage::Kind::App: {
            std::vector<gui::AnyElement> blocks;
            // An app page consists entirely of host rows; with none, no empty frame is drawn under
            // the title.
            if (!rows.empty()) blocks.push_back(settings_group(app, "app", std::move(rows)));
            return blocks;
        }
        case SettingsPage::Kind::AiConnect: return ai_connect_section(app);
        case SettingsPage::Kind::Models: return models_section(window, app);
        case SettingsPage::Kind::About: return about_section(window, app);
    }
    return {};
}

}  // namespace

// Returns null for a built-in page and for an id that is not in `pages`. The pointer refers into
// the caller's vector, so it is valid only as long as that vector is unchanged. If two pages share
// an id, the first is found.
const SettingsSection* app_page(const SettingsPage& section, const std::vector<SettingsSection>& pages) {
    if (section.kind != SettingsPage::Kind::App) return nullptr;
    for (const SettingsSection& page : pages) {
        if (page.id == section.app_id) return &page;
    }
    return nullptr;
}

std::string section_title(const SettingsPage& section, const std::vector<SettingsSection>& pages) {
    switch (section.kind) {
        case SettingsPage::Kind::General: return std::string(core_text(CoreText::General));
        case SettingsPage::Kind::Appearance: return std::string(core_text(CoreText::AppearanceSection));
        case SettingsPage::Kind::App: {
            // A page without an icon keeps its title; it gets the default icon.
            const SettingsSection* page = app_page(section, pages);
            // `label` is called on each use, not stored as text. It is tested first since it can
            // be unset; then, or for an unknown page, the title is empty.
            return page != nullptr && page->label ? page->label() : std::string();
        }
        case SettingsPage::Kind::AiConnect: return std::string(ai_connect_text(AiConnectText::Title));
        case SettingsPage::Kind::Models: return std::string(models_text(ModelsText::Title));
        case SettingsPage::Kind::About: return std::string(core_text(CoreText::AboutSection));
    }
    return {};
}

gui::AnyElement render_settings_body(const Settings& view, bool compact, gui::Window& window, gui::App& app) {
    // The rows are fetched for the same `view.section` that picks the title and the groups, which
    // keeps the three consistent within one render.
    std::vector<gui::AnyElement> rows = host(app)->settings_section_rows(view.section, app);
    return gui::div()
        .id("settings-body")
        .flex()
        .flex_col()
        .w_full()
        .max_w(kBodyMaxWidth)
        .py(24)
        .px(compact ? 16 : 32)
        .gap(16)
        .child(gui::div().text_size(18).font_weight(600).child(section_title(view.section, view.pages)))
        .children(section_blocks(view, std::move(rows), window, app));
}

}  // namespace shell::settings
