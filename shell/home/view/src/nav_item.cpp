/*
 * Builds the rows of the start screen's rail on one shared row layout, so page links and the
 * settings entry look alike. A page link can carry a count badge and a selected look, and
 * activating it hands its page to select_section through a weak handle to the screen. The settings
 * entry is never shown as selected and dispatches OpenSettings from the window instead. Both
 * finish in activatable, which receives the row together with the id the row was given.
 */
#include "shell/home/view/nav_item.hpp"

#include <utility>

#include "gui-kit/icon.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "shell/home/view/start_navigation.hpp"
#include "shell/start_text.hpp"
#include "ui/palette.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"

namespace shell::home {

namespace {

// A radius of 9999, far beyond half the height of 20, rounds the ends fully whatever the number of
// digits; flex_shrink_0 makes a long label give way before the count.
gui::Div count_badge(std::size_t count, const ui::Palette& palette) {
    return ui::with_text_style(gui::div(), ui::preset::caption_strong)
        .flex()
        .items_center()
        .flex_shrink_0()
        .h(20)
        .px(7)
        .rounded(9999)
        .bg(palette.subtle_fill)
        .text_color(palette.text_muted)
        .child(std::to_string(count));
}

// A row "{id}" of the rail: `icon` ("icons/....svg") and `label`, raised while `selected`.
gui::Div rail_row(const gui::ElementId& id, std::string icon, std::string label, bool selected,
                  const ui::Palette& palette) {
    gui::Div row =
        gui::div()
            .id(id)
            .flex()
            .flex_row()
            .items_center()
            .h(36)
            .px(8)
            .gap(10)
            .rounded(6)
            .role("button")
            .label(label)
            .text_color(selected ? palette.text : palette.text_muted)
            .child(gui_kit::icon(std::move(icon), 16))
            .child(ui::with_text_style(gui::div(), selected ? ui::preset::body_strong : ui::preset::body_medium)
                       .flex_1()
                       .min_w(0)
                       .truncate()
                       .child(std::move(label)));
    // The hover fill goes only on an unselected row; a selected one keeps its raised fill under
    // the pointer.
    if (selected) {
        row.bg(palette.raised).shadow(ui::pill_shadows(palette));
    } else {
        row.hover(gui::refine().bg(palette.hover));
    }
    return row;
}

}  // namespace

gui::Div nav_item(view::StartPage page, std::string icon, std::string label, std::optional<std::size_t> count,
                  bool selected, gui::Window& window, gui::Context<view::StartScreen>& cx) {
    const ui::Palette& palette = ui::current_palette(cx.app());
    // Made from the label before the next line moves it away; two items with the same label would
    // share an id.
    const gui::ElementId id("nav-" + label);
    gui::Div row = rail_row(id, std::move(icon), std::move(label), selected, palette).selected(selected);
    // A count of zero still gets a badge; only an absent count leaves it out.
    if (count) row.child(count_badge(*count, palette));
    return activatable(
        std::move(row), id,
        [weak = cx.weak_entity(), page](gui::Window&, gui::App& app) { view::select_section(weak, page, app); }, window,
        cx.app());
}

gui::Div settings_item(gui::Window& window, gui::App& app) {
    const gui::ElementId id("nav-settings");
    gui::Div row = rail_row(id, "icons/settings.svg", std::string(start_text(StartText::Settings)), false,
                            ui::current_palette(app));
    return activatable(
        std::move(row), id, [](gui::Window& w, gui::App&) { w.dispatch_action(shell::OpenSettings{}); }, window, app);
}

}  // namespace shell::home
