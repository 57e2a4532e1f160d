/*
 * Draws a trigger that opens floating content next to itself, with the open flag, focus and
 * trigger bounds kept in a keyed entity that lasts from one build to the next. A build copies the
 * owner's settings into that entity, draws the trigger and adds the floating panel only while
 * open. A canvas laid over the trigger records its bounds, from which a later build places the
 * panel. Toggling, Escape and a press outside all end in set_open, which saves or restores focus
 * and reports the change.
 */
#include "gui-kit/popover.hpp"

#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"

namespace gui_kit {

using namespace gui;

namespace {

constexpr float kGap = 4;

// The content's anchor point on the trigger, and the point of the content placed there.
void anchor_points(Anchor a, const Bounds& t, Point& at, float& fx, float& fy) {
    // fx and fy are fractions of the content's own size, 0 for its left or top edge and 1 for its
    // right or bottom. With a trigger from x 100 to 180 and y 20 to 50, TopRight gives at = (180,
    // 54), fx = 1, fy = 0: the content hangs below with right edges aligned.
    switch (a) {
        case Anchor::TopLeft: at = {t.left(), t.bottom() + kGap}, fx = 0, fy = 0; break;
        case Anchor::TopCenter: at = {t.center().x, t.bottom() + kGap}, fx = 0.5f, fy = 0; break;
        case Anchor::TopRight: at = {t.right(), t.bottom() + kGap}, fx = 1, fy = 0; break;
        // The Bottom cases name the content's edge, not the side of the trigger: a trigger top of
        // 200 gives y = 196 with fy = 1, so the content ends there and extends upward.
        case Anchor::BottomLeft: at = {t.left(), t.top() - kGap}, fx = 0, fy = 1; break;
        case Anchor::BottomCenter: at = {t.center().x, t.top() - kGap}, fx = 0.5f, fy = 1; break;
        case Anchor::BottomRight: at = {t.right(), t.top() - kGap}, fx = 1, fy = 1; break;
        case Anchor::LeftCenter: at = {t.left() - kGap, t.center().y}, fx = 1, fy = 0.5f; break;
        case Anchor::RightCenter: at = {t.right() + kGap, t.center().y}, fx = 0, fy = 0.5f; break;
    }
}

}  // namespace

void PopoverState::set_open(bool on, Window& window, App& app) {
    // A repeated call must stop here: a second open would overwrite restore with whatever is
    // focused by then, possibly the content itself.
    if (on == open) return;
    open = on;
    if (on) {
        // Opening just remembers the old focus. Moving focus into the content is left to the
        // content, as PopoverMenu::content does.
        const auto before = window.focused();
        restore = before ? std::optional<WeakFocusHandle>(before->downgrade()) : std::nullopt;
    } else if (focus && window.contains_focus(focus->id())) {
        // Reached only if focus is still inside the content, so a field the user has moved to
        // meanwhile keeps it. With nothing to go back to, the window is blurred.
        if (auto back = restore ? restore->upgrade() : std::nullopt) window.focus(*back);
        else window.blur();
    }
    // Called after open and the focus are settled, so the callback sees the finished change.
    if (on_open_change) on_open_change(on, window, app);
    window.refresh();
}

Entity<PopoverState> Popover::state(Window& window, const ElementId& id) {
    return window.use_keyed_state<PopoverState>(id, [](Window&, Context<PopoverState>& cx) {
        PopoverState s;
        s.focus = cx.app().focus_handle();
        return s;
    });
}

void Popover::dismiss(const Entity<PopoverState>& state, Window& window, App& app) {
    app.update(state, [&](PopoverState& s, Context<PopoverState>& cx) {
        s.set_open(false, window, app);
        cx.notify();
    });
}

AnyElement Popover::build(Window& window, App& app) {
    const Entity<PopoverState> st = state(window, id_);
    PopoverState& s = st.value();
    // Writes the field directly instead of calling set_open, so a change made by the owner neither
    // fires the callback nor touches focus. A toggle does change open, but the next build puts the
    // owner's value back unless the callback updated it.
    if (controlled_) s.open = *controlled_;
    s.on_open_change = on_open_change_;
    const bool open = s.open;
    // The handlers below hold the state weakly and do nothing once it is gone.
    const WeakEntity<PopoverState> weak = st;
    const auto toggle = [weak](Window& w, App& a) {
        if (auto e = weak.upgrade()) {
            a.update(*e, [&](PopoverState& p, Context<PopoverState>& cx) {
                p.set_open(!p.open, w, a);
                cx.notify();
            });
        }
    };
    Div holder = div()
                     .id(id_)
                     .relative()
                     .flex_shrink_0()
                     .child(trigger_ ? trigger_(open) : AnyElement(std::string()))
                     .child(canvas([weak](Bounds b, Window&, App&) {
                                // Runs after build has already computed the panel's position, so
                                // the panel is placed from the bounds of an earlier frame.
                                if (auto e = weak.upgrade()) e->value().trigger = b;
                            })
                                .absolute()
                                .left(0)
                                .top(0)
                                .size_full());
    // The left button toggles on a complete click, other buttons as soon as they are pressed.
    if (button_ == MouseButton::Left) {
        holder.on_click([toggle](const ClickEvent&, Window& w, App& a) { toggle(w, a); });
    } else {
        holder.on_mouse_down(button_, [toggle](const MouseDownEvent&, Window& w, App& a) { toggle(w, a); });
    }
    // content_ is not called while closed, so its elements cost nothing until needed.
    if (!open || !content_) return holder;

    Point at;
    float fx = 0, fy = 0;
    anchor_points(anchor_, s.trigger, at, fx, fy);
    // The hitboxes of the content (submenus may stick out of its bounds) lie in a range.
    auto range = std::make_shared<std::pair<HitboxId, HitboxId>>();
    Div panel =
        div()
            .id("popover-content")
            .occlude()
            .track_focus(*s.focus)
            .child(
                canvas([range](Bounds, Window& w, App&) { range->first = w.next_hitbox_id() - 1; }).absolute().size(0))
            .on_key_down([weak](const KeyDownEvent& e, Window& w, App& a) {
                if (e.keystroke.key != "escape") return;
                // Stopped so that one Escape does not also close an enclosing layer.
                a.stop_propagation();
                if (auto st2 = weak.upgrade()) Popover::dismiss(*st2, w, a);
            })
            .child(content_(window, app))
            .child(canvas([range](Bounds, Window& w, App&) { range->second = w.next_hitbox_id(); },
                          [weak, range](Bounds, Window& w, App&) {
                              // A press outside the content and the trigger dismisses.
                              w.on_mouse_event<MouseDownEvent>(
                                  [weak, range](const MouseDownEvent& e, DispatchPhase p, Window& win, App& a) {
                                      auto st2 = weak.upgrade();
                                      // The capture phase comes before the pressed element's own
                                      // handlers, so the popover closes even if one of them stops
                                      // propagation.
                                      if (p != DispatchPhase::Capture || !st2) return;
                                      // The two empty canvases before and after the content note
                                      // the hitbox counter: next ids of 41 and 47 store 40 and 47.
                                      // Presses on the trigger are left to its own toggle, since
                                      // dismissing here first would make that toggle open the
                                      // popover again.
                                      if (win.hovers_range(range->first, range->second) ||
                                          st2->value().trigger.contains(e.position))
                                          return;
                                      Popover::dismiss(*st2, win, a);
                                  });
                          })
                       .absolute()
                       .left(0)
                       .top(0)
                       .size(0));
    if (panel_) {
        panel.p(4)
            .rounded(8)
            .border(1)
            .border_color(color(app, "border"))
            .bg(color(app, "popover.background"))
            .text_color(color(app, "popover.foreground"))
            .shadow({BoxShadow{hsla(0, 0, 0, 0.1f), {0, 4}, 12, 0}});
    }
    // Deferred drawing puts the panel above siblings that come later in the tree.
    holder.child(deferred(anchored().position(at).anchor_at(fx, fy).margin(8).child(std::move(panel)), 1));
    return holder;
}

}  // namespace gui_kit
