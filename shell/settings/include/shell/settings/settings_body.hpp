#pragma once
// The body of the Settings window: the page's title over its groups of rows, with the rows
// the host adds for the page merged in.

#include <string>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "shell/host.hpp"
#include "shell/settings/settings_view.hpp"

namespace shell::settings {

// The entry of `pages` that the application page `section` names; null for none.
const SettingsSection* app_page(const SettingsPage& section, const std::vector<SettingsSection>& pages);

// The page's title in the current UI language; an application page's is that of its entry
// of `pages`, empty when there is none.
std::string section_title(const SettingsPage& section, const std::vector<SettingsSection>& pages);

// The column "settings-body" for the view's page, its side padding narrower when `compact`.
gui::AnyElement render_settings_body(const Settings& view, bool compact, gui::Window& window, gui::App& app);

}  // namespace shell::settings
