/*
 * Draws a labelled slider whose value can be dragged, stepped with keys, typed as text or reset.
 * The value belongs to the caller: each build makes a ValueSetter from the current one, and every
 * change is checked by it before on_change_ hears of it. The track's bounds are recorded when it
 * is laid out and read by the mouse handlers to turn a pointer position into a value. A State
 * entity kept under the slider's id remembers typing and dragging between frames; changing it
 * notifies, and the next build swaps the value button for a text box or adds the drag listener.
 */
#include "ui/components/slider.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gui-kit/icon.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui/window/window.hpp"
#include "ui/components/number_entry.hpp"
#include "ui/focus_ring.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"
#include "ui/widget_strings.hpp"

namespace ui::components::slider {

using namespace gui;

// What a slider keeps between frames under "{id}-state": the text input while a value is
// typed, and whether a press on the track is being dragged.
struct State {
    // Set while the text box is shown; empty means the value is shown as a button.
    std::optional<Entity<gui_kit::InputState>> input;
    bool dragging = false;
};

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// The one way a value changes: snapped to the step's grid from `min`, clamped, and reported
// only when it differs from the value shown in this frame. With `keys_only`, the step is the
// keys' alone: typed values are kept as typed, and the track snaps to whole steps from 0.
struct ValueSetter {
    ValueHandler<double> on_change;
    // `value` is the one from the frame that made the setter, so handlers compare and step from
    // what was on screen.
    double min, max, step, value;
    bool keys_only = false;

    // Clamping comes after snapping, so the result stays in range even when the grid overshoots
    // it: from 0 to 10 in steps of 4, 10 snaps to 12 and is clamped back to 10. Nothing is
    // returned without a handler, so callers may call on_change whenever they get a value. The
    // negated comparison also turns NaN away.
    std::optional<double> change_to(double v) const {
        if (!keys_only) v = on_grid(v);
        v = std::min(std::max(v, min), max);
        if (!on_change || !(std::abs(v - value) > kEpsilon)) return std::nullopt;
        return v;
    }
    // With min 1 and step 2, 4.2 lies 1.6 steps up, rounds to 2 and gives 5; with keys_only the
    // grid starts at 0 and gives 4. A step of zero or less means no grid, and avoids dividing by
    // zero.
    double on_grid(double v) const {
        const double origin = keys_only ? 0 : min;
        return step > 0 ? std::round((v - origin) / step) * step + origin : v;
    }
    void operator()(double v, Window& w, App& a) const {
        if (const auto changed = change_to(v)) (*on_change)(*changed, w, a);
    }
    // Snaps here because change_to leaves values alone under keys_only, while a position on the
    // track must land on the grid in either mode.
    void to_position(double v, Window& w, App& a) const { (*this)(on_grid(v), w, a); }
};

// Where `x` lies between `min` and `max`, 0 to 1 (0 for an empty range or NaN).
float ratio(double x, double min, double max) {
    if (!(min < max)) return 0;
    const double r = (x - min) / (max - min);
    // NaN fails `r > 0` and so ends up as 0; a plain clamp would let it through.
    return r > 0 ? (r < 1 ? static_cast<float>(r) : 1.0f) : 0.0f;
}

// The value under the pointer at window position `x`; none before the track is laid out.
std::optional<double> pointer_value(const std::optional<Bounds>& track, float x, double min, double max) {
    if (!track) return std::nullopt;
    // A track from 100 that is 200 wide puts x = 150 at 0.25, which is 10 in a range of 0 to 40.
    // Positions past either end are held at that end, so a drag may leave the track. The floor of
    // 1 avoids dividing by a zero width.
    const float t = std::clamp((x - track->left()) / std::max(track->size.width, 1.0f), 0.0f, 1.0f);
    return min + (max - min) * static_cast<double>(t);
}

void set_dragging(const Entity<State>& state, bool on, App& app) {
    app.update(state, [on](State& s, Context<State>& cx) {
        // Every left release in the window ends up here, so without this test each one would
        // notify and redraw an idle slider.
        if (s.dragging == on) return;
        s.dragging = on;
        cx.notify();
    });
}

// Drops the input along with its text. Whatever should be kept has to be read and reported before
// this call.
void stop_editing(const Entity<State>& state, App& app) {
    app.update(state, [](State& s, Context<State>& cx) {
        s.input.reset();
        cx.notify();
    });
}

// The two gradient styles colour the whole rail; Plain leaves the switch for the solid fill, and
// build then draws the filled part over it.
Fill rail_fill(TrackStyle style, const Palette& p) {
    switch (style) {
        case TrackStyle::Temperature:
            return Fill::linear({90, hsla(0.58f, 0.75f, 0.55f, 1), 0, hsla(0.14f, 0.90f, 0.55f, 1), 1});
        case TrackStyle::Tint:
            return Fill::linear({90, hsla(0.33f, 0.65f, 0.45f, 1), 0, hsla(0.86f, 0.70f, 0.55f, 1), 1});
        case TrackStyle::Plain: break;
    }
    return Fill::solid(p.subtle_fill);
}

}  // namespace

