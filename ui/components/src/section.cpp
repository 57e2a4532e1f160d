/*
 * Builds a foldable section: a header that toggles it by click or key and, while it is open, a
 * body with the rows, plus the advanced rows in advanced mode. Whether it is open comes from open_
 * when that is set, otherwise from a FoldState that the window keeps under the section's id.
 * Header clicks and keys share one toggle handler, on_toggle_ or a fallback that writes the
 * FoldState. Building moves the header items and rows out of the Section, so it can be built once.
 */
#include "ui/components/section.hpp"

#include <memory>

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "ui/activation.hpp"
#include "ui/appearance.hpp"
#include "ui/fit.hpp"
#include "ui/focus_ring.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"
#include "ui/widget_strings.hpp"

namespace ui::components::section {

using namespace gui;

namespace {

// The fold kept between frames for a section whose open_ is not set; it starts open.
struct FoldState {
    bool open = true;
};

// Stays invisible until the pointer is over `group`, which must be the name the header was given.
// `on_reset` is called without a check, so it must be set; build makes the button just in that
// case.
AnyElement reset_button(const Handler& on_reset, const std::string& group, const Palette& palette) {
    const std::string text(widget_strings().reset);
    Div button = div()
                     .id("reset")
                     .role("button")
                     .label(text)
                     .px(6)
                     .h(24)
                     .flex_shrink_0()
                     .whitespace_nowrap()
                     .flex()
                     .items_center()
                     .rounded(4);
    with_text_style(button, preset::caption);
    return button.font_weight(500)
        .text_color(palette.text_muted)
        .invisible()
        .group_hover(group, refine().visible())
        .cursor_pointer()
        .hover(refine().text(palette.text).bg(palette.hover))
        .tooltip(tooltip::tip_builder(tooltip::Tip(text)))
        .on_click([on_reset](const ClickEvent&, Window& w, App& app) {
            // The header must not fold as well.
            app.stop_propagation();
            (*on_reset)(w, app);
        })
        .child(text);
}

}  // namespace

AnyElement Section::build(Window& window, App& app) {
    const Palette& palette = current_palette(app);
    const std::shared_ptr<FoldState> fold =
        window.element_state<FoldState>(ElementId(id_.text() + "-open"), [] { return FoldState{}; });
    const FocusHandle focus = kept_tab_stop(window, app, id_);
    // open_ wins over the stored fold, so while it is set the fallback handler's writes do not
    // show. The header's handlers capture this frame's value and report its opposite.
    const bool open = open_.value_or(fold->open);
    ValueHandler<bool> toggle = on_toggle_;
    if (!toggle) {
        // Capturing the shared pointer keeps the fold alive for as long as the handler exists. The
        // refresh is what brings the new fold to the screen.
        toggle = value_handler<bool>([fold](bool now, Window& w, App&) {
            fold->open = now;
            w.refresh();
        });
    }
    const std::string group = "section-" + id_.text();

    Div title_holder = div().flex_1().min_w(0).flex().text_color(palette.text);
    with_text_style(title_holder, preset::body_strong);
    // With a hint, the header's tooltip carries the full title, so the title is plainly truncated
    // here; without one, that is left to FitLabel.
    if (hint_) title_holder.child(div().min_w(0).truncate().child(title_));
    else title_holder.child(fit::FitLabel("title", title_));

    Div header =
        div()
            .id("header")
            .role("button")
            .label(title_)
            .expanded(open)
            .group(group)
            .track_focus(focus)
            .h(36)
            .px(16)
            .flex()
            .items_center()
            .gap(6)
            .cursor_pointer()
            .focus_visible(refine().shadow(focus_ring_shadows(palette)))
            .on_mouse_down(MouseButton::Left, [](const MouseDownEvent&, Window& w, App&) { w.prevent_default(); })
            .on_click([toggle, open](const ClickEvent&, Window& w, App& a) { (*toggle)(!open, w, a); })
            .on_key_down([toggle, open](const KeyDownEvent& e, Window& w, App& a) {
                // Keys that do not activate are left to travel on; those that do are stopped here
                // and toggle just like a click.
                if (!activates(e)) return;
                a.stop_propagation();
                (*toggle)(!open, w, a);
            })
            .child(div()
                       .flex_shrink_0()
                       .text_color(palette.text_muted)
                       .child(gui_kit::icon(open ? "icons/chevron-down.svg" : "icons/chevron-right.svg", 14)))
            .child(std::move(title_holder));
    if (hint_) header.tooltip(tooltip::tip_builder(tooltip::Tip(title_).with_description(*hint_)));
    if (!header_items_.empty()) {
        // The wrapper stops clicks on the items, and on the gaps between them, from reaching the
        // header's click handler and folding the section.
        Div items = div().flex_shrink_0().flex().items_center().gap(4).on_click(
            [](const ClickEvent&, Window&, App& a) { a.stop_propagation(); });
        for (AnyElement& item : header_items_) items.child(std::move(item));
        header.child(std::move(items));
    }
    if (on_reset_) header.child(reset_button(on_reset_, group, palette));

    Div outer = div().id(id_).w_full().min_w(0).flex_col().border_b(1).border_color(palette.border);
    if (hint_) outer.description(*hint_);
    outer.child(std::move(header));
    // A folded section has no body at all: its rows are neither moved nor added to the tree.
    if (open) {
        Div body = div().min_w(0).px(16).pt(2).pb(14).flex_col().gap(8).text_color(palette.text);
        with_text_style(body, preset::body);
        for (AnyElement& r : rows_) body.child(std::move(r));
        if (is_advanced_mode(app)) {
            for (AnyElement& r : advanced_rows_) body.child(std::move(r));
        }
        outer.child(std::move(body));
    }
    return outer;
}

}  // namespace ui::components::section
