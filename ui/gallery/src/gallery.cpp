/*
 * Prepares the app for the gallery and builds its page: `render` lays out either the chrome page
 * or three columns of controls, then adds the tour and a toast if there is one. The elements are
 * made anew on each draw from the Gallery's fields, and the handlers write new values into those
 * fields for the next draw. The tour and the colour picker are entities instead, made when they
 * are first needed and kept, so their state outlives a draw. `start_tour` therefore has an effect
 * only after a first `render`.
 */
#include "ui/gallery/gallery.hpp"

#include <string>
#include <utility>
#include <vector>

#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "page_parts.hpp"
#include "test_icons.hpp"
#include "ui/color/custom_color.hpp"
#include "ui/color/swatch.hpp"
#include "ui/components/button.hpp"
#include "ui/components/menu.hpp"
#include "ui/components/overflow.hpp"
#include "ui/components/section.hpp"
#include "ui/components/segmented.hpp"
#include "ui/components/slider.hpp"
#include "ui/fit.hpp"
#include "ui/kbd.hpp"
#include "ui/palette.hpp"
#include "ui/popover_panel.hpp"
#include "ui/text_preset.hpp"
#include "ui/theme_colors.hpp"
#include "ui/toast.hpp"
#include "ui/tooltip.hpp"
#include "ui/widgets/icon_button.hpp"