AnyElement Slider::build(Window& window, App& app) {
    const Palette& p = current_palette(app);
    const WidgetStrings& strings = widget_strings();
    const std::string& key = id_.text();
    const FocusHandle focus = kept_tab_stop(window, app, id_);
    const Entity<State> state =
        window.use_keyed_state<State>(ElementId(key + "-state"), [](Window&, Context<State>&) { return State{}; });
    const auto track_bounds =
        window.element_state<std::optional<Bounds>>(ElementId(key + "-track"), [] { return std::optional<Bounds>(); });
    const ValueSetter set_value{on_change_, min_, max_, step_, value_, keys_step_only_};
    const std::optional<std::string> unit = unit_;
    // Where a reset goes. It may differ from default_, which still places the mark and the start
    // of the fill.
    const double reset_to = reset_.value_or(default_);

    // Focus left the text being typed: commit it. The change is reported once this frame
    // is built, never from inside it.
    if (const auto& input = app.read(state).input; input && !window.is_focused(app.read(*input).focus_handle().id())) {
        // Text that does not evaluate gives no value: the box closes and the old value stays.
        const auto typed = evaluate_number_text(app.read(*input).text(), unit, value_);
        if (const auto changed = typed ? set_value.change_to(*typed) : std::nullopt) {
            // Runs after the build, so it captures copies and a window handle in place of
            // references, and does nothing if the window is gone by then. The handler is known to
            // be set, since change_to returned a value.
            app.defer([f = on_change_, v = *changed, handle = window.handle()](App& a) {
                if (Window* w = a.window(handle)) (*f)(v, *w, a);
            });
        }
        // No notify is needed: the state is read again just below, so this same frame already
        // shows the value button.
        app.update(state, [](State& s, Context<State>&) { s.input.reset(); });
    }
    const State& now = app.read(state);

    const std::string number = format_number(value_, decimals_);
    const std::string value_text = unit ? number + " " + *unit : number;

    Div label = div().id("label").flex_1().min_w(0).text_color(p.text).child(label_);
    with_text_style(label, preset::body);
    if (tip_) label.tooltip(tooltip::tip_builder(*tip_));

    Div header = div().flex_row().items_center().gap(6).child(std::move(label));
    // The reset button exists only while the value differs from the reset target, and becomes
    // visible when the pointer is over the slider's group.
    if (std::abs(value_ - reset_to) > kEpsilon) {
        header.child(div()
                         .id("reset")
                         .size(22)
                         .flex_row()
                         .items_center()
                         .justify_center()
                         .rounded(4)
                         .text_color(p.text_muted)
                         .invisible()
                         .group_hover("slider-" + key, refine().visible())
                         .cursor_pointer()
                         .hover(refine().text(p.text).bg(p.hover))
                         .role("button")
                         .label(std::string(strings.reset))
                         .tooltip(tooltip::tip_builder(tooltip::Tip(std::string(strings.reset))))
                         .on_click([set_value, target = reset_to](const ClickEvent&, Window& w, App& a) {
                             set_value(target, w, a);
                         })
                         .child(gui_kit::icon("icons/rotate-ccw.svg", 14)));
    }
    if (now.input) {
        Div box =
            div()
                .w(64)
                .h(24)
                .px(6)
                .flex_row()
                .items_center()
                .rounded(4)
                .border(1)
                .border_color(p.primary)
                .bg(p.raised)
                .child(gui_kit::TextInput(*now.input).unframed())
                .capture_key_down([state, set_value, unit, value = value_](const KeyDownEvent& e, Window& w, App& a) {
                    const std::string& k = e.keystroke.key;
                    // The box sees keys in the capture phase, ahead of the text input. Enter and
                    // Escape are taken here; the others go on to the input.
                    if (k != "enter" && k != "escape") return;
                    a.stop_propagation();
                    const auto& input = a.read(state).input;
                    if (k == "enter" && input) {
                        // Enter reports the typed value if it evaluates; Escape skips this step.
                        // Both then close the box.
                        if (const auto typed = evaluate_number_text(a.read(*input).text(), unit, value)) {
                            set_value(*typed, w, a);
                        }
                    }
                    // Clearing the input also keeps Escape final: if it stayed, the focus check in
                    // a later build would commit the abandoned text.
                    stop_editing(state, a);
                });
        with_text_style(box, preset::caption);
        header.child(std::move(box));
    } else {
        Div shown = div()
                        .id("value")
                        .min_w(42)
                        .h(22)
                        .px(6)
                        .flex_row()
                        .items_center()
                        .justify_end()
                        .rounded(4)
                        .text_color(p.text_secondary)
                        .cursor_pointer()
                        .hover(refine().text(p.text).bg(p.subtle_fill))
                        .role("button")
                        .label(std::string(strings.number_entry_hint) + ": " + value_text)
                        .tooltip(tooltip::tip_builder(tooltip::Tip(std::string(strings.number_entry_hint))))
                        .on_click([state, text = number](const ClickEvent&, Window& w, App& a) {
                            // The input starts with the bare number, without the unit, so what is
                            // edited is the same text format_number produced.
                            const Entity<gui_kit::InputState> input = a.new_entity<gui_kit::InputState>(
                                [&](Context<gui_kit::InputState>& cx) { return gui_kit::InputState(w, cx); });
                            a.update(input, [&](gui_kit::InputState& s, Context<gui_kit::InputState>& cx) {
                                s.set_text(text, cx);
                                s.select(0, s.text().size());  // typing replaces the value
                            });
                            // The input has to hold the focus by the next build, which would
                            // otherwise take it for one that lost the focus and close it at once.
                            w.focus(a.read(input).focus_handle());
                            a.update(state, [&](State& s, Context<State>& cx) {
                                s.input = input;
                                cx.notify();
                            });
                        })
                        .child(value_text);
        with_text_style(shown, preset::caption).font_family("Menlo");
        header.child(std::move(shown));
    }

    // A default strictly inside the range gets a mark, and the fill runs between it and the value
    // in either direction. From -100 to 100 with default 0, a value of -50 fills 0.25 to 0.5. A
    // default at either end or outside gives no mark, and the fill starts at the left.
    const bool marked = min_ < default_ && default_ < max_;
    const float at = ratio(value_, min_, max_);
    const float from = ratio(default_, min_, max_);
    const float fill_start = marked ? std::min(from, at) : 0;
    const float fill_end = marked ? std::max(from, at) : at;

    Div track =
        div()
            .id("track")
            .w_full()
            .h(18)
            .relative()
            .rounded(4)
            .cursor_pointer()
            .track_focus(focus)
            .focus_visible(refine().shadow(focus_ring_shadows(p)))
            .role("slider")
            .label(label_)
            .value_text(value_text)
            .numeric_value(value_)
            .on_mouse_down(
                MouseButton::Left,
                [state, focus, set_value, track_bounds, target = reset_to](const MouseDownEvent& e, Window& w, App& a) {
                    w.prevent_default();
                    w.focus(focus);
                    // A repeated click resets instead of moving to the pointer, and returns before
                    // a drag starts, so small movements cannot pull the value away again.
                    if (e.click_count > 1) {
                        set_value(target, w, a);
                        return;
                    }
                    if (const auto v = pointer_value(*track_bounds, e.position.x, set_value.min, set_value.max)) {
                        set_value.to_position(*v, w, a);
                    }
                    // The notify behind this call leads to a new build, which registers the move
                    // listener.
                    set_dragging(state, true, a);
                })
            .on_key_down([set_value](const KeyDownEvent& e, Window& w, App& a) {
                const std::string& k = e.keystroke.key;
                // Shift takes ten steps at once: with a step of 0.5, Shift and Right go from 3 to
                // 8. Targets past the range are clamped by the setter.
                const double step = e.keystroke.modifiers.shift ? set_value.step * 10 : set_value.step;
                std::optional<double> target;
                if (k == "up" || k == "right") target = set_value.value + step;
                else if (k == "down" || k == "left") target = set_value.value - step;
                else if (k == "home") target = set_value.min;
                else if (k == "end") target = set_value.max;
                // Other keys are left to travel on to whoever handles them.
                if (!target) return;
                a.stop_propagation();
                set_value(*target, w, a);
            });

    // Records the bounds without a refresh, since nothing drawn depends on them; the mouse
    // handlers read them through the shared pointer when an event comes.
    track.child(
        canvas([track_bounds](Bounds b, Window&, App&) { *track_bounds = b; }).absolute().top(0).left(0).size_full());
    track.child(div().absolute().left(0).right(0).top(7).h(4).rounded(4).bg(rail_fill(track_, p)));
    if (marked) track.child(div().absolute().left(relative(from)).top(4).w(1).h(10).bg(p.border_strong));
    // The gradient styles skip this part, as it would cover their colours.
    if (track_ == TrackStyle::Plain) {
        track.child(div()
                        .absolute()
                        .left(relative(fill_start))
                        .w(relative(fill_end - fill_start))
                        .top(7)
                        .h(4)
                        .rounded(4)
                        .bg(p.text_secondary));
    }
    // The left margin of -8 is half the thumb's 16 px, so its centre stands on the value's point;
    // at either end half of it reaches past the track.
    track.child(div()
                    .absolute()
                    .left(relative(at))
                    .ml(-8)
                    .top(1)
                    .size(16)
                    .rounded(9999)
                    .bg(p.thumb)
                    .shadow({BoxShadow{p.thumb_border, {}, 0, 1}, BoxShadow{p.thumb_shadow, {0, 1}, 3, 0}}));
    // While a press on the track is held, the pointer drags anywhere in the window. The release is
    // watched in every frame, since a press and its release may come with no frame between them.
    track.child(canvas({},
                       [dragging = now.dragging, state, set_value, track_bounds](Bounds, Window& window_, App&) {
                           window_.on_mouse_event<MouseUpEvent>(
                               [state](const MouseUpEvent& e, DispatchPhase phase, Window&, App& a) {
                                   // Listening in the capture phase sees the release before
                                   // elements under the pointer can stop it, wherever in the
                                   // window it happens.
                                   if (phase == DispatchPhase::Capture && e.button == MouseButton::Left) {
                                       set_dragging(state, false, a);
                                   }
                               });
                           // This is the flag as it was when the frame was built, so moves are
                           // followed from the frame after the press.
                           if (!dragging) return;
                           window_.on_mouse_event<MouseMoveEvent>([set_value, track_bounds](const MouseMoveEvent& e,
                                                                                            DispatchPhase phase,
                                                                                            Window& w, App& a) {
                               // A move with no button held is ignored, so the value does not
                               // trail the pointer if a release was not seen.
                               if (phase != DispatchPhase::Capture || !e.dragging()) return;
                               if (const auto v =
                                       pointer_value(*track_bounds, e.position.x, set_value.min, set_value.max)) {
                                   set_value.to_position(*v, w, a);
                               }
                           });
                       })
                    .absolute()
                    .top(0)
                    .left(0)
                    .size_full());

    // The group name must match the one the reset button uses for its hover rule, or that button
    // would never appear.
    return div()
        .id(id_)
        .w_full()
        .flex_col()
        .gap(2)
        .group("slider-" + key)
        .child(std::move(header))
        .child(std::move(track));
}

}  // namespace ui::components::slider
