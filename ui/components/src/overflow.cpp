/*
 * Lays items out in a row and moves those that do not fit behind a "more" button, whose popover
 * shows them as menu entries or redraws them in a panel. Gauges in the tree record the room and
 * each item's width in a state kept under the row's id. A build chooses what to hide from the
 * measurements already there, and a changed item width asks for another frame, so the layout
 * settles over successive frames.
 */
#include "ui/components/overflow.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "gui-kit/popover.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui/window/window.hpp"
#include "row_room.hpp"
#include "ui/components/more_menu.hpp"
#include "ui/palette.hpp"
#include "ui/popover_panel.hpp"
#include "ui/tooltip.hpp"
#include "ui/widget_strings.hpp"
#include "ui/widgets/icon_button.hpp"

namespace ui::components::overflow {

using namespace gui;

namespace {

constexpr float kMoreButtonWidth = 28;
constexpr float kPanelMaxWidth = 560;

struct Fitting {
    std::vector<bool> hidden;
    bool persistent = false;  // everything that may go is hidden and the rest still does not fit
};

// An item not measured yet counts as zero wide.
float width_of(const std::vector<ItemWidth>& widths, std::size_t i) {
    return i < widths.size() && widths[i].measured ? widths[i].width : 0;
}

// Begins with every item shown and hides one at a time until the row fits. Panel and start-aligned
// rows lose items from the end, others from the start: with four items the first to go is index 3
// or index 0.
Fitting fit(const Measure& m, const std::vector<OverflowItem>& items, bool panel, bool start_aligned, float gap) {
    Fitting f;
    f.hidden.assign(items.size(), false);
    // Until the room has been measured everything is shown, which lets the gauges take their first
    // widths.
    if (!m.room) return f;
    const float limit = *m.room + row_room::kTolerance;
    const bool from_end = panel || start_aligned;
    row_room::RowWidth row(gap, gap + kMoreButtonWidth);
    for (std::size_t i = 0; i < items.size(); ++i) row.show(width_of(m.widths, i));
    for (std::size_t step = 0; step < items.size() && row.total() > limit; ++step) {
        const std::size_t i = from_end ? items.size() - 1 - step : step;
        // A menu row keeps its separators in place, so their widths go on counting towards the
        // total.
        if (!panel && items[i].menu_item.is_separator()) continue;
        f.hidden[i] = true;
        row.hide_shown(width_of(m.widths, i));
    }
    f.persistent = row.total() > limit;
    return f;
}

// Draws nothing; measures item `index` on a wrapper that keeps the item's natural width.
AnyElement item_gauge(std::shared_ptr<Measure> m, std::size_t index) {
    return canvas([m = std::move(m), index](Bounds b, Window& w, App&) {
               ItemWidth& known = m->widths[index];
               // Refreshing only on a real change lets the frames come to rest; otherwise each
               // drawing would ask for the next.
               if (known.measured && !row_room::differs(b.size.width, known.width)) return;
               known = {true, b.size.width};
               w.refresh();
           })
        .absolute()
        .left(0)
        .top(0)
        .size_full();
}

// The hidden items drawn again, wrapped onto lines.
std::function<AnyElement(Window&, App&)> panel_content(PanelBuilder panel, std::vector<bool> hidden) {
    // The hidden flags are a snapshot from the row's build. They are matched to the panel's
    // elements by index, so the panel builder has to return the elements in the order of the row's
    // items.
    return [panel = std::move(panel), hidden = std::move(hidden)](Window& w, App& app) -> AnyElement {
        const Palette& p = current_palette(app);
        // Leaves 32 pixels of the window free: a 400 pixel window gives 368, an 800 pixel one
        // gives the 560 cap, and a very narrow one gives 0 instead of a negative width.
        const float max_width = std::clamp(w.viewport_size().width - 32, 0.0f, kPanelMaxWidth);
        Div content = div().max_w(max_width).p(8).flex().flex_wrap().items_center().gap(8).text_color(p.text);
        std::vector<AnyElement> elements = (*panel)(w, app);
        for (std::size_t i = 0; i < elements.size() && i < hidden.size(); ++i) {
            if (hidden[i]) content.child(std::move(elements[i]));
        }
        return popover_panel(p).child(std::move(content));
    };
}

}  // namespace

// The width of the row for a given choice of hidden items, counted with the same gap and button
// allowance as the fitting above.
float total_width(const std::vector<ItemWidth>& widths, const std::vector<bool>& hidden, float gap) {
    row_room::RowWidth row(gap, gap + kMoreButtonWidth);
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        if (hidden[i]) row.hide();
        else row.show(width_of(widths, i));
    }
    return row.total();
}

