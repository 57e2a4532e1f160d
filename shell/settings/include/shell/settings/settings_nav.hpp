#pragma once
// The navigation of the Settings window: the pages that apply now and one item per page,
// labelled, or icon-only with the label as a tooltip when the window is compact.

#include <string>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/host.hpp"
#include "shell/settings/settings_view.hpp"

namespace shell::settings {

// The name the page's ids are made of: its name, or an application page's id.
std::string settings_page_key(const SettingsPage& section);

// General, Appearance, one page per `pages` entry, Models while the models page has models
// to offer, About.
std::vector<SettingsPage> settings_sections(const std::vector<SettingsSection>& pages, gui::App& app);

// The item "settings-{name or page id}", a tab stop; a click, or Enter or Space while it has
// the focus, shows `section` in the view.
gui::Div settings_nav_item(const SettingsPage& section, const Settings& view, bool compact, gui::Window& window,
                           gui::Context<Settings>& cx);

}  // namespace shell::settings
