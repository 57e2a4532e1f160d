/*
 * Draws the two kinds of clickable tile on the start screen: a compact row for sizes and
 * templates, and a taller card for tasks. Both turn a StartItem into a styled div with a button
 * role, label and description, then pass it through activatable together with the item's action.
 * Colours are read from the current palette on each call, so a tile holds no state of its own
 * between draws.
 */
#include "shell/home/view/start_tiles.hpp"

#include <string>
#include <utility>

#include "gui-kit/icon.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "shell/start_text.hpp"
#include "ui/palette.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"

namespace shell::home {

namespace {

// Wraps the item's action for a click. Both the action and the callable behind it are tested, so
// an item with either one empty still gets a tile, and activating it does nothing. The closure
// owns its copy of the action and doesn't depend on the item, which may be a temporary such as the
// custom size.
std::function<void(gui::Window&, gui::App&)> run(StartAction action) {
    return [action = std::move(action)](gui::Window& window, gui::App& app) {
        if (action && *action) (*action)(window, app);
    };
}

}  // namespace

// Used for the New row, the custom size and the templates alike; the item's fields alone tell them
// apart.
gui::Div size_tile(const StartItem& item, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    // The prefix keeps ids of the two kinds apart: an item "a" is "preset-a" here and "task-a" as
    // a card. Within one grid the item ids themselves must differ.
    const gui::ElementId id("preset-" + item.id);
    gui::Div tile = gui::div()
                        .id(id)
                        .flex()
                        .flex_row()
                        .items_center()
                        .py(10)
                        .px(12)
                        .gap(10)
                        .rounded(12)
                        .border(1)
                        .border_color(palette.border)
                        .hover(gui::refine().bg(palette.hover))
                        .active(gui::refine().bg(palette.pressed))
                        .role("button")
                        .label(item.title)
                        .description(item.description)
                        .child(gui::div()
                                   .size(32)
                                   .flex_shrink_0()
                                   .flex()
                                   .items_center()
                                   .justify_center()
                                   .rounded(8)
                                   .bg(palette.subtle_fill)
                                   .child(gui_kit::icon(item.icon, 16).color(palette.text_muted)))
                        .child(gui::div()
                                   .flex()
                                   .flex_col()
                                   .min_w(0)
                                   .child(ui::with_text_style(gui::div(), ui::preset::body_strong)
                                              .text_color(palette.text)
                                              .child(item.title))
                                   .child(ui::with_text_style(gui::div(), ui::preset::caption)
                                              .text_color(palette.text_muted)
                                              .child(item.description)));
    // The id given here has to be the one set on the tile above, hence the shared local.
    return activatable(std::move(tile), id, run(item.action), window, app);
}

// The accent is passed in rather than read from the palette, because it is the application's own
// colour and fills the icon's ground. Hovering changes the shadow, not the background as size_tile
// does.
gui::Div task_card(const StartItem& item, gui::Hsla accent, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    const gui::ElementId id("task-" + item.id);
    // The description is repeated in the tip with the guide note after it, joined by one space;
    // the card's own text leaves the note out.
    const std::string tip = item.description + " " + std::string(start_text(StartText::OpensGuide));
    gui::Div card = gui::div()
                        .id(id)
                        .flex()
                        .flex_col()
                        .bg(palette.raised)
                        .rounded(16)
                        .pt(10)
                        .px(10)
                        .pb(14)
                        .shadow(ui::pill_shadows(palette))
                        .hover(gui::refine().shadow(ui::popover_shadows(palette)))
                        .role("button")
                        .label(item.title)
                        .description(item.description)
                        .tooltip(ui::components::tooltip::tip_builder(ui::components::tooltip::Tip(tip)))
                        .child(icon_tile(48, 24, item.icon, accent, palette).mt(4).mx(4).mb(12))
                        .child(ui::with_text_style(gui::div(), ui::preset::label_strong)
                                   .px(4)
                                   .text_color(palette.text)
                                   .child(item.title))
                        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                                   .px(4)
                                   .mt(2)
                                   .text_color(palette.text_muted)
                                   .child(item.description));
    // The tile's look is finished before this call; the item's action is attached last, wrapped by
    // run so that an empty one is harmless.
    return activatable(std::move(card), id, run(item.action), window, app);
}

}  // namespace shell::home
