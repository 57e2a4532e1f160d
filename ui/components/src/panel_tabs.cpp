/*
 * Draws a one-row tab strip that shows as many tabs as fit and moves the rest into a "more" menu.
 * Each build measures the labels, asks visible_tabs which of them fit the room recorded earlier,
 * then makes tabs for those and menu items for the others. That room is window state which the
 * gauge inside the header fills in once the header has bounds, so the first frame knows no room
 * and shows every tab. The build reads selected_ but never changes it: presses and menu picks
 * report an index through on_select_, and the key handler is given the same callback.
 */
#include <memory>
#include <string>

#include "gui-kit/icon.hpp"
#include "gui-kit/popover.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "row_room.hpp"
#include "tab_keys.hpp"
#include "ui/components/menu.hpp"
#include "ui/components/more_menu.hpp"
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

constexpr float kGap = 4;
constexpr float kSidePadding = 12;

// The room the shown tabs take, with the more button when any is hidden.
float shown_width(const std::vector<float>& widths, const std::vector<bool>& shown, float more_width) {
    // A hidden tab adds no width of its own; the first one adds the more button once. Tabs of 50,
    // 60 and 70 with the last hidden and a 40 px button take 50 + 60 + 4 + 40 = 154.
    row_room::RowWidth row(kGap, more_width);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (shown[i]) row.show(widths[i]);
        else row.hide();
    }
    return row.total();
}

Div more_button(bool selected, const Palette& p) {
    const std::string more(widget_strings().more);
    Div button = div()
                     .id("more")
                     .role("tab")
                     .label(more)
                     .selected(selected)
                     .h(36)
                     .flex_shrink_0()
                     .px(4)
                     .flex()
                     .items_center()
                     .gap(4)
                     .border_b(2)
                     .border_color(kTransparent);
    // The styling changes `button` in place; the value of the chain is dropped and `button` itself
    // is returned.
    with_text_style(button, preset::body_medium)
        .text_color(p.text_secondary)
        .hover(refine().text(p.text))
        .cursor_pointer()
        .child(div().min_w(0).flex().items_center().child(more))
        .child(gui_kit::icon("icons/chevron-down.svg", 14));
    return button;
}

}  // namespace

// Gives one flag per tab, in tab order. The leading tabs that fit are shown, and the selected one
// is shown even if that costs others their place. With four 50 px tabs, a 40 px button and 160 px
// of room, tabs 0 and 1 fit (144) and a third would need 198. If tab 3 is selected, it is switched
// on and tab 1 goes, which leaves 0 and 3 at 144 again.
std::vector<bool> visible_tabs(const std::vector<float>& widths, float more_width, std::optional<float> room,
                               std::size_t selected) {
    const std::size_t n = widths.size();
    std::vector<bool> shown(n, true);
    if (!room) return shown;
    const float limit = *room + row_room::kTolerance;
    // Tried first because a row with nothing hidden needs no more button, so it can fit where one
    // tab fewer plus the button would not.
    if (shown_width(widths, shown, more_width) <= limit) return shown;

    shown.assign(n, false);
    // Stops at the first tab that does not fit, so a narrower later tab is not pulled ahead of it.
    // Since the full row was too wide, at least one tab is hidden after this loop.
    for (std::size_t j = 0; j < n; ++j) {
        shown[j] = true;
        if (shown_width(widths, shown, more_width) > limit) {
            shown[j] = false;
            break;
        }
    }
    if (selected < n && !shown[selected]) {
        shown[selected] = true;
        // Drops tabs from the end until the row fits, passing over the selected one, which stays
        // even if it alone is wider than the room. The test `j-- > 0` lets the unsigned index
        // reach 0 without wrapping inside the body.
        for (std::size_t j = n; j-- > 0 && shown_width(widths, shown, more_width) > limit;) {
            if (j != selected) shown[j] = false;
        }
    }
    return shown;
}

