/*
 * Builds the About dialog: a centred column with the logo, the application's display name and a
 * version line. Opening it fills a fresh dialog with a fixed width and a content callback, then
 * hands it to the dialog layer for the given window. The version text is a function of its own,
 * because the header of the About page shows the same line.
 */
#include "shell/settings/about_dialog.hpp"

#include <string>
#include <utility>

#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "platform/placeholders.hpp"
#include "shell/app_info.hpp"
#include "shell/core_text.hpp"
#include "ui/logo/brand_logo.hpp"

namespace shell::settings {

namespace {

gui::AnyElement about_column(gui::App& app) {
    return gui::div()
        .id("about")
        .flex()
        .flex_col()
        .items_center()
        .py(8)
        .gap(6)
        .child(gui::div().mb(6).child(ui::logo::BrandLogo(64)))
        .child(gui::div()
                   .text_size(17)
                   .font_weight(600)
                   .text_color(gui_kit::color(app, "foreground"))
                   .child(std::string(shell::app().display_name)))
        .child(gui::div().text_size(12).text_color(gui_kit::color(app, "muted.foreground")).child(version_text()));
}

}  // namespace

std::string version_text() {
    return platform::fill_placeholders(core_text(CoreText::Version), {{"version", std::string(VERSION)}});
}

gui_kit::Dialog about_dialog_content(gui_kit::Dialog dialog, gui::Window&, gui::App&) {
    dialog.width = 320;
    // The column is built from the app handed to the callback, so nothing of the opening call is
    // captured.
    dialog.content = [](gui::Window&, gui::App& app) { return about_column(app); };
    return dialog;
}

void open_about_dialog(gui::Window& window, gui::App& app) {
    gui_kit::open_dialog(window, app, about_dialog_content(gui_kit::Dialog{}, window, app));
}

}  // namespace shell::settings
