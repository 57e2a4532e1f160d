/*
 * Shows one short message at a time near the bottom of the window, with a close button and an
 * optional action. show_toast puts the message in the ToastSlot global and starts a timer unless
 * it is sticky; render_toast draws whatever the slot holds and dismiss_toast empties it. The
 * slot's id ties these together: it grows with each toast, so an old timer cannot close a newer
 * toast and each toast gets its own entrance.
 */
#include "ui/toast.hpp"

#include <string_view>
#include <utility>

#include "gui-kit/icon.hpp"
#include "gui/element/anchored.hpp"
#include "gui/element/animation.hpp"
#include "gui/element/div.hpp"
#include "ui/activation.hpp"
#include "ui/easing.hpp"
#include "ui/focus_ring.hpp"
#include "ui/palette.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"
#include "ui/widget_strings.hpp"

namespace ui {
namespace {

constexpr std::chrono::milliseconds kEnterDuration{160};
constexpr std::chrono::milliseconds kEnterDurationReduced{80};
constexpr float kEnterRise = 12;
constexpr float kBottomGap = 20;

// Focus handles for the two buttons, fetched once per render and passed down, because the
// animation callback has no window or app to fetch them with.
struct ToastFocus {
    gui::FocusHandle action;
    gui::FocusHandle close;
};

// A toast button: dismisses the toast, then runs `then` (if any), on a click or on Enter or
// Space while focused. A press does not move keyboard focus.
gui::Div toast_button(const char* id, const gui::FocusHandle& focus, const Palette& p, Handler then) {
    return gui::div()
        .id(id)
        .role("button")
        .track_focus(focus)
        .flex()
        .items_center()
        .h(28)
        .flex_shrink_0()
        .rounded(6)
        .cursor_pointer()
        .hover(gui::refine().bg(p.toast_control_hover))
        .focus_visible(gui::refine().shadow(focus_ring_shadows(p)))
        .on_mouse_down(gui::MouseButton::Left,
                       [](const gui::MouseDownEvent&, gui::Window& w, gui::App&) { w.prevent_default(); })
        .on_click([then](const gui::ClickEvent&, gui::Window& w, gui::App& a) {
            // Dismissing comes first, so a handler that shows a new toast does not have it closed
            // straight away.
            dismiss_toast(a);
            if (then) (*then)(w, a);
        })
        .on_key_down([then](const gui::KeyDownEvent& e, gui::Window& w, gui::App& a) {
            if (!activates(e)) return;
            // Keeps the key press from also triggering something further up the element tree.
            a.stop_propagation();
            dismiss_toast(a);
            if (then) (*then)(w, a);
        });
}

gui::Div toast_row(const Toast& toast, const Palette& p, const ToastFocus& focus) {
    // One string serves as both the close button's label and its tooltip.
    const std::string dismiss(widget_strings().dismiss);

    gui::Div row = with_text_style(gui::div(), preset::body)
                       .occlude()
                       .max_w(560)
                       .min_w(0)
                       .flex()
                       .flex_row()
                       .items_center()
                       .gap(12)
                       .pt(8)
                       .pr(8)
                       .pb(8)
                       .pl(toast.sticky ? 12 : 14)
                       .rounded(12)
                       .bg(p.toast_background)
                       .text_color(p.toast_text)
                       .shadow(card_shadows(p));
    // A sticky toast is marked with an icon and a border in the danger colour, as it stays until
    // dismissed or replaced.
    if (toast.sticky) {
        row.border(1)
            .border_color(p.toast_danger)
            .child(gui::div()
                       .flex_shrink_0()
                       .text_color(p.toast_danger)
                       .child(gui_kit::icon("icons/circle-alert.svg", 16)));
    }
    // The zero minimum width lets a long message shrink and wrap instead of pushing the buttons
    // out of the row.
    row.child(gui::div().flex_1().min_w(0).py(4).child(toast.message));
    if (toast.action) {
        row.child(
            with_text_style(toast_button("toast-action", focus.action, p, toast.action->handler), preset::body_medium)
                .label(toast.action->label)
                .px(10)
                .bg(p.toast_control)
                .text_color(p.toast_text)
                .whitespace_nowrap()
                .child(toast.action->label));
    }
    // A null handler makes this button dismiss and nothing more.
    return std::move(row).child(toast_button("toast-close", focus.close, p, nullptr)
                                    .label(dismiss)
                                    .w(28)
                                    .justify_center()
                                    .tooltip(components::tooltip::tip_builder(components::tooltip::Tip(dismiss)))
                                    .child(gui_kit::icon("icons/x.svg", 14)));
}

}  // namespace

// Replaces any toast already showing; there is no queue. A sticky toast ignores the lifetime.
void show_toast(Toast toast, gui::App& app, std::chrono::milliseconds lifetime) {
    // Read before the move below, which leaves the toast's contents unspecified.
    const bool sticky = toast.sticky;
    ToastSlot& slot = app.default_global<ToastSlot>();
    ++slot.id;
    slot.current = std::move(toast);
    app.refresh_windows();
    if (sticky) return;
    app.timer(lifetime)
        .then(
            [id = slot.id](gui::App& a) {
                const ToastSlot* s = a.try_global<ToastSlot>();
                // If toast 4 is replaced by toast 5 before its time is up, timer 4 finds id 5 and
                // leaves it alone.
                if (s != nullptr && s->id == id) dismiss_toast(a);
            },
            app)
        .detach();
}

// Does nothing when no toast is showing, so repeated calls cost no refresh. The id is kept, so
// later toasts still get new numbers.
void dismiss_toast(gui::App& app) {
    ToastSlot* slot = app.try_global<ToastSlot>();
    if (slot == nullptr || !slot->current) return;
    slot->current.reset();
    app.refresh_windows();
}

// Returns nullopt when there is nothing to draw.
std::optional<gui::AnyElement> render_toast(gui::Window& window, gui::App& app) {
    const ToastSlot* slot = app.try_global<ToastSlot>();
    if (slot == nullptr || !slot->current) return std::nullopt;
    const std::uint64_t id = slot->id;
    const Palette& p = current_palette(app);
    const bool reduced = app.reduce_dizore();
    const ToastFocus focus{kept_tab_stop(window, app, "toast-action"), kept_tab_stop(window, app, "toast-close")};

    gui::Animation enter;
    enter.duration = reduced ? kEnterDurationReduced : kEnterDuration;
    enter.oneshot = true;
    enter.easing = enter_easing;
    auto animated =
        gui::with_animation(gui::ElementId("toast", static_cast<std::int64_t>(id)), std::move(enter),
                            [toast = *slot->current, palette = &p, focus, reduced](float progress) -> gui::AnyElement {
                                // The fade always runs, but the rise is left out for reduced
                                // motion. At progress 0.25 the row sits 9 below its place, at 1
                                // exactly on it.
                                gui::Div row = toast_row(toast, *palette, focus).opacity(progress);
                                // The wrapper is pinned to the bottom: a negative bottom margin
                                // lowers the row, so it rises into place.
                                if (!reduced) row.mb(-(1 - progress) * kEnterRise);
                                return row;
                            });
    const gui::Size size = window.viewport_size();
    // The box spans the window and centres the row in it. In a window 900 high its bottom edge is
    // pinned at 880.
    return gui::AnyElement(gui::deferred(
        gui::anchored()
            .position({0, size.height - kBottomGap})
            .anchor(gui::Corner::BottomLeft)
            .child(gui::div().w(size.width).px(16).flex().flex_row().justify_center().child(std::move(animated))),
        kToastLayer));
}

}  // namespace ui
