/*
 * Holds a menu's rows, draws them and runs the chosen one. A builder callback fills a PopupMenu
 * value through chained calls, and build stores the result as an entity. Keys, hovering and clicks
 * then move selected_, open a nested menu or go through confirm. A completed choice emits
 * DismissEvent for the owner to act on, and a parent repeats the event of its nested menu, so one
 * choice closes the whole chain. A menu holds at most one open submenu, with its row in
 * submenu_index_.
 */
#include "gui-kit/popup_menu.hpp"

#include <algorithm>

#include "gui-kit/icon.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"

namespace gui_kit {

using namespace gui;

namespace {

constexpr float kRowHeight = 28;
constexpr float kSeparatorLine = 1;
constexpr float kSeparatorHeight = 9;  // the line in the middle

}  // namespace

// The focus handle is set before fill runs, and what fill returns becomes the entity's state. A
// builder therefore has to return the menu it was given, because render dereferences focus_.
Entity<PopupMenu> PopupMenu::build(Window& window, App& app, const Builder& fill) {
    return app.new_entity<PopupMenu>([&](Context<PopupMenu>& cx) {
        PopupMenu menu;
        menu.focus_ = cx.app().focus_handle();
        return fill(std::move(menu), window, app);
    });
}

// The action is cloned, so the caller may pass a temporary. Its key binding, if the window knows
// one, is shown at the end of the row.
PopupMenu&& PopupMenu::item(std::string label, const Action& action, bool checked, bool disabled) {
    PopupMenuItem i;
    i.kind = PopupMenuItem::Kind::Item;
    i.label = std::move(label);
    i.action = action.clone();
    i.checked = checked;
    i.disabled = disabled;
    return push(std::move(i));
}

PopupMenu&& PopupMenu::entry(std::string label, std::function<void(Window&, App&)> handler, bool disabled) {
    PopupMenuItem i;
    i.kind = PopupMenuItem::Kind::Item;
    i.label = std::move(label);
    i.handler = std::move(handler);
    i.disabled = disabled;
    return push(std::move(i));
}

// Relies on Separator being the default kind of PopupMenuItem.
PopupMenu&& PopupMenu::separator() { return push(PopupMenuItem{}); }

PopupMenu&& PopupMenu::submenu(std::string label, Builder fill) {
    PopupMenuItem i;
    i.kind = PopupMenuItem::Kind::Submenu;
    i.label = std::move(label);
    // Keeps the builder rather than a finished menu, so the nested rows are made anew when the
    // submenu opens and reflect the state at that moment.
    i.submenu = [fill = std::move(fill)](Window& w, App& a) { return PopupMenu::build(w, a, fill); };
    return push(std::move(i));
}

// Returns an rvalue reference to this same object, so calls can be chained on a moved menu and the
// end result passed straight back by value.
PopupMenu&& PopupMenu::push(PopupMenuItem item) {
    items_.push_back(std::move(item));
    return std::move(*this);
}

// Sets where confirm sends actions. The handle is weak, and if its target is gone the action is
// dispatched to the window in the usual way.
PopupMenu&& PopupMenu::action_context(const FocusHandle& focus) {
    action_context_ = focus.downgrade();
    return std::move(*this);
}

PopupMenu&& PopupMenu::min_w(float width) {
    min_width_ = width;
    return std::move(*this);
}

PopupMenu&& PopupMenu::max_h(float height) {
    // At least one row stays visible: a height of 10 becomes 28.
    max_height_ = std::max(height, kRowHeight);
    return std::move(*this);
}

// Counts rows only, without any padding around the menu. Three items and a separator give 3 * 28 +
// 9 = 93, so a limit of 90 makes render turn on scrolling.
float PopupMenu::natural_height() const {
    float height = 0;
    for (const PopupMenuItem& i : items_)
        height += i.kind == PopupMenuItem::Kind::Separator ? kSeparatorHeight : kRowHeight;
    return height;
}

void PopupMenu::move_selection(int step) {
    const auto n = static_cast<long>(items_.size());
    // Without a selection the search starts one step outside the list, so Down lands on the first
    // row and Up on the last.
    long at = selected_ ? static_cast<long>(*selected_) : (step > 0 ? -1 : n);
    // Bounded by n, so a menu with nothing selectable keeps its selection as it was, and an empty
    // one never reaches the division by n.
    for (long tries = 0; tries < n; ++tries) {
        // Adding n undoes the negative remainder: with n = 5, going up from 0 gives (-1 % 5 + 5) %
        // 5 = 4.
        at = ((at + step) % n + n) % n;
        const PopupMenuItem& i = items_[static_cast<std::size_t>(at)];
        if (i.kind != PopupMenuItem::Kind::Separator && !i.disabled) {
            selected_ = static_cast<std::size_t>(at);
            return;
        }
    }
}

void PopupMenu::open_submenu(std::size_t index, Window& window, Context<PopupMenu>& cx) {
    // Hovering the same row again keeps the open submenu and its selection instead of rebuilding
    // it. Callers must have checked that the row is of kind Submenu.
    if (submenu_index_ == index) return;
    submenu_index_ = index;
    submenu_ = items_[index].submenu(window, cx.app());
    // Choosing in the submenu closes this menu too.
    submenu_dismiss_ =
        cx.app().subscribe<DismissEvent>(*submenu_, [weak = cx.weak_entity()](const DismissEvent&, App& app) {
            // The parent holds this subscription, so a strong handle here would let it keep itself
            // alive.
            if (auto me = weak.upgrade())
                app.update(*me, [](PopupMenu&, Context<PopupMenu>& c) { c.emit(DismissEvent{}); });
        });
    cx.notify();
}

void PopupMenu::confirm(std::size_t index, Window& window, Context<PopupMenu>& cx) {
    if (index >= items_.size()) return;
    const PopupMenuItem& i = items_[index];
    if (i.kind == PopupMenuItem::Kind::Submenu) return open_submenu(index, window, cx);
    if (i.kind != PopupMenuItem::Kind::Item || i.disabled) return;
    // An action takes precedence over a handler. A row with neither just closes the menu.
    if (i.action) {
        const auto target = action_context_ ? action_context_->upgrade() : std::nullopt;
        if (target) window.dispatch_action_to(target->id(), *i.action);
        else window.dispatch_action(*i.action);
    } else if (i.handler) {
        i.handler(window, cx.app());
    }
    // Comes after the action or handler, which thus start before the listeners close the menu.
    // Submenu and disabled rows have returned earlier and leave it open.
    cx.emit(DismissEvent{});
}

AnyElement PopupMenu::render(Window& window, Context<PopupMenu>& cx) {
    App& app = cx.app();
    const Hsla accent = color(app, "accent.background");
    Div list =
        div()
            .id("popup-menu")
            .track_focus(*focus_)
            .key_context("PopupMenu")
            .flex_col()
            .min_w(min_width_)
            .text_size(13)
            .line_height(18)
            .text_color(color(app, "popover.foreground"))
            .on_key_down(
                cx.listener<KeyDownEvent>([](PopupMenu& m, const KeyDownEvent& e, Window& w, Context<PopupMenu>& c) {
                    // Handled keys are stopped and cause a redraw; the rest return early and
                    // travel on to outer listeners. Left counts as handled only while a submenu is
                    // open.
                    const std::string& k = e.keystroke.key;
                    if (k == "down" || k == "up") m.move_selection(k == "down" ? 1 : -1);
                    else if (k == "enter" && m.selected_) m.confirm(*m.selected_, w, c);
                    else if (k == "right" && m.selected_ && m.items_[*m.selected_].kind == PopupMenuItem::Kind::Submenu)
                        m.open_submenu(*m.selected_, w, c);
                    else if (k == "left" && m.submenu_) {
                        m.submenu_.reset();
                        m.submenu_index_.reset();
                    } else if (k == "escape") c.emit(DismissEvent{});
                    else return;
                    c.app().stop_propagation();
                    c.notify();
                }));
    // Scrolling clips, and would clip the submenus too: only a menu taller than the limit scrolls.
    if (max_height_ && natural_height() > *max_height_) list.max_h(*max_height_).overflow_y_scroll();
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const PopupMenuItem& i = items_[index];
        if (i.kind == PopupMenuItem::Kind::Separator) {
            // The line of 1 gets a margin of (9 - 1) / 2 = 4 on both sides, which adds up to the 9
            // that natural_height counts.
            list.child(div()
                           .h(kSeparatorLine)
                           .my((kSeparatorHeight - kSeparatorLine) / 2)
                           .flex_shrink_0()
                           .bg(color(app, "border")));
            continue;
        }
        // The fixed height and the ban on shrinking keep the row in step with natural_height.
        // Relative positioning lets the submenu below be placed against it.
        Div row = div()
                      .id(ElementId("menu-item", static_cast<std::int64_t>(index)))
                      .relative()
                      .flex_row()
                      .items_center()
                      .gap(8)
                      .h(kRowHeight)
                      .px(8)
                      .rounded(4)
                      .flex_shrink_0()
                      .whitespace_nowrap()
                      .role("menuitem")
                      .label(i.label);
        // The check mark replaces the row's own icon. The 16 wide slot stays even when empty, so
        // labels line up.
        const std::string lead = i.checked ? "icons/check.svg" : i.icon.value_or("");
        row.child(div().size(16).flex_shrink_0().child(lead.empty() ? AnyElement(std::string())
                                                                    : AnyElement(gui_kit::icon(lead))));
        row.child(div().flex_1().child(i.label));
        if (i.action) {
            if (const KeyBinding* b = window.binding_for(*i.action)) {
                row.child(div().text_color(color(app, "muted.foreground")).text_size(12).child(b->keystroke.display()));
            }
        }
        if (i.kind == PopupMenuItem::Kind::Submenu) row.child(gui_kit::icon("icons/chevron-right.svg", 14));
        // Disabled rows get no hover or click listener, so the pointer can neither select nor
        // confirm them.
        if (i.disabled) {
            row.opacity(0.5f);
        } else {
            if (selected_ == index || submenu_index_ == index) row.bg(accent);
            row.hover(refine().bg(accent))
                .cursor_pointer()
                .on_hover(cx.listener<bool>([index](PopupMenu& m, const bool& on, Window& w, Context<PopupMenu>& c) {
                    // Leaving a row is ignored, so its submenu stays open while the pointer
                    // travels over to it.
                    if (!on) return;
                    // Pointer and keys share one selection, so an arrow key continues from the
                    // hovered row.
                    m.selected_ = index;
                    if (m.items_[index].kind == PopupMenuItem::Kind::Submenu) m.open_submenu(index, w, c);
                    else if (m.submenu_) {
                        m.submenu_.reset();
                        m.submenu_index_.reset();
                    }
                    c.notify();
                }))
                .on_click(cx.listener<ClickEvent>([index](PopupMenu& m, const ClickEvent&, Window& w,
                                                          Context<PopupMenu>& c) { m.confirm(index, w, c); }));
        }
        // The submenu starts at the row's right edge. The offset of -5 cancels its border of 1 and
        // padding of 4, so its first row is level with this one.
        if (submenu_ && submenu_index_ == index) {
            row.child(div()
                          .absolute()
                          .left(relative(1))
                          .top(-5)
                          .pl(8)
                          .child(div()
                                     .p(4)
                                     .rounded(8)
                                     .border(1)
                                     .border_color(color(app, "border"))
                                     .bg(color(app, "popover.background"))
                                     .occlude()
                                     .shadow({BoxShadow{hsla(0, 0, 0, 0.1f), {0, 4}, 12, 0}})
                                     .child(AnyElement(*submenu_))));
        }
        list.child(std::move(row));
    }
    return list;
}

}  // namespace gui_kit
