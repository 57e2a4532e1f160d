/*
 * Lays out, prepares and paints a box with children, and turns its listeners and styles into
 * window registrations. The setters collect wishes; request_layout adds the layout node, prepaint
 * settles visibility, hitbox and scroll position, and paint draws and registers the listeners, in
 * that order in a frame. What must outlast the frame, such as a pending press, the hover flag or
 * the tooltip's timer, lives in a state that the window keeps and the listeners share. The passes
 * push the same id, so that children find their own state under the same path.
 */
#include "gui/element/div.hpp"

#include <algorithm>

#include "gui/element/anchored.hpp"
#include "gui/window/window.hpp"

namespace gui {

namespace {

constexpr std::chrono::milliseconds kTooltipDelay{500};
constexpr Point kTooltipOffset{0, 18};

}  // namespace

// What a div keeps under its id from frame to frame.
struct Div::InteractiveState {
    std::optional<MouseDownEvent> pending;  // a press not yet released
    // The value last reported to the hover listener, which is called only when it changes.
    bool hovered = false;
    // Valid while the delay runs; an empty task lets a later move start a new one.
    Task<void> tooltip_timer;
    bool tooltip_held_back = false;  // pressed while hovered: no tooltip until the pointer leaves
    // Used when the div scrolls without a handle from outside.
    ScrollState scroll;
};

// Lists what depends on the pointer being over the div. Key listeners and group hover styles are
// missing because they do not ask for this div's own hitbox.
bool Interactivity::needs_hitbox() const {
    return focus || !mouse_down.empty() || !mouse_up.empty() || !mouse_move.empty() || !scroll_wheel.empty() ||
           !click.empty() || hover || drop || tooltip || hover_style || active_style || scroll_x || scroll_y;
}

// The setters return the div as an rvalue, so that calls chain on a temporary. Listeners for the
// mouse, clicks and keys add up, while single settings such as hover, drop and tooltip replace the
// earlier one.
Div&& Div::track_focus(const FocusHandle& handle) {
    in().focus = handle;
    return std::move(*this);
}
Div&& Div::key_context(std::string name) {
    in().key_context = std::move(name);
    return std::move(*this);
}
Div&& Div::on_mouse_down(MouseButton button, Listener<MouseDownEvent> f) {
    in().mouse_down.emplace_back(button, std::move(f));
    return std::move(*this);
}
Div&& Div::on_mouse_up(MouseButton button, Listener<MouseUpEvent> f) {
    in().mouse_up.emplace_back(button, std::move(f));
    return std::move(*this);
}
Div&& Div::on_mouse_move(Listener<MouseMoveEvent> f) {
    in().mouse_move.push_back(std::move(f));
    return std::move(*this);
}
Div&& Div::on_scroll_wheel(Listener<ScrollWheelEvent> f) {
    in().scroll_wheel.push_back(std::move(f));
    return std::move(*this);
}
Div&& Div::on_click(Listener<ClickEvent> f) {
    in().click.push_back(std::move(f));
    return std::move(*this);
}
Div&& Div::on_hover(std::function<void(bool, Window&, App&)> f) {
    in().hover = std::move(f);
    return std::move(*this);
}
Div&& Div::on_key_down(Listener<KeyDownEvent> f) {
    in().key_down.push_back({false, std::move(f)});
    return std::move(*this);
}
Div&& Div::capture_key_down(Listener<KeyDownEvent> f) {
    // True marks a listener for the capture phase; on_key_down passes false.
    in().key_down.push_back({true, std::move(f)});
    return std::move(*this);
}
Div&& Div::on_key_up(Listener<KeyUpEvent> f) {
    in().key_up.push_back({false, std::move(f)});
    return std::move(*this);
}
Div&& Div::on_drop_files(std::function<void(const std::vector<std::string>&, Window&, App&)> f) {
    in().drop = std::move(f);
    return std::move(*this);
}
Div&& Div::tooltip(std::function<AnyView(Window&, App&)> build) {
    in().tooltip = std::move(build);
    return std::move(*this);
}
Div&& Div::hover(StyleRefinement r) {
    in().hover_style = std::move(r);
    return std::move(*this);
}
Div&& Div::active(StyleRefinement r) {
    in().active_style = std::move(r);
    return std::move(*this);
}
Div&& Div::focus_visible(StyleRefinement r) {
    in().focus_visible_style = std::move(r);
    return std::move(*this);
}
Div&& Div::group(std::string name) {
    in().group = std::move(name);
    return std::move(*this);
}
Div&& Div::group_hover(std::string group, StyleRefinement r) {
    // Kept in order of the calls: where two hovered groups set the same property, the later one
    // wins.
    in().group_hover_styles.emplace_back(std::move(group), std::move(r));
    return std::move(*this);
}
Div&& Div::overflow_x_scroll() {
    // Both are needed: the flag lets prepaint keep an offset for this axis, the overflow tells
    // layout and clips the children.
    in().scroll_x = true;
    style_.layout.overflow_x = Overflow::Scroll;
    return std::move(*this);
}
Div&& Div::overflow_y_scroll() {
    in().scroll_y = true;
    style_.layout.overflow_y = Overflow::Scroll;
    return std::move(*this);
}
Div&& Div::track_scroll(ScrollHandle handle) {
    in().scroll_handle = std::move(handle);
    return std::move(*this);
}
Div&& Div::role(std::string r) {
    in().access.role = std::move(r);
    return std::move(*this);
}
Div&& Div::label(std::string l) {
    in().access.label = std::move(l);
    return std::move(*this);
}
Div&& Div::description(std::string t) {
    in().access.description = std::move(t);
    return std::move(*this);
}
Div&& Div::value_text(std::string t) {
    in().access.value = std::move(t);
    return std::move(*this);
}
Div&& Div::numeric_value(double v) {
    in().access.numeric_value = v;
    return std::move(*this);
}
Div&& Div::selected(bool on) {
    in().access.selected = on;
    return std::move(*this);
}
Div&& Div::expanded(bool on) {
    in().access.expanded = on;
    return std::move(*this);
}

// Zero for a div that does not scroll, and until prepaint has found the scroll state.
Point Div::scroll_offset() const { return scroll_ ? scroll_->offset : Point{}; }

LayoutId Div::request_layout(Window& window, App& app) {
    if (id_) window.push_id(*id_);
    // The children measure their text under this style, so it must be in force here as it is in
    // paint.
    window.push_text_style(style_.text);
    std::vector<LayoutId> kids;
    kids.reserve(children_.size());
    for (AnyElement& c : children_) kids.push_back(c.request_layout(window, app));
    window.pop_text_style();
    if (id_) window.pop_id();
    // Added after the children, whose ids it takes. The id is kept because prepaint reads the
    // node's content size by it.
    layout_id_ = window.layout().add_node(style_.layout, kids);
    return layout_id_;
}

namespace {
const Interactivity kNoInteractivity;
}  // namespace

void Div::prepaint(Bounds bounds, Window& window, App& app) {
    if (id_) window.push_id(*id_);
    const Interactivity& interactivity = interactivity_ ? *interactivity_ : kNoInteractivity;
    Visibility visibility = style_.visibility;
    for (const auto& [group, r] : interactivity.group_hover_styles) {
        // Decided here and not with the other group styles in paint, because a hidden div leaves
        // paint at once. A button hidden by its own style can so appear while its row is hovered.
        if (r.visibility && window.group_hovered(group)) visibility = *r.visibility;
    }
    // A hidden element keeps its place and is still prepared (its children measure
    // themselves), but nothing inside it can be hit or draws.
    hidden_ = visibility == Visibility::Hidden;
    if (hidden_) window.push_hidden();
    // Blocking the mouse or setting a cursor needs a hitbox even without any listener.
    if (interactivity.needs_hitbox() || style_.block_mouse || style_.cursor) {
        hitbox_ =
            window.insert_hitbox(bounds, style_.block_mouse ? HitboxBehavior::BlockMouse : HitboxBehavior::Normal);
    }
    if (id_) {
        const Accessibility& a = interactivity.access;
        window.record_element({window.current_id_path(), id_->text(), bounds, a.role, a.label,
                               a.selected.value_or(false), a.expanded.value_or(false),
                               interactivity.focus && window.is_focused(interactivity.focus->id()), !window.in_hidden(),
                               a.numeric_value});
    }
    if (interactivity.group) window.push_group(*interactivity.group, bounds);
    // One axis that is not visible is enough to clip the children on both.
    const bool clips = style_.layout.overflow_x != Overflow::Visible || style_.layout.overflow_y != Overflow::Visible;
    if (interactivity.scroll_x || interactivity.scroll_y) {
        if (interactivity.scroll_handle) {
            scroll_ = interactivity.scroll_handle;
        } else {
            // Without an id the state is keyed by the layout id, so the scroll position lasts only
            // while the node gets the same layout id in the next frame.
            auto state = window.element_state<InteractiveState>(
                id_ ? std::nullopt : std::optional<ElementId>(ElementId("#", static_cast<std::int64_t>(layout_id_))),
                [] { return InteractiveState{}; });
            // Points at the scroll member but shares ownership of the whole state, so a listener
            // that holds it keeps the state alive.
            scroll_ = std::shared_ptr<ScrollState>(state, &state->scroll);
        }
        const NodeLayout& l = window.node_layout(layout_id_);
        // The sizes are stored first, since the limit depends on them. When the content has
        // shrunk, an offset beyond the new end is pulled back here.
        scroll_->viewport = bounds.size;
        scroll_->content = l.content_size;
        const Point max = scroll_->max_offset();
        scroll_->offset.x = interactivity.scroll_x ? std::clamp(scroll_->offset.x, 0.0f, max.x) : 0;
        scroll_->offset.y = interactivity.scroll_y ? std::clamp(scroll_->offset.y, 0.0f, max.y) : 0;
    }
    // The tooltip shown for this element goes above everything.
    auto& shown = window.tooltip();
    // The window holds a single tooltip; the owner's id hash tells whether it is this div's. It is
    // drawn only while the pointer is within the bounds.
    if (interactivity.tooltip && shown && shown->owner == window.current_id_hash() &&
        bounds.contains(window.mouse_position())) {
        window.defer_draw(
            anchored().position(shown->position + kTooltipOffset).margin(4).child(AnyElement(shown->view)), {}, 1000);
    }
    if (clips) window.push_clip(bounds, style_.radii);
    // Scrolling moves the children and not the div: an offset of 40 places them 40 higher. Paint
    // must use the same origin, or hits and picture would part.
    const Point origin = bounds.origin - scroll_offset();
    for (AnyElement& c : children_) c.prepaint(window.layout_bounds(c.layout_id(), origin), window, app);
    if (clips) window.pop_clip();
    if (interactivity.group) window.pop_group();
    if (hidden_) window.pop_hidden();
    if (id_) window.pop_id();
}

void Div::paint(Bounds bounds, Window& window, App& app) {
    if (hidden_) return;
    if (id_) window.push_id(*id_);
    // Not const, since the listeners are moved out of it below. For the same reason a div can be
    // painted only once.
    Interactivity none;
    Interactivity& in = interactivity_ ? *interactivity_ : none;
    const bool stateful = !in.click.empty() || in.active_style || in.hover || in.tooltip;
    std::shared_ptr<InteractiveState> state;
    if (stateful) {
        // The same key as in prepaint, so both passes reach one state.
        state = window.element_state<InteractiveState>(
            id_ ? std::nullopt : std::optional<ElementId>(ElementId("#", static_cast<std::int64_t>(layout_id_))),
            [] { return InteractiveState{}; });
    }
    const bool hovered = window.is_hovered(hitbox_);
    const bool focused = in.focus && window.is_focused(in.focus->id());
    // The style is copied only when a refinement may apply. Group hover styles count by being
    // there, and whether their group is hovered is asked below.
    const bool refined = (in.hover_style && hovered) || (in.active_style && state && state->pending) ||
                         (in.focus_visible_style && focused && window.focus_visible()) ||
                         !in.group_hover_styles.empty();
    Style refined_style;
    if (refined) {
        refined_style = style_;
        // The order decides conflicts: group hover, then hover, then active, then visible focus,
        // with the later ones on top.
        for (const auto& [group, r] : in.group_hover_styles) {
            if (window.group_hovered(group)) r.apply_to(refined_style);
        }
        if (in.hover_style && hovered) in.hover_style->apply_to(refined_style);
        if (in.active_style && state && state->pending) in.active_style->apply_to(refined_style);
        if (in.focus_visible_style && focused && window.focus_visible())
            in.focus_visible_style->apply_to(refined_style);
    }
    const Style& s = refined ? refined_style : style_;

    window.push_opacity(s.opacity);
    // Read back after the push and multiplied into each alpha below, because the primitives carry
    // no opacity of their own.
    const float opacity = window.opacity();
    Scene& scene = window.scene();
    // As in CSS, the first shadow of the list lies on top: paint them from the last.
    for (auto it = s.shadows.rbegin(); it != s.shadows.rend(); ++it) {
        BoxShadow faded = *it;
        faded.color.a *= opacity;
        scene.push(ShadowPrimitive{bounds, s.radii, faded});
    }
    const Edges<float>& border = s.layout.border;
    const bool has_border = border.top > 0 || border.right > 0 || border.bottom > 0 || border.left > 0;
    // Nothing is pushed when neither fill nor border would show. A border alone gets a transparent
    // fill.
    if ((s.background && s.background->visible()) || (has_border && !s.border_color.transparent())) {
        QuadPrimitive q{bounds, s.background.value_or(Fill::solid(kTransparent)), s.radii, border, s.border_color};
        // Solid colour and gradient ends are all scaled, so it need not matter which of them the
        // fill uses.
        q.background.color.a *= opacity;
        q.background.gradient.from.a *= opacity;
        q.background.gradient.to.a *= opacity;
        q.border_color.a *= opacity;
        scene.push(q);
    }
    window.push_text_style(s.text);

    const bool dispatch_node =
        in.key_context || in.focus || !in.key_down.empty() || !in.key_up.empty() || !in.actions.empty();
    // Stays open while the children paint and is popped after them, so the dispatch tree nests
    // like the elements.
    if (dispatch_node) {
        DispatchTree& tree = window.dispatch_tree();
        tree.push_node();
        DispatchNode& node = tree.current();
        node.context = in.key_context;
        if (in.focus) tree.set_focus(in.focus->id());
        // Moved and not copied: from here on the dispatch node owns the key listeners and actions.
        node.key_down = std::move(in.key_down);
        node.key_up = std::move(in.key_up);
        node.actions = std::move(in.actions);
    }
    // A copy for the listeners, which run after this call and must not refer to the div.
    const HitboxId hitbox = hitbox_;
    if (in.focus) {
        if (in.focus->is_tab_stop()) window.add_tab_stop(*in.focus);
        // Registered before the element's own listeners, so that those run first in the
        // bubble phase and may prevent it.
        window.on_mouse_event<MouseDownEvent>(
            [hitbox, focus = *in.focus](const MouseDownEvent&, DispatchPhase phase, Window& w, App&) {
                // Children register later and so run earlier in the bubble phase. An inner div
                // that takes the focus prevents the default, and the outer one then leaves the
                // focus alone.
                if (phase == DispatchPhase::Bubble && w.is_hovered(hitbox) && !w.default_prevented()) {
                    w.focus(focus);
                    w.prevent_default();
                }
            });
    }
    for (auto& [button, f] : in.mouse_down) {
        window.on_mouse_event<MouseDownEvent>([hitbox, button = button, f = std::move(f)](
                                                  const MouseDownEvent& e, DispatchPhase phase, Window& w, App& a) {
            if (phase == DispatchPhase::Bubble && e.button == button && w.is_hovered(hitbox)) f(e, w, a);
        });
    }
    for (auto& [button, f] : in.mouse_up) {
        window.on_mouse_event<MouseUpEvent>(
            [hitbox, button = button, f = std::move(f)](const MouseUpEvent& e, DispatchPhase phase, Window& w, App& a) {
                if (phase == DispatchPhase::Bubble && e.button == button && w.is_hovered(hitbox)) f(e, w, a);
            });
    }
    for (auto& f : in.mouse_move) {
        window.on_mouse_event<MouseMoveEvent>(
            [hitbox, f = std::move(f)](const MouseMoveEvent& e, DispatchPhase phase, Window& w, App& a) {
                if (phase == DispatchPhase::Bubble && w.is_hovered(hitbox)) f(e, w, a);
            });
    }
    for (auto& f : in.scroll_wheel) {
        window.on_mouse_event<ScrollWheelEvent>(
            [hitbox, f = std::move(f)](const ScrollWheelEvent& e, DispatchPhase phase, Window& w, App& a) {
                if (phase == DispatchPhase::Bubble && w.is_hovered(hitbox)) f(e, w, a);
            });
    }
    if (scroll_) {
        // Read while this div's text style is pushed; it turns a delta given in lines into pixels.
        const float line = window.text_style().used_line_height();
        window.on_mouse_event<ScrollWheelEvent>(
            [hitbox, scroll = scroll_, line](const ScrollWheelEvent& e, DispatchPhase phase, Window& w, App& a) {
                if (phase != DispatchPhase::Bubble || !w.is_hovered(hitbox)) return;
                const Point d = e.delta.pixels(line);
                const Point max = scroll->max_offset();
                const Point before = scroll->offset;
                // The delta is subtracted: from offset 100 a delta of 30 leads to 70, and one of
                // 130 stops at 0.
                scroll->offset.x = std::clamp(before.x - d.x, 0.0f, max.x);
                scroll->offset.y = std::clamp(before.y - d.y, 0.0f, max.y);
                // The event is used up only if something moved. At the end of an inner list the
                // wheel therefore goes on to the scroller around it.
                if (scroll->offset != before) {
                    a.stop_propagation();
                    w.refresh();
                }
            });
    }
    if (state && (!in.click.empty() || in.active_style)) {
        const bool looks = in.active_style.has_value();
        window.on_mouse_event<MouseDownEvent>(
            [hitbox, state, looks](const MouseDownEvent& e, DispatchPhase phase, Window& w, App&) {
                if (phase == DispatchPhase::Bubble && e.button == MouseButton::Left && w.is_hovered(hitbox)) {
                    // Kept in the shared state because press and release may fall into different
                    // frames, each with listeners of its own.
                    state->pending = e;
                    if (looks) w.refresh();
                }
            });
        window.on_mouse_event<MouseUpEvent>([hitbox, state, looks, clicks = std::move(in.click)](
                                                const MouseUpEvent& e, DispatchPhase phase, Window& w, App& a) {
            if (!state->pending || e.button != MouseButton::Left) return;
            const bool over = w.is_hovered(hitbox);
            // A release over the div waits for the bubble phase, where it makes the click. One
            // elsewhere is settled in the capture phase and only clears the press.
            if (phase == DispatchPhase::Capture && over) return;
            // Copied and cleared before the click listeners run, so they meet no press still
            // pending.
            const MouseDownEvent down = *state->pending;
            state->pending.reset();
            if (looks) w.refresh();
            if (phase == DispatchPhase::Bubble && over) {
                const ClickEvent click{down, e};
                for (const auto& f : clicks) f(click, w, a);
            }
        });
    }
    if (state && in.hover) {
        // Copied into the move and the exit listener; the flag sits in the shared state, so both
        // compare with the same last value and a change is reported once.
        const auto changed = [hitbox, state, f = std::move(in.hover)](Window& w, App& a) {
            const bool now = w.is_hovered(hitbox);
            if (now != state->hovered) {
                state->hovered = now;
                f(now, w, a);
            }
        };
        window.on_mouse_event<MouseMoveEvent>([changed](const MouseMoveEvent&, DispatchPhase phase, Window& w, App& a) {
            // In the capture phase, ahead of the bubble listeners, so one of those that stops the
            // event does not keep the hover from changing.
            if (phase == DispatchPhase::Capture) changed(w, a);
        });
        window.on_mouse_event<MouseExitEvent>([changed](const MouseExitEvent&, DispatchPhase phase, Window& w, App& a) {
            if (phase == DispatchPhase::Capture) changed(w, a);
        });
    }
    if (state && in.tooltip) {
        const std::uint64_t owner = window.current_id_hash();
        // The timer's callback looks the window up by handle, as the window may have closed during
        // the delay.
        const WindowHandle handle = window.handle();
        // A press on the element hides its tooltip (the window drops the shown one) and keeps
        // it hidden until the pointer leaves the element.
        window.on_mouse_event<MouseDownEvent>(
            [hitbox, state](const MouseDownEvent& e, DispatchPhase phase, Window& w, App&) {
                const bool hides = e.button == MouseButton::Left || e.button == MouseButton::Right;
                if (phase != DispatchPhase::Capture || !hides || !w.is_hovered(hitbox)) return;
                state->tooltip_held_back = true;
                state->tooltip_timer = Task<void>();
            });
        window.on_mouse_event<MouseExitEvent>([state](const MouseExitEvent&, DispatchPhase phase, Window&, App&) {
            if (phase == DispatchPhase::Capture) state->tooltip_held_back = false;
        });
        window.on_mouse_event<MouseMoveEvent>([hitbox, state, owner, handle, build = std::move(in.tooltip)](
                                                  const MouseMoveEvent&, DispatchPhase phase, Window& w, App& a) {
            if (phase != DispatchPhase::Capture) return;
            auto& tip = w.tooltip();
            if (!w.is_hovered(hitbox)) {
                state->tooltip_held_back = false;
                state->tooltip_timer = Task<void>();
                if (tip && tip->owner == owner) {
                    tip.reset();
                    w.refresh();
                }
                return;
            }
            // A running timer is not restarted, so the delay counts from the first move onto the
            // div and not from the last. A move at 0 ms and another at 300 ms still show the
            // tooltip at about 500 ms.
            if (state->tooltip_held_back || (tip && tip->owner == owner) || state->tooltip_timer.valid()) return;
            // The state owns this task, so the continuation holds the state weakly; a strong
            // reference would make the two keep each other alive.
            state->tooltip_timer =
                a.timer(kTooltipDelay)
                    .then(
                        [weak = std::weak_ptr<InteractiveState>(state), handle, owner, build](App& cx) {
                            auto st = weak.lock();
                            Window* win = cx.window(handle);
                            if (!st || !win) return;
                            // Emptied so that valid() does not hold back the next tooltip.
                            st->tooltip_timer = Task<void>();
                            // Built when the delay ends, and placed where the pointer is then. The
                            // refresh leads to a new prepaint, which draws it.
                            win->tooltip() = Window::Tooltip{owner, build(*win, cx), win->mouse_position()};
                            win->refresh();
                        },
                        a);
        });
    }
    if (in.drop) window.on_file_drop(hitbox, std::move(in.drop));
    if (s.cursor) window.set_cursor(*s.cursor, hitbox);

    const bool clips = s.layout.overflow_x != Overflow::Visible || s.layout.overflow_y != Overflow::Visible;
    // Pushed after shadows, fill and border, so it cuts only the children.
    if (clips) scene.push(PushClip{bounds, s.radii});
    const Point origin = bounds.origin - scroll_offset();
    for (AnyElement& c : children_) c.paint(window.layout_bounds(c.layout_id(), origin), window, app);
    if (clips) scene.push(PopClip{});
    // Undone in the reverse order of the pushes, ending with the id.
    if (dispatch_node) window.dispatch_tree().pop_node();
    window.pop_text_style();
    window.pop_opacity();
    if (id_) window.pop_id();
}

}  // namespace gui