AnyElement OverflowRow::build(Window& window, App&) {
    const std::shared_ptr<Measure> measure = window.element_state<Measure>(id_, [] { return Measure{}; });
    // Must come before the gauges are made, as each of them writes to its item's index in this
    // list.
    measure->widths.resize(items_.size());
    const Fitting fitting = fit(*measure, items_, panel_ != nullptr, start_aligned_, gap_);
    const bool any_hidden = std::find(fitting.hidden.begin(), fitting.hidden.end(), true) != fitting.hidden.end();
    const std::string name = id_.text();

    Div row = div().flex_1().relative().h_full().flex().items_center();
    if (start_aligned_) row.justify_start();
    else row.justify_end();
    // Keeps at least the width of the "more" button while something is hidden, so the hidden items
    // stay within reach.
    if (!right_edge_) row.min_w(any_hidden ? kMoreButtonWidth : 0);
    const float reserved = reserved_;
    // This pointer leads to the room field but shares ownership of the whole measurement state, so
    // the field stays valid as long as the gauge holds it.
    row.child(row_room::room_gauge(std::shared_ptr<std::optional<float>>(measure, &measure->room),
                                   [right_edge = right_edge_, reserved](Bounds b) {
                                       // With a right edge at 500, a left edge at 120 and 30
                                       // reserved, the room is 350. Without a right edge, the
                                       // row's own width is used.
                                       return (right_edge ? *right_edge - b.left() : b.size.width) - reserved;
                                   }));

    Div group = div().id(name + "-group").flex().items_center().gap(gap_);
    if (occlude_) group.occlude();
    std::vector<menu::MenuItem> entries;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The element and the menu item are moved out below, so a row can be built only once.
        OverflowItem& item = items_[i];
        const bool hidden = fitting.hidden[i];
        // The item keeps its natural width inside the holder, which may be squeezed and clip it.
        Div holder = div().flex().child(
            div().relative().flex_shrink_0().child(std::move(item.element)).child(item_gauge(measure, i)));
        if (hidden) {
            // Still laid out, so it is still measured, but it takes no room and is not drawn.
            row.child(holder.absolute().top(0).left(0).invisible());
            // A panel redraws the hidden items itself, so entries are gathered only for the menu
            // form.
            if (!panel_ && !item.menu_item.is_separator()) entries.push_back(std::move(item.menu_item));
            continue;
        }
        // When hiding is not enough, the remaining items may shrink and are clipped; otherwise
        // they hold their natural width.
        if (fitting.persistent) holder.min_w(0).overflow_hidden();
        else holder.flex_shrink_0();
        group.child(std::move(holder));
    }
    if (any_hidden) {
        const ElementId popover_id(name + "-more");
        menu::Trigger more([button_id = name + "-more-button"](bool selected) -> AnyElement {
            return widgets::IconButton(button_id, "icons/ellipsis.svg")
                .tip(tooltip::Tip(std::string(widget_strings().more)))
                .selected(selected);
        });
        gui_kit::Popover popover(popover_id);
        // The popover's own look is turned off because both kinds of content bring their own
        // panel.
        popover.appearance(false).trigger(menu::trigger_builder(std::move(more)));
        if (panel_) popover.content(panel_content(panel_, fitting.hidden));
        else popover.content(more_menu::menu_content(popover_id, std::move(entries)));
        group.child(div().flex_shrink_0().child(std::move(popover)));
    }
    row.child(std::move(group));
    // The filler shares the free space after the group and may shrink to nothing.
    if (filler_) row.child(div().flex_1().min_w(0).flex().items_center().child(std::move(filler_)));
    return row;
}

}  // namespace ui::components::overflow