AnyElement PanelTabs::build(Window& window, App& app) {
    const Palette& p = current_palette(app);
    const FocusHandle focus = kept_tab_stop(window, app, id_);
    // The id is pushed around the lookup so that "room" is kept under this strip's id; the pop
    // below must pair with it.
    window.push_id(id_);
    const std::shared_ptr<std::optional<float>> room =
        window.element_state<std::optional<float>>(ElementId("room"), [] { return std::optional<float>(); });
    window.pop_id();

    std::vector<float> widths;
    widths.reserve(tabs_.size());
    for (const std::string& label : tabs_) widths.push_back(fit::measure_text_width(label, window, 13, 500, 10));
    // The 18 matches the button's 14 px icon plus its inner gap of 4, and the last 4 equals kGap,
    // since RowWidth::total counts no gap in front of the more button.
    const float more_width = fit::measure_text_width(widget_strings().more, window, 13, 500, 10) + 18 + 4;
    const std::vector<bool> shown = visible_tabs(widths, more_width, *room, selected_);
    const std::string name = id_.text();

    // The gauge takes both side paddings off the header's width, so a 400 px header offers its
    // tabs 376 px.
    Div header = div()
                     .id(id_)
                     .role("tablist")
                     .track_focus(focus)
                     .w_full()
                     .min_w(0)
                     .overflow_hidden()
                     .relative()
                     .flex()
                     .gap(kGap)
                     .px(kSidePadding)
                     .pt(8)
                     .bg(p.panel)
                     .border_b(1)
                     .border_color(p.border)
                     .focus_visible(refine().shadow(focus_ring_shadows(p)))
                     .on_key_down(navigation_keys(selected_, tabs_.size(), on_select_))
                     .child(row_room::room_gauge(room, [](Bounds b) { return b.size.width - 2 * kSidePadding; }));

    std::vector<menu::MenuItem> hidden;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const std::string& label = tabs_[i];
        const ValueHandler<std::size_t>& on_select = on_select_;
        if (!shown[i]) {
            // The lambda captures by value, so it holds its own copy of the handler although
            // `on_select` is a reference to a member. The index is the one in tabs_, not the place
            // in the menu.
            hidden.push_back(menu::MenuItem::action(name + "-more: " + std::to_string(i), label,
                                                    handler([i, on_select](Window& w, App& a) {
                                                        if (on_select) (*on_select)(i, w, a);
                                                    })));
            continue;
        }
        const bool chosen = i == selected_;
        // The id is the index in tabs_, so a tab keeps it when others are hidden. The measured
        // width is just the basis: a tab may shrink down to 40 px, which matters when the selected
        // tab is wider than the room.
        Div tab = div()
                      .id(ElementId(i))
                      .role("tab")
                      .label(label)
                      .selected(chosen)
                      .h(36)
                      .min_w(40)
                      .flex_basis(widths[i])
                      .flex_shrink(1)
                      .px(4)
                      .flex()
                      .items_center()
                      .justify_center()
                      .border_b(2)
                      .border_color(chosen ? p.text : kTransparent);
        with_text_style(tab, preset::body_medium).cursor_pointer();
        if (chosen) tab.text_color(p.text);
        else tab.text_color(p.text_secondary).hover(refine().text(p.text));
        tab.on_mouse_down(MouseButton::Left, [i, on_select](const MouseDownEvent&, Window& w, App& a) {
            w.prevent_default();
            if (on_select) (*on_select)(i, w, a);
        });
        Div holder = div().min_w(0).flex().items_center();
        // tips_ may be shorter than tabs_, or hold an empty optional; both mean no tip. With a
        // tip, the tab's own tooltip carries the full label, so the label is simply truncated.
        const std::optional<std::string>* tip = i < tips_.size() ? &tips_[i] : nullptr;
        if (tip != nullptr && *tip) {
            tab.tooltip(tooltip::tip_builder(tooltip::Tip(label).with_description(**tip)));
            holder.child(div().min_w(0).truncate().child(label));
        } else {
            holder.child(fit::FitLabel("label", label));
        }
        header.child(tab.child(std::move(holder)));
    }

    if (!hidden.empty()) {
        const ElementId popover_id(name + "-more");
        menu::Trigger more([&p](bool selected) -> AnyElement { return more_button(selected, p); });
        gui_kit::Popover popover(popover_id);
        popover.appearance(false)
            .trigger(menu::trigger_builder(std::move(more)))
            .content(more_menu::menu_content(popover_id, std::move(hidden)));
        header.child(std::move(popover));
    }
    return header;
}

}  // namespace ui::components::tabs
