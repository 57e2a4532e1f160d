// Dispatch of a window's input: mouse events through the listeners of the last frame
// (capture from the first registered, bubble from the last), keys and actions along the
// focus path, Tab between tab stops, typed text to the focused text input.

#include <algorithm>
#include <cmath>

#include "gui/window/window.hpp"

namespace gui {

namespace {

// Marks a dispatch for its whole length, so that no frame is built in its middle.
struct Dispatching {
    // The old value is kept because dispatches nest: a listener may dispatch an action, and the
    // end of that inner dispatch must not clear the flag for the outer one.
    explicit Dispatching(bool& f) : flag(f), was(f) { f = true; }
    ~Dispatching() { flag = was; }
    Dispatching(const Dispatching&) = delete;
    Dispatching& operator=(const Dispatching&) = delete;
    bool& flag;
    bool was;
};

// Measured in a straight line from the previous press: an offset of (3, 2) is about 3.6 and still
// counts, (3, 3) is about 4.2 and does not.
constexpr float kDoubleClickDistance = 4;

}  // namespace

void Window::handle_input(const PlatformInput& input) {
    App::UpdateScope scope(app_);
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, MouseDownEvent>) {
                MouseDownEvent down = e;
                const auto now = app_.now();
                // A press continues the series if it has the same button and is close enough in
                // time and place to the press just before, not to the first one. Three quick
                // presses give counts 1, 2, 3; a press with another button starts again at 1.
                const bool again = last_press_ && last_press_->button == e.button &&
                                   now - last_press_->at <= app_.platform().double_click_interval() &&
                                   std::hypot(e.position.x - last_press_->position.x,
                                              e.position.y - last_press_->position.y) <= kDoubleClickDistance;
                down.click_count = again ? last_press_->count + 1 : 1;
                last_press_ = Press{e.position, e.button, now, down.click_count};
                // Cleared before the listeners run, so that a focus call made by one of them sets
                // focus_visible_ to false.
                keyboard_input_ = false;
                modifiers_ = e.modifiers;
                mouse_position_ = e.position;
                if (tooltip_) {
                    tooltip_.reset();
                    refresh();
                }
                // Hover is brought up to the event's position first, so that listeners asking
                // is_hovered get the answer for this press.
                update_hover();
                dispatch_mouse(&down, typeid(MouseDownEvent));
            } else if constexpr (std::is_same_v<E, MouseUpEvent>) {
                MouseUpEvent up = e;
                // The release carries the count of the last press, so both halves of a double
                // click say 2.
                up.click_count = last_press_ ? last_press_->count : 1;
                modifiers_ = e.modifiers;
                mouse_position_ = e.position;
                update_hover();
                dispatch_mouse(&up, typeid(MouseUpEvent));
            } else if constexpr (std::is_same_v<E, MouseMoveEvent>) {
                modifiers_ = e.modifiers;
                mouse_position_ = e.position;
                update_hover();
                dispatch_mouse(&e, typeid(MouseMoveEvent));
            } else if constexpr (std::is_same_v<E, MouseExitEvent>) {
                // A point far outside the viewport lies in no hitbox, so the hover update empties
                // the hovered list.
                mouse_position_ = {-1e9f, -1e9f};
                update_hover();
                dispatch_mouse(&e, typeid(MouseExitEvent));
            } else if constexpr (std::is_same_v<E, ScrollWheelEvent>) {
                modifiers_ = e.modifiers;
                mouse_position_ = e.position;
                update_hover();
                dispatch_mouse(&e, typeid(ScrollWheelEvent));
            } else if constexpr (std::is_same_v<E, KeyDownEvent>) {
                // Set before dispatch, so that focus moved by a key listener or a key's action
                // counts as visible.
                keyboard_input_ = true;
                modifiers_ = e.keystroke.modifiers;
                dispatch_key_down(e);
            } else if constexpr (std::is_same_v<E, KeyUpEvent>) {
                modifiers_ = e.keystroke.modifiers;
                dispatch_key_up(e);
            } else if constexpr (std::is_same_v<E, ModifiersChangedEvent>) {
                modifiers_ = e.modifiers;
                // There is no position in this case; the event still goes through the mouse
                // listeners, which pick it by its type.
                dispatch_mouse(&e, typeid(ModifiersChangedEvent));
            } else if constexpr (std::is_same_v<E, FileDropEvent>) {
                handle_file_drop(e);
            }
        },
        input);
}

