/*
 * Draws a row of tabs as one focusable bar, each tab holding a label and a close button. Clicks
 * and navigation keys go to on_select_ and the close button reports its index to on_close_; the
 * strip changes neither selected_ nor tabs_ itself, so a result shows only once it is built with
 * new values. A hover group per tab lets the pointer anywhere over the tab switch the dot and
 * cross inside its close button.
 */
#include <memory>
#include <string>

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "tab_keys.hpp"
#include "ui/components/tabs.hpp"
#include "ui/fit.hpp"
#include "ui/focus_ring.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"
#include "ui/widget_strings.hpp"

namespace ui::components::tabs {

using namespace gui;

namespace {

// The dot of unsaved changes turns into the cross while the pointer is over the tab; the
// selected tab without unsaved changes shows the cross all the time.
Div close_button(const Tab& tab, std::size_t index, bool selected, const std::string& group, const Palette& p,
                 const ValueHandler<std::size_t>& on_close) {
    const std::string close_text(widget_strings().close_tab);
    tooltip::Tip tip(close_text);
    if (tab.is_modified) tip.description = std::string(widget_strings().not_saved);
    tip.keystroke = "secondary-w";

    Div button = div()
                     .id("close")
                     .role("button")
                     .label(close_text + ": " + tab.label)
                     .size(22)
                     .relative()
                     .flex_shrink_0()
                     .flex()
                     .items_center()
                     .justify_center()
                     .rounded(4)
                     .text_color(p.text_secondary)
                     .cursor_pointer()
                     .hover(refine().text(p.text).bg(p.pressed))
                     .tooltip(tooltip::tip_builder(std::move(tip)))
                     .on_click([index, on_close](const ClickEvent&, Window& w, App& a) {
                         // Without this the click would go on to the tab around the button and
                         // select the tab being closed. It is stopped even when there is no close
                         // handler.
                         a.stop_propagation();
                         if (on_close) (*on_close)(index, w, a);
                     });
    if (tab.is_modified) {
        button.child(div().size(8).rounded(9999).bg(p.text_secondary).group_hover(group, refine().invisible()));
    }
    // The cross lies absolutely over the whole button, so it takes no room from the dot and both
    // stay centred.
    Div cross =
        div().absolute().inset(0).flex().items_center().justify_center().child(gui_kit::icon("icons/x.svg", 14));
    // An unselected tab without unsaved changes shows neither dot nor cross until the pointer is
    // over it.
    if (!selected || tab.is_modified) cross.invisible();
    button.child(cross.group_hover(group, refine().visible()));
    return button;
}

}  // namespace

AnyElement TabStrip::build(Window& window, App& app) {
    const Palette& p = current_palette(app);
    const FocusHandle focus = kept_tab_stop(window, app, id_);
    const std::string name = id_.text();

    // The key listener captures selected_ and the tab count of this build, so after a change of
    // selection the bar must be built again before the next key can move on from the new tab.
    Div bar = div()
                  .id(id_)
                  .role("tablist")
                  .track_focus(focus)
                  .h(36)
                  .w_full()
                  .min_w(0)
                  .overflow_hidden()
                  .flex()
                  .items_end()
                  .gap(2)
                  .px(8)
                  .bg(p.sunken)
                  .border_b(1)
                  .border_color(p.border)
                  .focus_visible(refine().shadow(focus_ring_shadows(p)))
                  .on_key_down(navigation_keys(selected_, tabs_.size(), on_select_));

    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const Tab& t = tabs_[i];
        // With selected_ past the end no tab is chosen and all are drawn in the unselected style.
        const bool chosen = i == selected_;
        // The group follows the tab's position and the id its key, so keys must be unique in a
        // strip: in a strip named "files", the first tab with key "a" gets the group "files-tab-0"
        // and the id "files-a".
        const std::string group = name + "-tab-" + std::to_string(i);
        Div tab = div()
                      .id(name + "-" + t.key)
                      .group(group)
                      .role("tab")
                      .label(t.label)
                      .selected(chosen)
                      .h(30)
                      .max_w(220)
                      .min_w(64)
                      .flex_shrink(1)
                      .pl(12)
                      .pr(4)
                      .flex()
                      .items_center()
                      .gap(6)
                      .rounded_t(8)
                      .cursor_pointer();
        if (chosen) {
            with_text_style(tab, preset::body_medium).text_color(p.text).bg(p.panel);
        } else {
            with_text_style(tab, preset::body).text_color(p.text_secondary).hover(refine().bg(p.hover).text(p.text));
        }
        tab.on_mouse_down(MouseButton::Left, [](const MouseDownEvent&, Window& w, App&) { w.prevent_default(); })
            .on_click([i, on_select = on_select_](const ClickEvent&, Window& w, App& a) {
                if (on_select) (*on_select)(i, w, a);
            })
            .child(fit::FitLabel("label", t.label))
            .child(close_button(t, i, chosen, group, p, on_close_));
        bar.child(std::move(tab));
    }
    return bar;
}

}  // namespace ui::components::tabs