namespace ui::gallery {

namespace {

using components::button::Button;
using components::button::ButtonSize;
using components::button::ButtonVariant;
using components::tooltip::Tip;

// Shortens the many button samples below. The setters work on a temporary, so the result is moved
// into the returned Button before that temporary ends with the statement. The id and the label are
// moved in as well, which is why they are taken by value.
Button button(std::string id, std::string label, ButtonVariant variant, ButtonSize size, Handler click) {
    return std::move(Button(std::move(id), std::move(label)).variant(variant).size(size).on_click(std::move(click)));
}

}  // namespace

// Call this before the gallery is first drawn, since `render` reads the palette and the samples
// name icons such as "star". The kit is initialised first and the program's theme colours are
// installed on top of it.
void prepare_gallery_app(gui::App& app) {
    gui_kit::init(app);
    install_theme_colors(app);
    testing::use_test_icons(app);
    install_gallery_menus(app);
}

gui::AnyElement Gallery::render(gui::Window& window, gui::Context<Gallery>& cx) {
    // Made on the first draw and then reused; a new entity on each draw would lose the running
    // tour's current step.
    if (!tour_) {
        tour_ = cx.app().new_entity<components::tour::Tour>(
            [](gui::Context<components::tour::Tour>& c) { return components::tour::Tour(c); });
    }
    const Palette& p = current_palette(cx.app());
    gui::Div root = gui::div()
                        .id("gallery")
                        .relative()
                        .size_full()
                        .flex()
                        .flex_row()
                        .items_start()
                        .gap(28)
                        .p(20)
                        .bg(p.background)
                        .text_color(p.text);
    with_text_style(root, preset::body);
    // Only the chosen page is built, so the anchor "gallery-render" in the first column does not
    // exist while the chrome page is shown.
    if (page == Page::Chrome) {
        root.child(chrome_page(window, cx));
    } else {
        root.child(first_column(window, cx));
        root.child(second_column(window, cx));
        root.child(third_column(window, cx));
    }
    // Added after the page's own elements so that the tour can lie over them, whichever page is
    // shown. The toast follows it and so comes above the tour.
    root.child(gui::AnyElement(*tour_));
    if (std::optional<gui::AnyElement> toast = render_toast(window, cx.app())) root.child(std::move(*toast));
    return root;
}

gui::AnyElement Gallery::first_column(gui::Window&, gui::Context<Gallery>& cx) {
    const Palette& p = current_palette(cx.app());
    const gui::WeakEntity<Gallery> self = cx.weak_entity();
    // One handler shared by the plain buttons: a press shows as a change in `clicks`. It is copied
    // into each button, and its weak handle keeps those copies from holding on to the Gallery.
    const Handler count =
        handler([self](gui::Window&, gui::App& app) { change(self, app, [](Gallery& g) { ++g.clicks; }); });

    gui::Div column = gui::div().flex().flex_col().gap(10).w(360);
    column.child(heading(p, "Buttons"));
    // The anchor marks the box it sits in, so the first button gets a wrapper of its own size for
    // the tour to point at. The name has to match the first step in `start_tour`, or that step is
    // skipped.
    column.child(row()
                     .child(gui::div()
                                .relative()
                                .child(button("primary", "Render", ButtonVariant::Primary, ButtonSize::Medium, count))
                                .child(components::tour::tour_anchor("gallery-render")))
                     .child(button("secondary", "Preview", ButtonVariant::Secondary, ButtonSize::Medium, count))
                     .child(button("ghost", "Cancel", ButtonVariant::Ghost, ButtonSize::Medium, count))
                     .child(button("danger", "Delete", ButtonVariant::Danger, ButtonSize::Medium, count)));
    // On the "Save" sample the keystroke is given twice, once for the button and once for its
    // tooltip, so a change to one needs the same change in the other.
    column.child(
        row()
            .child(button("small", "Small", ButtonVariant::Secondary, ButtonSize::Small, count))
            .child(button("large", "Large", ButtonVariant::Primary, ButtonSize::Large, count))
            .child(button("disabled", "Disabled", ButtonVariant::Primary, ButtonSize::Medium, count).disabled(true))
            .child(button("shortcut", "Save", ButtonVariant::Secondary, ButtonSize::Medium, count)
                       .icon("star")
                       .shortcut("cmd-s")
                       .tooltip(Tip("Save the project").with_keystroke("cmd-s"))));
    // The box is 170 wide and the button fills it, so the long label has to cope with that width
    // and cannot stretch the button.
    column.child(gui::div().w(170).child(
        button("full", "A label far too long for its button", ButtonVariant::Secondary, ButtonSize::Medium, count)
            .full_width(true)));

    column.child(heading(p, "Icon buttons"));
    // These buttons take the full asset path, "icons/star.svg", where `Button`, the segments and
    // the menu items take the bare name "star".
    column.child(row()
                     .child(widgets::IconButton("icon-plain", "icons/star.svg").tooltip("Favourite"))
                     .child(widgets::IconButton("icon-selected", "icons/star.svg").selected(true))
                     .child(widgets::IconButton("icon-disabled", "icons/trash.svg").disabled(true))
                     .child(widgets::IconButton("icon-tip", "icons/ellipsis.svg").tip(Tip("More"))));

    column.child(heading(p, "Segmented controls"));
    // Turns a pointer to an index field into a change handler, so both controls share the code.
    // `change` has to run the inner lambda before it returns, because `i` and `field` are captured
    // by reference.
    const auto pick = [self](std::size_t Gallery::*field) {
        return value_handler<std::size_t>([self, field](std::size_t i, gui::Window&, gui::App& app) {
            change(self, app, [&](Gallery& g) { g.*field = i; });
        });
    };
    // The segments are numbered in the order they are added, so `fit`, which starts at 1, selects
    // "Fill" at first. `label` hands back a reference to the temporary segment, and the move lets
    // `segment` take it over.
    column.child(row().child(components::segmented::SegmentedControl("fit")
                                 .segment(std::move(components::segmented::Segment().label("Fit")))
                                 .segment(std::move(components::segmented::Segment().label("Fill")))
                                 .segment(std::move(components::segmented::Segment().label("Stretch")))
                                 .selected(fit)
                                 .on_change(pick(&Gallery::fit))));
    // The first segment has no label, so its tip is what names it; the second shows its label
    // beside the icon.
    column.child(
        row().child(components::segmented::SegmentedControl("tool")
                        .compact(true)
                        .segment(std::move(components::segmented::Segment().icon("star").tip(Tip("Favourites"))))
                        .segment(std::move(components::segmented::Segment().icon("trash").label("Bin")))
                        .selected(tool)
                        .on_change(pick(&Gallery::tool))));

    column.child(heading(p, "Sliders"));
    // The counterpart of `pick` for the sliders, which report a double. The value is stored as it
    // comes, without a range check here.
    const auto set = [self](double Gallery::*field) {
        return value_handler<double>([self, field](double v, gui::Window&, gui::App& app) {
            change(self, app, [&](Gallery& g) { g.*field = v; });
        });
    };
    column.child(components::slider::Slider("opacity", "Opacity", opacity, 0, 100)
                     .unit("%")
                     .default_value(100)
                     .step(1)
                     .on_change(set(&Gallery::opacity)));
    // Steps of 0.5 need the one decimal: a value such as 20.5 could not be shown exactly without
    // it.
    column.child(components::slider::Slider("offset", "Offset", offset, -50, 50)
                     .unit("px")
                     .step(0.5)
                     .decimals(1)
                     .on_change(set(&Gallery::offset)));
    // From 2000 to 11000 in steps of 100 there are 90 steps. The default of 6500 lies on one of
    // them, 45 steps from the low end, and is also the field's starting value.
    column.child(components::slider::Slider("temperature", "Temperature", temperature, 2000, 11000)
                     .unit("K")
                     .default_value(6500)
                     .step(100)
                     .track(components::slider::TrackStyle::Temperature)
                     .on_change(set(&Gallery::temperature)));
    column.child(components::slider::Slider("tint", "Tint", tint, -100, 100)
                     .step(1)
                     .track(components::slider::TrackStyle::Tint)
                     .on_change(set(&Gallery::tint)));
    return column;
}

gui::AnyElement Gallery::second_column(gui::Window&, gui::Context<Gallery>& cx) {
    const Palette& p = current_palette(cx.app());
    const gui::WeakEntity<Gallery> self = cx.weak_entity();
    const Handler count =
        handler([self](gui::Window&, gui::App& app) { change(self, app, [](Gallery& g) { ++g.clicks; }); });

    gui::Div column = gui::div().flex().flex_col().gap(10).w(340);
    column.child(heading(p, "Sections"));
    // The second section is controlled from here: it opens according to `effects_open`, and its
    // handler stores the reported state instead of flipping the field, so a repeated report does
    // no harm. The first section is given no open state by this code.
    column.child(gui::div()
                     .rounded(8)
                     .bg(p.panel)
                     .overflow_hidden()
                     .child(components::section::Section("transform", "Transform")
                                .hint("Where the layer sits and how large it is")
                                .row(gui::AnyElement("Position 960, 540"))
                                .row(gui::AnyElement("Scale 100 %"))
                                .advanced_row(gui::AnyElement("Anchor 0, 0"))
                                .on_reset(count))
                     .child(components::section::Section("effects", "Effects")
                                .row(gui::AnyElement("Blur"))
                                .open(effects_open)
                                .on_toggle(value_handler<bool>([self](bool on, gui::Window&, gui::App& app) {
                                    change(self, app, [on](Gallery& g) { g.effects_open = on; });
                                }))));

    column.child(heading(p, "Menu"));
    // Every item except the separator gets the counting handler, so a chosen entry shows up in
    // `clicks`. The ids must differ from those of the other controls, hence the "menu-" prefix.
    std::vector<components::menu::MenuItem> items;
    items.push_back(components::menu::MenuItem::action("menu-copy", "Copy", count).shortcut("cmd-c").icon("star"));
    items.push_back(components::menu::MenuItem::action("menu-paste", "Paste", count).shortcut("cmd-v"));
    items.push_back(components::menu::MenuItem::separator());
    items.push_back(components::menu::MenuItem::action("menu-off", "Paste and match style", count).disabled(true));
    items.push_back(
        components::menu::MenuItem::action("menu-delete", "Delete layer", count).danger(true).icon("trash"));
    // The menu sits in a popover's panel but is an ordinary child of the column, so it is on view
    // without anything having to open it.
    column.child(popover_panel(p).w(240).child(components::menu::Menu(std::move(items))));

    column.child(heading(p, "Overflow row"));
    components::overflow::OverflowRow overflow("toolbar");
    overflow.gap(6).start_aligned(true);
    // Each tool is given in two forms, a button and a menu entry, with the same id, label and
    // handler, so it acts alike in either. "Move" becomes the id "tool-Move"; the id is used twice
    // and is therefore not moved.
    for (const char* name : {"Move", "Scale", "Rotate", "Crop", "Mask", "Pen"}) {
        const std::string id = std::string("tool-") + name;
        overflow.item({button(id, name, ButtonVariant::Ghost, ButtonSize::Small, count),
                       components::menu::MenuItem::action(id, name, count)});
    }
    // The width of 250 limits the room that the six buttons have to share.
    column.child(gui::div().w(250).h(32).flex().child(std::move(overflow)));

    column.child(heading(p, "Tooltip and key caps"));
    // The tip's view is built directly instead of being attached to a control, so it shows on the
    // page without hovering.
    column.child(gui::AnyElement(components::tooltip::new_tip_view(Tip("Duplicate layer")
                                                                       .with_keystroke("cmd-d")
                                                                       .with_description("Makes a copy above the layer")
                                                                       .with_other_name("Clone"),
                                                                   cx.app())));
    // The first three caps are made from keystroke names by `keystroke_glyphs`; the last gets its
    // text "R" as it is, with a tint.
    column.child(row()
                     .child(components::kbd::Kbd(components::kbd::keystroke_glyphs("alt-cmd-h")))
                     .child(components::kbd::Kbd(components::kbd::keystroke_glyphs("cmd-shift-z")))
                     .child(components::kbd::Kbd(components::kbd::keystroke_glyphs("escape")))
                     .child(components::kbd::Kbd("R").tint(accent_color(0))));
    // The box of 110 is narrower than the text, which makes the label show how it cuts.
    column.child(gui::div().w(110).child(fit::FitLabel("fit-label", "A fitted label that is cut").text_color(p.text)));
    return column;
}

gui::AnyElement Gallery::third_column(gui::Window& window, gui::Context<Gallery>& cx) {
    const Palette& p = current_palette(cx.app());
    const gui::WeakEntity<Gallery> self = cx.weak_entity();
    // The picker is made when the controls page is first drawn, not with the Gallery, because its
    // constructor needs the window. The lambda uses `window` by reference, so it has to run within
    // this call.
    if (!picker_) {
        picker_ = cx.app().new_entity<color::ColorPicker>(
            [&](gui::Context<color::ColorPicker>& c) { return color::ColorPicker(window, c); });
        // Runs once, right after the picker is made: it opens with the value `fill` has then, {30,
        // 144, 255} unless it was changed before. Later draws skip this block, so the user's work
        // in the picker is not reset.
        cx.app().update(*picker_, [&](color::ColorPicker& picker, gui::Context<color::ColorPicker>& c) {
            picker.open_with_color(fill, c);
        });
    }
    gui::Div column = gui::div().flex().flex_col().gap(10).w(260);
    column.child(heading(p, "Colours"));
    // The samples cover a set colour, no colour (`nullopt`), an open trigger and one that is not
    // enabled. The custom colour differs from them in being live: it shows `fill` and writes the
    // chosen colour back to it.
    column.child(row()
                     .child(color::Trigger("swatch-red", color::Rgb8{215, 10, 15}))
                     .child(color::Trigger("swatch-none", std::nullopt))
                     .child(color::Trigger("swatch-open", color::Rgb8{34, 165, 90}).open(true))
                     .child(color::Trigger("swatch-off", color::Rgb8{107, 122, 144}).enabled(false))
                     .child(color::CustomColor(
                         "fill", fill, value_handler<color::Rgb8>([self](color::Rgb8 c, gui::Window&, gui::App& app) {
                             change(self, app, [c](Gallery& g) { g.fill = c; });
                         }))));
    column.child(popover_panel(p).p(12).child(gui::AnyElement(*picker_)));
    return column;
}

void Gallery::start_tour(gui::Window& window, gui::Context<Gallery>& cx) {
    // The entity is made by `render`, so a call before the first draw does nothing and is not
    // remembered.
    if (!tour_) return;
    cx.app().update(*tour_, [&](components::tour::Tour& tour, gui::Context<components::tour::Tour>& c) {
        // The second step names an anchor that the gallery does not draw, to show what the tour
        // does then: after four draws without it the step is passed over, and as it is the last
        // one, the tour finishes. On the chrome page the first anchor is absent too, so both steps
        // run out in this way and no card appears.
        tour.start({{"gallery-render", "Render the composition",
                     "Renders every frame of the composition into a movie file you choose."},
                    {"gallery-missing", "A step without a target", "Skipped once the tour has looked for it."}},
                   window, c);
    });
}

}  // namespace ui::gallery