// The event is passed without its type, so type must name exactly what event points to; it alone
// selects the listeners. Three matching listeners run as 0, 1, 2 in capture and 2, 1, 0 in bubble.
// Stopping propagation ends the walk at once, and a stop in capture also skips the whole bubble
// phase.
void Window::dispatch_mouse(const void* event, std::type_index type) {
    Dispatching guard(dispatching_);
    default_prevented_ = false;
    app_.set_propagating(true);
    const auto& listeners = rendered_.mouse_listeners;
    for (std::size_t i = 0; i < listeners.size() && app_.propagating(); ++i) {
        if (listeners[i].type == type) listeners[i].f(event, DispatchPhase::Capture, *this, app_);
    }
    // The index is lowered inside the condition, so the body sees size - 1 down to 0 and an empty
    // list is never entered.
    for (std::size_t i = listeners.size(); i-- > 0 && app_.propagating();) {
        if (listeners[i].type == type) listeners[i].f(event, DispatchPhase::Bubble, *this, app_);
    }
    // The flag is shared through the app, so a stop made here must not outlast this event.
    app_.set_propagating(true);
}

void Window::handle_file_drop(const FileDropEvent& e) {
    mouse_position_ = e.position;
    // Submit reads the hovered list below, so it has to match the drop position first.
    update_hover();
    switch (e.phase) {
        case FileDropEvent::Phase::Entered:
            dropped_paths_ = e.paths;
            refresh();  // views may look different while files are dragged over
            break;
        case FileDropEvent::Phase::Pending: break;
        case FileDropEvent::Phase::Exited:
            dropped_paths_.clear();
            refresh();
            break;
        case FileDropEvent::Phase::Submit: {
            Dispatching guard(dispatching_);
            // The paths stored at Entered are taken out before the listener runs, so the listener
            // and the next frame already see the drag as over.
            const std::vector<std::string> paths = std::exchange(dropped_paths_, {});
            refresh();
            // Hitboxes are tried from the topmost down, and only one listener gets the drop: the
            // last one registered for the first hitbox that has any.
            for (HitboxId h : rendered_.hovered) {
                auto it = std::find_if(rendered_.drops.rbegin(), rendered_.drops.rend(),
                                       [&](const auto& d) { return d.hitbox == h; });
                if (it != rendered_.drops.rend()) {
                    it->f(paths, *this, app_);
                    break;
                }
            }
            break;
        }
    }
}

std::vector<std::string> Window::context_stack() const {
    std::vector<std::string> out;
    const auto f = focused();
    // With no focus the tree is asked for the path of no element. Nodes without a context add
    // nothing, so the result may be shorter than the path.
    for (std::size_t n : rendered_.dispatch.path_to(f ? std::optional<FocusId>(f->id()) : std::nullopt)) {
        if (const auto& c = rendered_.dispatch.node(n).context) out.push_back(*c);
    }
    return out;
}

// A key press passes through stages, each reached only if the ones before let it through: capture
// listeners, key bindings, bubble listeners, Tab, and last typed text. The path is taken once at
// the start, so a listener that moves the focus does not change which nodes are visited.
void Window::dispatch_key_down(const KeyDownEvent& e) {
    Dispatching guard(dispatching_);
    const auto f = focused();
    const std::vector<std::size_t> path =
        rendered_.dispatch.path_to(f ? std::optional<FocusId>(f->id()) : std::nullopt);
    app_.set_propagating(true);
    for (std::size_t n : path) {
        for (const KeyDownListener& l : rendered_.dispatch.node(n).key_down) {
            if (!l.capture) continue;
            l.f(e, *this, app_);
            // Early exits set the flag back to true, as it is shared with other dispatches.
            if (!app_.propagating()) return app_.set_propagating(true);
        }
    }
    const std::vector<std::string> contexts = context_stack();
    // Bindings are tried in the order the keymap returns them; one whose action nobody takes gives
    // way to the next.
    for (const KeyBinding* b : app_.keymap().match(e.keystroke, contexts)) {
        if (dispatch_action_on(path, *b->action)) return;
    }
    // Trying actions uses the same flag, so it is set again before the bubble listeners are judged
    // by it.
    app_.set_propagating(true);
    for (auto n = path.rbegin(); n != path.rend(); ++n) {
        const auto& listeners = rendered_.dispatch.node(*n).key_down;
        for (auto l = listeners.rbegin(); l != listeners.rend(); ++l) {
            if (l->capture) continue;
            l->f(e, *this, app_);
            if (!app_.propagating()) return app_.set_propagating(true);
        }
    }
    const Modifiers& m = e.keystroke.modifiers;
    // Tab comes after listeners and bindings, so an element can claim it by stopping the event. It
    // returns before type_into_input, so Tab never types a character here. Control, alt and the
    // platform key rule out focus movement; shift only turns the direction.
    if (e.keystroke.key == "tab" && !m.control && !m.alt && !m.platform) {
        move_focus(m.shift ? -1 : 1);
        return;
    }
    type_into_input(e);
}

