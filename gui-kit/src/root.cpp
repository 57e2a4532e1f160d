/*
 * Wraps a window's view and draws layers over it: one sheet, a stack of dialogs and a list of
 * notifications. Helpers such as open_dialog look up the window's Root in a global map by window
 * id and update it, or do nothing if there is none. Opening a sheet or dialog pushes the current
 * focus onto restore_ and moves focus to layer_focus_; closing pops that entry and gives focus
 * back, so the two have to stay paired. Changes notify, and render then rebuilds the layers from
 * the stored data.
 */
#include "gui-kit/root.hpp"

#include <map>

#include "gui-kit/icon.hpp"
#include "gui-kit/text_input.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/anchored.hpp"
#include "gui/element/div.hpp"

namespace gui_kit {

using namespace gui;

namespace {

// The entries are weak, so the map does not keep a Root alive; one that is gone looks to Root::of
// like one that was never registered.
struct Roots {
    std::map<std::uint64_t, WeakEntity<Root>> by_window;
};

// Returns the name of a theme color, which the caller still has to look up. Info leaves the switch
// and shares the fallback at the end.
std::string_view kind_color(Notification::Kind k) {
    switch (k) {
        case Notification::Kind::Success: return "success.foreground";
        case Notification::Kind::Warning: return "warning.foreground";
        case Notification::Kind::Error: return "danger.background";
        case Notification::Kind::Info: break;
    }
    return "info.foreground";
}

std::vector<BoxShadow> panel_shadow() { return {BoxShadow{hsla(0, 0, 0, 0.18f), {0, 12}, 32, 0}}; }

// The close cross of a dialog, sheet or notification.
Div close_button(ElementId id, App& app, Listener<ClickEvent> f) {
    return div()
        .id(std::move(id))
        .size(24)
        .rounded(4)
        .flex()
        .items_center()
        .justify_center()
        .cursor_pointer()
        .role("button")
        .label("Close")
        .text_color(color(app, "muted.foreground"))
        .hover(refine().bg(color(app, "accent.background")))
        .on_click(std::move(f))
        .child(gui_kit::icon("icons/x.svg", 14));
}

// Callers capture their arguments by reference and move out of them inside f, so f has to run
// before this returns. Without a Root, f is not called and the request is dropped.
template <class F>
void with_root(Window& window, App& app, F&& f) {
    if (auto root = Root::of(window)) app.update(*root, [&](Root& r, Context<Root>& cx) { f(r, cx); });
}

}  // namespace

Root::Root(AnyView view, Window& window, Context<Root>& cx)
    : view_(std::move(view)), layer_focus_(cx.app().focus_handle()) {
    // A later Root for the same window takes over the entry.
    cx.app().default_global<Roots>().by_window[window.handle().id] = cx.weak_entity();
}

std::optional<Entity<Root>> Root::of(Window& window) {
    // try_global does not create the map, so asking before the first Root exists simply yields
    // nullopt.
    Roots* roots = window.app().try_global<Roots>();
    if (!roots) return std::nullopt;
    auto it = roots->by_window.find(window.handle().id);
    if (it == roots->by_window.end()) return std::nullopt;
    return it->second.upgrade();
}

void Root::take_focus(Window& window) {
    const auto f = window.focused();
    // An empty entry is pushed even when nothing is focused, to keep one entry per open layer. A
    // dialog opened from a field in a sheet leaves the view's old focus at the bottom and the
    // field on top, so closing the dialog returns to the field and closing the sheet returns to
    // the view.
    restore_.push_back(f ? std::optional<WeakFocusHandle>(f->downgrade()) : std::nullopt);
    window.focus(layer_focus_);
}

bool Root::keep_tab_inside(const KeyDownEvent& e, Window& window, Context<Root>& cx) {
    const Modifiers& m = e.keystroke.modifiers;
    // Tab with control, alt or the platform key is left for other bindings. Shift is allowed
    // through because it is passed on below as the direction.
    if (e.keystroke.key != "tab" || m.control || m.alt || m.platform) return false;
    cx.app().stop_propagation();
    window.focus_next_within(layer_focus_.id(), m.shift);
    // True tells the key listeners that the event is used up and needs no further checks.
    return true;
}

void Root::give_focus_back(Window& window) {
    if (restore_.empty()) return;
    // Copied rather than referenced, since pop_back destroys the element.
    const auto back = restore_.back();
    restore_.pop_back();
    if (auto h = back ? back->upgrade() : std::nullopt) window.focus(*h);
    else window.blur();
}

void Root::open_dialog(Dialog dialog, Window& window, Context<Root>& cx) {
    // The last dialog is the top one: close_dialog takes it, and render gives it the keyboard.
    dialogs_.push_back(std::move(dialog));
    take_focus(window);
    cx.notify();
}

void Root::close_dialog(Window& window, Context<Root>& cx) {
    if (dialogs_.empty()) return;
    // Taken off the stack before on_close runs, so the callback may open or close dialogs itself.
    // Focus is also given back first; otherwise a dialog opened by the callback would save the
    // closing dialog's focus as the place to return to.
    Dialog d = std::move(dialogs_.back());
    dialogs_.pop_back();
    give_focus_back(window);
    if (d.on_close) d.on_close(window, cx.app());
    cx.notify();
}

void Root::open_sheet(Sheet sheet, Window& window, Context<Root>& cx) {
    // Replacing an open sheet keeps the focus saved for the first one, since a second entry would
    // have no matching close. The replaced sheet's on_close does not run.
    if (!sheet_) take_focus(window);
    sheet_ = std::move(sheet);
    cx.notify();
}

void Root::close_sheet(Window& window, Context<Root>& cx) {
    if (!sheet_) return;
    Sheet s = std::move(*sheet_);
    // Moving out of an optional leaves it engaged, so without this reset the sheet would still
    // count as open. As with dialogs, the callback comes last so that it can open a new sheet.
    sheet_.reset();
    give_focus_back(window);
    if (s.on_close) s.on_close(window, cx.app());
    cx.notify();
}

std::uint64_t Root::push_notification(Notification n, Window&, Context<Root>& cx) {
    // A fresh id ties the timer and the close button to this one notification, whatever its
    // position in the list.
    n.id = ++next_notification_;
    const std::uint64_t id = n.id;
    if (n.autohide) {
        // The task is detached because nobody keeps it. If the notification was closed by hand
        // before the time is up, the timer finds no matching id and removes nothing.
        cx.app()
            .timer(kNotificationTime)
            .then(
                [weak = cx.weak_entity(), id](App& app) {
                    if (auto me = weak.upgrade())
                        app.update(*me, [&](Root& r, Context<Root>& c) { r.dismiss_notification(id, c); });
                },
                cx.app())
            .detach();
    }
    notifications_.push_back(std::move(n));
    cx.notify();
    return id;
}

void Root::dismiss_notification(std::uint64_t id, Context<Root>& cx) {
    std::erase_if(notifications_, [id](const Notification& n) { return n.id == id; });
    cx.notify();
}

AnyElement Root::render(Window& window, Context<Root>& cx) {
    App& app = cx.app();
    Div root = div()
                   .size_full()
                   .relative()
                   .bg(color(app, "background"))
                   .text_color(color(app, "foreground"))
                   .child(AnyElement(view_));
    const auto listener = [&](auto f) { return cx.listener<ClickEvent>(std::move(f)); };
    if (sheet_) {
        const Sheet& s = *sheet_;
        Div panel = div()
                        .id("sheet")
                        .absolute()
                        .flex_col()
                        .gap(12)
                        .p(20)
                        .occlude()
                        .track_focus(layer_focus_)
                        .bg(color(app, "popover.background"))
                        .border_color(color(app, "border"))
                        .shadow(panel_shadow());
        // The panel is pinned to three edges, and size sets the remaining extent: the width for
        // Right and Left, the height for Top and Bottom. The border goes on the side facing the
        // view.
        switch (s.placement) {
            case Placement::Right: panel.right(0).top(0).bottom(0).w(s.size).border_l(1); break;
            case Placement::Left: panel.left(0).top(0).bottom(0).w(s.size).border_r(1); break;
            case Placement::Top: panel.left(0).right(0).top(0).h(s.size).border_b(1); break;
            case Placement::Bottom: panel.left(0).right(0).bottom(0).h(s.size).border_t(1); break;
        }
        panel.on_key_down(cx.listener<KeyDownEvent>([](Root& r, const KeyDownEvent& e, Window& w, Context<Root>& c) {
            if (r.keep_tab_inside(e, w, c)) return;
            if (e.keystroke.key != "escape") return;
            // Keeps one Escape from reaching further listeners and closing something else too.
            c.app().stop_propagation();
            r.close_sheet(w, c);
        }));
        panel.child(
            div().flex_row().items_center().justify_between().text_size(15).font_weight(600).child(s.title).child(
                close_button("sheet-close", app, listener([](Root& r, const ClickEvent&, Window& w, Context<Root>& c) {
                                 r.close_sheet(w, c);
                             }))));
        if (s.content) panel.child(s.content(window, app));
        // A left press on the dimmed area closes the sheet. The panel is a child of that area, and
        // its occlude keeps presses inside it from counting as presses on the overlay.
        root.child(deferred(div()
                                .size_full()
                                .bg(color(app, "overlay"))
                                .occlude()
                                .on_mouse_down(MouseButton::Left, cx.listener<MouseDownEvent>(
                                                                      [](Root& r, const MouseDownEvent&, Window& w,
                                                                         Context<Root>& c) { r.close_sheet(w, c); }))
                                .child(std::move(panel)),
                            100));
    }
    for (std::size_t i = 0; i < dialogs_.size(); ++i) {
        const Dialog& d = dialogs_[i];
        // Later dialogs lie above earlier ones, so the last index is the one in front.
        const bool top = i + 1 == dialogs_.size();
        Div panel = div()
                        .id(ElementId("dialog", static_cast<std::int64_t>(i)))
                        .w(d.width)
                        .max_w(relative(0.9f))
                        .flex_col()
                        .gap(12)
                        .p(20)
                        .rounded(10)
                        .border(1)
                        .border_color(color(app, "border"))
                        .occlude()
                        .bg(color(app, "popover.background"))
                        .shadow(panel_shadow());
        // Lower dialogs stay visible but get neither the focus handle nor the key listener, so
        // Escape closes one dialog at a time, from the top down.
        if (top) {
            panel.track_focus(layer_focus_)
                .on_key_down(cx.listener<KeyDownEvent>([](Root& r, const KeyDownEvent& e, Window& w, Context<Root>& c) {
                    if (r.keep_tab_inside(e, w, c)) return;
                    if (e.keystroke.key != "escape") return;
                    c.app().stop_propagation();
                    r.close_dialog(w, c);
                }));
        }
        // The close button belongs to the title row. A dialog without a title has to be closed by
        // Escape, by a press on the overlay if allowed, or by its own content.
        if (!d.title.empty()) {
            panel.child(
                div().flex_row().items_center().justify_between().text_size(15).font_weight(600).child(d.title).child(
                    close_button("dialog-close", app,
                                 listener([](Root& r, const ClickEvent&, Window& w, Context<Root>& c) {
                                     r.close_dialog(w, c);
                                 }))));
        }
        if (d.content) panel.child(d.content(window, app));
        if (d.footer) panel.child(div().flex_row().justify_end().gap(8).child(d.footer(window, app)));
        // Each dialog brings its own occluding overlay, which covers the dialogs beneath. Their
        // close buttons are therefore out of reach, which matters because close_dialog removes the
        // top dialog whichever button called it.
        Div overlay = div().size_full().bg(color(app, "overlay")).occlude().flex_col().items_center();
        if (d.top) overlay.pt(*d.top);
        else overlay.pt(relative(0.15f));
        // Without overlay_closable the overlay still blocks the view, but pressing it does
        // nothing.
        if (top && d.overlay_closable) {
            overlay.on_mouse_down(MouseButton::Left,
                                  cx.listener<MouseDownEvent>([](Root& r, const MouseDownEvent&, Window& w,
                                                                 Context<Root>& c) { r.close_dialog(w, c); }));
        }
        // Dialogs 0, 1 and 2 get priorities 110, 111 and 112, above the sheet's 100. They stay
        // below the notifications' 200 as long as i is under 90.
        root.child(deferred(overlay.child(std::move(panel)), 110 + static_cast<int>(i)));
    }
    if (!notifications_.empty()) {
        // The stack fills the window but, unlike the cards in it, does not occlude, so the empty
        // space around them leaves the view usable.
        Div stack = div().size_full().flex_col().items_end().p(16).gap(8);
        for (const Notification& n : notifications_) {
            // Copied because the close listener outlives this loop. Using it in the element ids as
            // well keeps a card's identity when an earlier one is removed.
            const std::uint64_t id = n.id;
            stack.child(div()
                            .id(ElementId("notification", static_cast<std::int64_t>(id)))
                            .w(320)
                            .flex_row()
                            .gap(10)
                            .p(12)
                            .rounded(8)
                            .border(1)
                            .border_color(color(app, "border"))
                            .bg(color(app, "popover.background"))
                            .shadow(panel_shadow())
                            .occlude()
                            .text_size(13)
                            .line_height(18)
                            .child(div().w(3).rounded(2).flex_shrink_0().bg(color(app, kind_color(n.kind))))
                            .child(div()
                                       .flex_1()
                                       .min_w(0)
                                       .flex_col()
                                       .gap(2)
                                       .child(div().font_weight(600).child(n.title))
                                       .when(!n.message.empty(),
                                             [&](Div& d) {
                                                 // An empty message adds no child, as even a blank
                                                 // one would take up the gap of 2 under the title.
                                                 d.child(
                                                     div().text_color(color(app, "muted.foreground")).child(n.message));
                                             }))
                            .child(close_button(ElementId("notification-close", static_cast<std::int64_t>(id)), app,
                                                listener([id](Root& r, const ClickEvent&, Window&, Context<Root>& c) {
                                                    r.dismiss_notification(id, c);
                                                }))));
        }
        root.child(deferred(std::move(stack), 200));
    }
    return root;
}

// Creating the Root also registers it for the window, so this has to happen before the helpers
// below have any effect there.
AnyView kit_root(AnyView view, Window& window, App& app) {
    return AnyView(app.new_entity<Root>([&](Context<Root>& cx) { return Root(std::move(view), window, cx); }));
}

void open_dialog(Window& window, App& app, Dialog dialog) {
    with_root(window, app, [&](Root& r, Context<Root>& cx) { r.open_dialog(std::move(dialog), window, cx); });
}
void close_dialog(Window& window, App& app) {
    with_root(window, app, [&](Root& r, Context<Root>& cx) { r.close_dialog(window, cx); });
}
void open_sheet(Window& window, App& app, Sheet sheet) {
    with_root(window, app, [&](Root& r, Context<Root>& cx) { r.open_sheet(std::move(sheet), window, cx); });
}
void close_sheet(Window& window, App& app) {
    with_root(window, app, [&](Root& r, Context<Root>& cx) { r.close_sheet(window, cx); });
}
// The id is discarded here; a caller that wants to dismiss the notification itself needs
// Root::push_notification.
void push_notification(Window& window, App& app, Notification n) {
    with_root(window, app, [&](Root& r, Context<Root>& cx) { r.push_notification(std::move(n), window, cx); });
}

bool has_open_dialog(Window& window, App& app) {
    const std::optional<Entity<Root>> root = Root::of(window);
    // Counts dialogs only: an open sheet gives false, and so does a window without a Root.
    return root && app.read(*root).dialogs() > 0;
}

// Sets up what the whole application shares. Windows that show layers still need their own
// kit_root.
void init(App& app) {
    Theme::global(app);
    app.bind_keys(input_bindings());
}

}  // namespace gui_kit
