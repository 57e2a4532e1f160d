/*
 * Builds the Appearance page as one group: a row of colour scheme tiles, a switch row that depends
 * on the app's content, then the rows the caller passes in. Each tile reads the current
 * preferences to tell whether it is the selected one, and activating it sends an edit through
 * `change_shell_prefs`, which saves and applies it. No selection is stored here, so a new choice
 * shows once the page is built again from the changed preferences.
 */
#include "shell/settings/appearance_section.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "shell/app_content.hpp"
#include "shell/core_text.hpp"
#include "shell/host.hpp"
#include "shell/preference_store.hpp"
#include "shell/settings/apply_preferences.hpp"
#include "shell/settings/preference_controls.hpp"
#include "shell/settings/settings_row.hpp"
#include "shell/start_text.hpp"
#include "ui/activation.hpp"
#include "ui/palette.hpp"
#include "ui/shadows.hpp"

namespace shell::settings {

namespace {

// The label is a text key, resolved through `core_text` each time a tile is built, which lets the
// table itself be constexpr.
struct Scheme {
    CoreText label;
    const char* icon;
};

// In the order of `AppearanceMode`.
constexpr Scheme kSchemes[] = {{CoreText::AppearanceSystem, "icons/monitor.svg"},
                               {CoreText::AppearanceLight, "icons/sun.svg"},
                               {CoreText::AppearanceDark, "icons/moon.svg"}};

// When the stored value of this field changes, `apply_preferences` runs `apply_reduce_dizore`, so
// the row needs no side effect of its own.
gui::AnyElement reduce_dizore_row(const ShellPrefs& prefs, gui::App& app) {
    return settings_row(app, std::string(start_text(StartText::ReduceDizore)),
                        std::string(start_text(StartText::ReduceDizoreNote)),
                        field_switch("reduce-dizore", prefs, &ShellPrefs::reduce_dizore));
}

}  // namespace

// `index` is both the position in `kSchemes` and the numeric value of the mode, so the table and
// the enum must keep the same order. Index 1 shows the sun icon and stores
// `static_cast<AppearanceMode>(1)`.
gui::AnyElement appearance_tile(std::size_t index, gui::Window& window, gui::App& app) {
    // An index past the end borrows the last entry's label and icon: 7 reads entry 2. The id, the
    // mode and the selected test still use the index as given.
    const Scheme& scheme = kSchemes[std::min(index, std::size(kSchemes) - 1)];
    const ui::Palette& palette = ui::current_palette(app);
    const bool selected = static_cast<std::size_t>(current_shell_prefs(app).appearance) == index;
    const auto mode = static_cast<AppearanceMode>(index);
    const gui::ElementId id("appearance-" + std::to_string(index));
    gui::Div tile = gui::div()
                        .id(id)
                        .flex()
                        .flex_row()
                        .items_center()
                        .gap(6)
                        .px(10)
                        .h(32)
                        .rounded(6)
                        .border(1)
                        .role("button")
                        .selected(selected)
                        .label(std::string(core_text(scheme.label)))
                        .text_size(12)
                        .font_weight(500)
                        .child(gui_kit::icon(scheme.icon, 14))
                        .child(std::string(core_text(scheme.label)));
    if (selected) {
        tile.border_color(palette.primary)
            .bg(palette.primary_tint)
            .text_color(palette.text)
            .shadow(ui::chip_shadows(palette));
    } else {
        tile.border_color(palette.border).text_color(palette.text_muted).hover(gui::refine().bg(palette.hover));
    }
    // The handler runs after this function has returned, so it holds `mode` by value.
    return gui::AnyElement(ui::activatable(
        std::move(tile), id,
        [mode](gui::Window&, gui::App& a) { change_shell_prefs(a, [mode](ShellPrefs& p) { p.appearance = mode; }); },
        window, app));
}

std::vector<gui::AnyElement> appearance_section(std::vector<gui::AnyElement> rows, gui::Window& window, gui::App& app) {
    const ShellPrefs prefs = current_shell_prefs(app);
    gui::Div tiles = gui::div().flex().flex_row().gap(8);
    for (std::size_t i = 0; i < std::size(kSchemes); ++i) tiles.child(appearance_tile(i, window, app));
    std::vector<gui::AnyElement> block;
    block.push_back(settings_row(app, std::string(core_text(CoreText::ColourScheme)), std::nullopt, std::move(tiles)));
    const AppContent* content = host(app)->content();
    // Content may be null, so that is tested before it is asked about the welcome.
    if (content != nullptr && content->offer_welcome()) block.push_back(reduce_dizore_row(prefs, app));
    // The caller's rows are moved out one by one and follow the built-in rows inside the same
    // group.
    for (gui::AnyElement& row : rows) block.push_back(std::move(row));
    std::vector<gui::AnyElement> blocks;
    blocks.push_back(settings_group(app, "appearance", std::move(block)));
    return blocks;
}

}  // namespace shell::settings