// Shift is not among the modifiers that stop typing, since it is part of entering capitals. The
// result is false if the key has no character, a blocking modifier is held or no text input has
// the focus.
bool Window::type_into_input(const KeyDownEvent& e) {
    const Modifiers& m = e.keystroke.modifiers;
    if (!e.keystroke.key_char || m.control || m.alt || m.platform) return false;
    InputHandler* input = input_handler();
    if (!input) return false;
    // No range is given, which leaves it to the handler to decide what the text replaces.
    input->replace_text(std::nullopt, *e.keystroke.key_char);
    return true;
}

// Unlike a key press, a release has no bindings and no default action after the listeners. A stop
// in capture skips the bubble phase.
void Window::dispatch_key_up(const KeyUpEvent& e) {
    Dispatching guard(dispatching_);
    const auto f = focused();
    const std::vector<std::size_t> path =
        rendered_.dispatch.path_to(f ? std::optional<FocusId>(f->id()) : std::nullopt);
    app_.set_propagating(true);
    for (std::size_t n : path) {
        for (const KeyUpListener& l : rendered_.dispatch.node(n).key_up) {
            if (l.capture) l.f(e, *this, app_);
            if (!app_.propagating()) return app_.set_propagating(true);
        }
    }
    for (auto n = path.rbegin(); n != path.rend(); ++n) {
        for (const KeyUpListener& l : rendered_.dispatch.node(*n).key_up) {
            if (!l.capture) l.f(e, *this, app_);
            if (!app_.propagating()) return app_.set_propagating(true);
        }
    }
}

// A listener that runs takes the action unless it calls `App::propagate`.
bool Window::dispatch_action_on(const std::vector<std::size_t>& path, const Action& action) {
    // The flag starts at false here, the reverse of key and mouse dispatch, where an event goes on
    // unless a listener stops it. Listeners of another action type are passed over without
    // touching it.
    const auto run = [&](const ActionListener& l) {
        if (l.type != action.type()) return false;
        app_.set_propagating(false);
        l.f(action, *this, app_);
        return !app_.propagating();
    };
    for (std::size_t n : path) {
        for (const ActionListener& l : rendered_.dispatch.node(n).actions) {
            if (l.capture && run(l)) return true;
        }
    }
    for (auto n = path.rbegin(); n != path.rend(); ++n) {
        const auto& listeners = rendered_.dispatch.node(*n).actions;
        for (auto l = listeners.rbegin(); l != listeners.rend(); ++l) {
            if (!l->capture && run(*l)) return true;
        }
    }
    // Nobody on the path took the action, so the app's global handlers get the last try, and their
    // answer becomes the result.
    app_.set_propagating(true);
    return app_.dispatch_global_action(action);
}

void Window::dispatch_action(const Action& action) {
    const auto f = focused();
    // Id 0 stands for no focus, and dispatch_action_to turns it into an empty optional.
    dispatch_action_to(f ? f->id() : 0, action);
}

void Window::dispatch_action_to(FocusId target, const Action& action) {
    App::UpdateScope scope(app_);
    Dispatching guard(dispatching_);
    dispatch_action_on(rendered_.dispatch.path_to(target ? std::optional<FocusId>(target) : std::nullopt), action);
    // A listener that took the action leaves the flag at false, so it is set back for whatever is
    // dispatched next.
    app_.set_propagating(true);
}

const KeyBinding* Window::binding_for(const Action& action) const {
    return app_.keymap().binding_for(action, context_stack());
}

// The window holds the focus weakly, so it does not keep the handle alive; once the handle can't
// be upgraded, nothing counts as focused.
std::optional<FocusHandle> Window::focused() const { return focused_.upgrade(); }

// The id alone is not enough, because a weak handle may still carry it when it can no longer be
// upgraded.
bool Window::is_focused(FocusId id) const { return focused_.id() == id && focused_.upgrade().has_value(); }

// An element contains the focus when it has it itself or when the focused one lies below it in the
// last frame's tree.
bool Window::contains_focus(FocusId id) const {
    const auto f = focused();
    if (!f) return false;
    return f->id() == id || rendered_.dispatch.is_within(f->id(), id);
}

