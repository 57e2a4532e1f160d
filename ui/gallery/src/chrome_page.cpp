/*
 * Supplies the gallery's menus and builds its chrome page, a column of sample title bar, tabs,
 * empty state, logos and checklist. The page is built anew on each call from the Gallery's
 * `document` and `panel` fields, and its handlers write the chosen index back to them for the next
 * call to read. Most other controls here share one handler that just adds to `clicks`.
 */
#include <string>
#include <utility>

#include "gui/app/menu.hpp"
#include "gui/element/div.hpp"
#include "gui/input/action.hpp"
#include "page_parts.hpp"
#include "ui/chrome/doc_title.hpp"
#include "ui/chrome/menu_strip.hpp"
#include "ui/chrome/title_bar.hpp"
#include "ui/components/button.hpp"
#include "ui/components/checklist.hpp"
#include "ui/components/empty.hpp"
#include "ui/components/tabs.hpp"
#include "ui/gallery/gallery.hpp"
#include "ui/logo/brand_logo.hpp"
#include "ui/palette.hpp"

namespace ui::gallery {

namespace {

// The three action types carry no data and differ in type and `kName` alone, so an empty `Undo{}`
// is a complete value for a menu item. They are local to this source file.
struct Undo : gui::ActionOf<Undo> {
    static constexpr std::string_view kName = "gallery::Undo";
};
struct Redo : gui::ActionOf<Redo> {
    static constexpr std::string_view kName = "gallery::Redo";
};
struct ShowGrid : gui::ActionOf<ShowGrid> {
    static constexpr std::string_view kName = "gallery::ShowGrid";
};

}  // namespace

void install_gallery_menus(gui::App& app) {
    // Built once and copied into both the Edit and the View menu. The check mark has to be set
    // before the copies are made, or the menus would show the item without it.
    gui::MenuItem grid = gui::MenuItem::action_item("Show Grid", ShowGrid{});
    grid.checked = true;
    app.set_menus({gui::Menu{"File", false, {gui::MenuItem::action_item("New Composition", Undo{})}},
                   gui::Menu{"Edit",
                             false,
                             {gui::MenuItem::action_item("Undo", Undo{}), gui::MenuItem::action_item("Redo", Redo{}),
                              gui::MenuItem::separator(), grid}},
                   gui::Menu{"View", false, {grid}}});
}

gui::AnyElement Gallery::chrome_page(gui::Window&, gui::Context<Gallery>& cx) {
    const Palette& p = current_palette(cx.app());
    const gui::WeakEntity<Gallery> self = cx.weak_entity();
    // Makes a select handler for any index field, given as a pointer to member:
    // `pick(&Gallery::panel)` called with 2 sets `panel` to 2. The handler holds the Gallery
    // weakly, so it does not keep it alive. The inner lambda captures `field` and `i` by
    // reference, so `change` has to run it before it returns.
    const auto pick = [self](std::size_t Gallery::*field) {
        return value_handler<std::size_t>([self, field](std::size_t i, gui::Window&, gui::App& app) {
            change(self, app, [&](Gallery& g) { g.*field = i; });
        });
    };
    const Handler count =
        handler([self](gui::Window&, gui::App& app) { change(self, app, [](Gallery& g) { ++g.clicks; }); });

    gui::Div column = gui::div().flex().flex_col().gap(10).w_full();
    column.child(heading(p, "Title bar"));
    chrome::TitleBar bar;
    // The trailing entry comes in two forms, a button and a menu item, which share id, label and
    // handler so that either one does the same.
    bar.menu_strip(chrome::MenuStrip())
        .center(chrome::DocTitle("Logo reveal", p.primary, "icons/orbit.svg").status("Edited"))
        .trailing({components::button::Button("share", "Share")
                       .size(components::button::ButtonSize::Small)
                       .variant(components::button::ButtonVariant::Primary)
                       .on_click(count),
                   components::menu::MenuItem::action("share", "Share", count)});
    // The bar reaches the edges of this box, so the overflow has to be hidden for the rounded
    // corners to cut it.
    column.child(gui::div().w_full().rounded(8).overflow_hidden().child(std::move(bar)));
    column.child(heading(p, "Tab strip"));
    // The three tabs are written out here, so `document` runs from 0 to 2, and 1 is the tab marked
    // as modified. The close handler is empty: closing a tab leaves the strip as it is.
    components::tabs::TabStrip strip("documents");
    strip.tab(components::tabs::Tab("intro", "Intro titles"))
        .tab(components::tabs::Tab("logo", "Logo reveal").modified(true))
        .tab(components::tabs::Tab("lower", "Lower third with a long name"))
        .selected(document)
        .on_select(pick(&Gallery::document))
        .on_close(value_handler<std::size_t>([](std::size_t, gui::Window&, gui::App&) {}));
    column.child(gui::div().w(720).child(std::move(strip)));

    column.child(heading(p, "Panel tabs"));
    components::tabs::PanelTabs panels("panels");
    // The order of the names sets the index that `panel` holds, from 0 for "Layers" to 4 for
    // "Guides".
    for (const char* name : {"Layers", "Effects", "Presets", "Markers", "Guides"}) panels.tab(name);
    panels.selected(panel).on_select(pick(&Gallery::panel));
    column.child(gui::div().w(260).child(std::move(panels)));

    gui::Div lower = gui::div().flex().flex_row().items_start().gap(28).mt(10);
    lower.child(gui::div()
                    .w(340)
                    .flex()
                    .flex_col()
                    .gap(10)
                    .child(heading(p, "Empty state"))
                    .child(gui::div().h(220).rounded(8).bg(p.panel).flex().child(
                        components::empty::EmptyState("no-effects", "star", "No effects yet",
                                                      "Effects change how a layer looks: add one to begin.")
                            .action("Add effect", count))));
    lower.child(gui::div()
                    .flex()
                    .flex_col()
                    .gap(10)
                    .child(heading(p, "Brand logo"))
                    .child(row()
                               .gap(16)
                               .child(logo::BrandLogo(16))
                               .child(logo::BrandLogo(32))
                               .child(logo::BrandLogo(64))
                               .child(logo::BrandLogo(128))));
    // The done marks are constants, two of four, and do not follow what the user does. Closing
    // adds a click and leaves the checklist on the page.
    lower.child(gui::div()
                    .flex()
                    .flex_col()
                    .gap(10)
                    .child(heading(p, "Checklist"))
                    .child(components::checklist::Checklist("guide", "Animate a title")
                               .item("Add a text layer", true)
                               .item("Set a keyframe on Position", true)
                               .item("Move the playhead and drag the text", false)
                               .item("Play it back", false)
                               .hint("Keyframes appear as diamonds in the timeline.")
                               .on_close(count)));
    column.child(std::move(lower));
    return column;
}

}  // namespace ui::gallery