void Window::focus(const FocusHandle& handle) {
    const auto before = focused();
    // Updated ahead of the early return, so focusing the same handle again still records whether
    // keyboard or mouse led to it.
    focus_visible_ = keyboard_input_;
    if (before && *before == handle) return;
    focused_ = handle.downgrade();
    focus_changed(before ? std::optional<FocusId>(before->id()) : std::nullopt);
}

void Window::blur() {
    const auto before = focused();
    if (!before) return;
    focused_ = WeakFocusHandle();
    focus_changed(before->id());
}

// Call this after focused_ has changed, as the new id is read from it. Observers run deferred, the
// loser first: going from 3 to 5 calls those of 3 with false, then those of 5 with true. The
// window is looked up again by its handle because it may be gone by then.
void Window::focus_changed(std::optional<FocusId> before) {
    const std::optional<FocusId> now = focused_.upgrade() ? std::optional<FocusId>(focused_.id()) : std::nullopt;
    app_.defer([handle = handle_, before, now](App& app) {
        Window* w = app.window(handle);
        if (!w) return;
        if (before) w->focus_observers_.call(*before, false, *w, app);
        if (now) w->focus_observers_.call(*now, true, *w, app);
    });
    refresh();
}

Subscription Window::observe_focus(FocusId id, std::function<void(bool, Window&, App&)> f) {
    return focus_observers_.insert(id, [f = std::move(f)](bool on, Window& w, App& a) {
        f(on, w, a);
        return true;
    });
}

void Window::focus_next() { move_focus(1); }
void Window::focus_prev() { move_focus(-1); }

void Window::focus_next_within(FocusId scope, bool back) { move_focus(back ? -1 : 1, scope); }

// Moves among the last frame's tab stops and wraps at both ends. A scope keeps only the stops at
// or below that id, and with none left the focus stays where it is.
void Window::move_focus(int step, std::optional<FocusId> scope) {
    std::vector<const TabStop*> stops;
    for (const TabStop& t : rendered_.tab_stops) {
        const FocusId id = t.handle.id();
        if (!scope || id == *scope || rendered_.dispatch.is_within(id, *scope)) stops.push_back(&t);
    }
    if (stops.empty()) return;
    std::stable_sort(stops.begin(), stops.end(), [](const TabStop* a, const TabStop* b) {
        // A lower index goes first; equal indexes keep the order in which the stops were added to
        // the frame.
        return a->handle.index() != b->handle.index() ? a->handle.index() < b->handle.index() : a->order < b->order;
    });
    const auto f = focused();
    const auto n = static_cast<long>(stops.size());
    long at = -1;
    for (long i = 0; i < n; ++i) {
        if (f && stops[static_cast<std::size_t>(i)]->handle == *f) at = i;
    }
    // Adding n keeps the remainder from going negative: with three stops, a step back from 0 gives
    // (-1 + 3) % 3 = 2, and a step on from 2 gives 0. If the focus is on none of the stops,
    // forward starts at the first and backward at the last.
    long next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    // focus copies this into focus_visible_, so focus moved through focus_next from code is shown
    // like focus moved by Tab.
    keyboard_input_ = true;
    focus(stops[static_cast<std::size_t>(next)]->handle);
}

InputHandler* Window::input_handler() {
    // The handler was registered while its handle had the focus, but focus can move before the
    // next frame, so it is checked again. The pointer is owned by the rendered frame and should
    // not be kept.
    if (rendered_.input && is_focused(rendered_.input->first)) return rendered_.input->second.get();
    return nullptr;
}

// The new size and scale are not stored; build_frame asks the platform for the content size anew.
void Window::resized(Size, float) { refresh(); }

void Window::appearance_changed() {
    // Observers are called later through the handle, so a window closed in between is skipped. Key
    // 0 is the one observe_appearance registers under.
    app_.defer([handle = handle_](App& app) {
        if (Window* w = app.window(handle)) w->appearance_observers_.call(0, *w, app);
    });
    refresh();
}

void Window::active_changed(bool) { refresh(); }

bool Window::should_close() {
    App::UpdateScope scope(app_);
    // Without a callback the window may close.
    return should_close_ ? should_close_(*this, app_) : true;
}

void Window::closed() { app_.close_window(handle_); }

bool FocusHandle::is_focused(const Window& window) const { return window.is_focused(id()); }
bool FocusHandle::contains_focused(const Window& window) const { return window.contains_focus(id()); }
void FocusHandle::focus(Window& window) const { window.focus(*this); }

}  // namespace gui
