/*
 * Drives toasts through a real window and checks them from three sides: the app-wide ToastSlot,
 * the element records found by id, and the primitives of the painted scene. Tests change state
 * with show_toast, dismiss_toast or input events, then call frame() before they look up elements
 * or paint, since both reflect the last drawn frame. Checks of settled colours and positions first
 * wait out the enter animation, because a row starts transparent and, with full animation, lower
 * down. The fixture's counters record redraws, keys reaching the root and action runs.
 */
#include "ui/toast.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "event_driver.hpp"
#include "gui-kit/root.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;
namespace gt = gui::testing;

// Pins the default lifetime at compile time, so no test has to wait it out. Tests that need a
// toast to expire pass a short lifetime of their own.
static_assert(kToastLifetime == std::chrono::seconds(8));

// Long enough to wrap at the widest row, in words that break at their spaces.
constexpr const char* kLongMessage =
    "The render of the main composition stopped because the disk holding the cache is full; free some space "
    "or choose another cache folder and start the render again";

// The view builder and the handlers capture the fixture itself, so they write straight into its
// counters and a test can read them after sending an event.
class ToastTest : public gt::GuiTest {
protected:
    // Runs before a test opens its window, so the kit and the icons are already in place for the
    // first frame.
    ToastTest() {
        gui_kit::init(app);
        ui::testing::use_test_icons(app);
    }

    // A window whose root holds the toast as its last child, counting the keys that reach it.
    gui::Window& open_view(gui::Size size = {800, 400}) {
        return open(
            [this](gui::Window& w, gui::Context<gt::Sketch>& cx) -> gui::AnyElement {
                // Counts runs of the builder, so an unchanged number means that the view was not
                // redrawn.
                ++renders;
                gui::Div root = gui::div().relative().size_full().on_key_down(
                    [this](const gui::KeyDownEvent&, gui::Window&, gui::App&) { ++keys_at_root; });
                // An empty result means there is nothing to show, and the root then stays without
                // a child.
                if (std::optional<gui::AnyElement> toast = render_toast(w, cx.app())) {
                    root.child(std::move(*toast));
                }
                return root;
            },
            size);
    }
    // Null both when the slot was never created and when it is empty. The pointer leads into the
    // slot itself, so fetch it again after anything that shows or dismisses a toast.
    const Toast* current() {
        const ToastSlot* slot = app.try_global<ToastSlot>();
        return slot != nullptr && slot->current ? &*slot->current : nullptr;
    }
    // Needs a slot, so call it only after a toast has been shown. The id outlives the toast: it
    // still answers after a dismissal.
    std::uint64_t shown_id() { return app.try_global<ToastSlot>()->id; }
    // Runs the loop for `d`.
    void wait(std::chrono::milliseconds d) {
        // The condition never holds, so the loop keeps handling timers and events until the time
        // is up.
        app.run_until([] { return false; }, d);
    }
    // Returns as soon as the slot is empty; `limit` is only a ceiling, and reaching it fails the
    // test.
    void wait_until_gone(std::chrono::milliseconds limit) {
        EXPECT_TRUE(app.run_until([this] { return current() == nullptr; }, limit));
    }
    // The painted row: the quad filled with the toast background.
    std::optional<gui::QuadPrimitive> row_quad(gui::Window& w) {
        // Hue, saturation and lightness are compared but alpha is not, because the fade changes
        // alpha and the row must be found halfway through it as well.
        const gui::Hsla bg = current_palette(app).toast_background;
        for (const gui::Primitive& p : w.rendered_scene().primitives()) {
            const auto* q = std::get_if<gui::QuadPrimitive>(&p);
            if (q != nullptr && q->background.kind == gui::Fill::Kind::Solid && q->background.color.h == bg.h &&
                q->background.color.s == bg.s && q->background.color.l == bg.l)
                return *q;
        }
        return std::nullopt;
    }
    // The solid quad painted exactly over `b`, the last one when several are.
    std::optional<gui::QuadPrimitive> quad_over(gui::Window& w, gui::Bounds b) {
        std::optional<gui::QuadPrimitive> found;
        for (const gui::Primitive& p : w.rendered_scene().primitives()) {
            const auto* q = std::get_if<gui::QuadPrimitive>(&p);
            if (q != nullptr && q->bounds == b && q->background.kind == gui::Fill::Kind::Solid) found = *q;
        }
        return found;
    }
    // The painted text showing exactly `text`.
    std::optional<gui::TextPrimitive> text_painted(gui::Window& w, const std::string& text) {
        for (const gui::TextPrimitive& t :
             ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, w.viewport_size()})) {
            if (gt::painted_text(t) == text) return t;
        }
        return std::nullopt;
    }
    // Kept in paint order, which the tests rely on: the alert icon of a sticky toast comes first
    // and the close icon last.
    std::vector<gui::IconPrimitive> icons(gui::Window& w) {
        std::vector<gui::IconPrimitive> out;
        for (const gui::Primitive& p : w.rendered_scene().primitives()) {
            if (const auto* i = std::get_if<gui::IconPrimitive>(&p)) out.push_back(*i);
        }
        return out;
    }
    // The keyboard focus look: a 4 px ring in `focus_ring` and a 2 px one in `background`.
    bool focus_ring_around(gui::Window& w, gui::Bounds b) {
        // Both rings must lie on exactly these bounds. They may come in either order among other
        // shadows, and one of them alone is not enough.
        const Palette& p = current_palette(app);
        bool outer = false, inner = false;
        for (const gui::Primitive& prim : w.rendered_scene().primitives()) {
            const auto* sh = std::get_if<gui::ShadowPrimitive>(&prim);
            if (sh == nullptr || sh->bounds != b) continue;
            outer = outer || (sh->shadow == gui::BoxShadow{p.focus_ring, {}, 0, 4});
            inner = inner || (sh->shadow == gui::BoxShadow{p.background, {}, 0, 2});
        }
        return outer && inner;
    }
    // A toast whose action counts its runs and then does `also`.
    Toast with_action(std::function<void(gui::App&)> also = {}) {
        // `also` is copied into the handler, so it lives as long as the toast's action. An empty
        // function is skipped, which lets callers leave it out.
        return Toast{"Layer locked", ToastAction{"Unlock", handler([this, also](gui::Window&, gui::App& a) {
                                                     ++action_runs;
                                                     if (also) also(a);
                                                 })},
                     false};
    }

    // Never reset: a test copies the value and compares it later.
    int renders = 0;
    int keys_at_root = 0;
    int action_runs = 0;
};

TEST_F(ToastTest, NothingShowsWithoutASlotAndDismissingThenCreatesNone) {
    gui::Window& w = open_view();
    dismiss_toast(app);
    // Asks for the global itself, since current() gives null for a missing slot and for an empty
    // one alike.
    EXPECT_FALSE(app.has_global<ToastSlot>());
    EXPECT_EQ(w.find("toast-close"), nullptr);
}

TEST_F(ToastTest, ANewToastReplacesTheShownOneAndTheOldTimerLeavesItAlone) {
    gui::Window& w = open_view();
    // This 30 ms timer is still pending when the second toast takes the slot with the default 8
    // seconds.
    show_toast(Toast{"First", std::nullopt, false}, app, 30ms);
    frame(w);
    ASSERT_NE(w.find("toast-close"), nullptr);
    EXPECT_NE(w.find("toast-close")->path.find("toast:1/"), std::string::npos);  // its own animation
    show_toast(Toast{"First", std::nullopt, false}, app);  // the same text: a new id, a full lifetime
    frame(w);
    EXPECT_EQ(shown_id(), 2u);
    EXPECT_NE(w.find("toast-close")->path.find("toast:2/"), std::string::npos);  // animation from its start
    // 150 ms is well past the first timer and far short of the second, so a toast that is still
    // here was spared by the first timer. The texts are equal, which leaves the id as the only
    // thing to tell the two apart.
    wait(150ms);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->message, "First");
}

TEST_F(ToastTest, APlainToastLeavesByItselfAndAStickyOneStays) {
    gui::Window& w = open_view();
    show_toast(Toast{"Saved", std::nullopt, false}, app, 20ms);
    frame(w);
    // Taken after the toast has been drawn, so a higher count later comes from its removal and not
    // from its first appearance.
    const int before = renders;
    wait_until_gone(2s);
    frame(w);
    EXPECT_GT(renders, before);  // the dismissal redraws
    EXPECT_EQ(w.find("toast-close"), nullptr);
    EXPECT_EQ(shown_id(), 1u);  // a dismissal keeps the count

    show_toast(Toast{"Render failed", std::nullopt, true}, app, 20ms);
    // Six times the lifetime passed in, which a sticky toast ignores.
    wait(120ms);
    EXPECT_NE(current(), nullptr);
}

TEST_F(ToastTest, ATimerThatFindsItsToastClosedDoesNothing) {
    gui::Window& w = open_view();
    // Long enough for the toast to be closed by hand while its timer is still running.
    show_toast(Toast{"Saved", std::nullopt, false}, app, 250ms);
    frame(w);
    dismiss_toast(app);
    frame(w);
    wait(50ms);  // the window settles
    frame(w);
    // Read only after the redraw for the dismissal is done, so that one is not counted. The
    // comparison below also relies on frame() not running the builder when nothing has changed.
    const int before = renders;
    // A timer due after the toast's: once it has run, so has the toast's.
    bool later_ran = false;
    app.timer(300ms).then([&later_ran](gui::App&) { later_ran = true; }, app).detach();
    ASSERT_TRUE(app.run_until([&] { return later_ran; }, 5s));
    frame(w);
    EXPECT_EQ(renders, before);  // no redraw when the timer finds nothing to hide
}

TEST_F(ToastTest, AStickyToastCarriesTheAlertIconAndTheDangerBorder) {
    const Palette& p = current_palette(app);
    for (const bool sticky : {false, true}) {
        SCOPED_TRACE(sticky ? "sticky" : "plain");
        gui::Window& w = open_view();
        show_toast(Toast{"Render failed", std::nullopt, sticky}, app);
        wait(200ms);  // the enter animation has played
        frame(w);
        const std::optional<gui::QuadPrimitive> row = row_quad(w);
        ASSERT_TRUE(row);
        // row_quad ignores alpha, but this comparison includes it, so it also shows that the fade
        // has finished.
        EXPECT_EQ(row->background.color, p.toast_background);
        const std::vector<gui::IconPrimitive> drawn = icons(w);
        EXPECT_EQ(w.find("toast-action"), nullptr);  // no action, no action button
        ASSERT_NE(w.find("toast-close"), nullptr);
        if (sticky) {
            EXPECT_EQ(row->border.left, 1);
            EXPECT_EQ(row->border_color, p.toast_danger);
            ASSERT_EQ(drawn.size(), 2u);
            EXPECT_EQ(drawn[0].color, p.toast_danger);
            EXPECT_EQ(drawn[0].bounds.size, (gui::Size{16, 16}));
            // The border takes 1 px of the row's width and the padding starts inside it, so the
            // icon sits 13 px from the row's outer edge. A plain toast has no border, and its
            // message starts at 14.
            EXPECT_EQ(drawn[0].bounds.left() - row->bounds.left(), 12 + 1);  // padding inside the border
        } else {
            EXPECT_EQ(row->border.left, 0);
            ASSERT_EQ(drawn.size(), 1u);
            const std::optional<gui::TextPrimitive> message = text_painted(w, "Render failed");
            ASSERT_TRUE(message);
            EXPECT_EQ(message->origin.x - row->bounds.left(), 14);
        }
        // The close icon is painted last in both cases, so back() finds it whether or not an alert
        // icon precedes it.
        EXPECT_EQ(drawn.back().bounds.size, (gui::Size{14, 14}));
        EXPECT_EQ(drawn.back().color, p.toast_text);
        const gui::Bounds close = w.find("toast-close")->bounds;
        EXPECT_EQ(close.size, (gui::Size{28, 28}));
        // The button's 8 px gap is measured from inside the border, which adds 1 px on a sticky
        // toast.
        EXPECT_EQ(row->bounds.right() - close.right(), 8 + (sticky ? 1 : 0));
        EXPECT_EQ(w.viewport_size().height - row->bounds.bottom(), 20);
        EXPECT_FLOAT_EQ(row->bounds.center().x, w.viewport_size().width / 2);
        // The slot belongs to the app and not to the window, so without this the toast would still
        // be there when the next pass opens its window.
        dismiss_toast(app);
    }
}

TEST_F(ToastTest, ButtonsNameThemselvesAndShowTheirLook) {
    const Palette& p = current_palette(app);
    gui::Window& w = open_view();
    show_toast(Toast{"Layer locked", ToastAction{"Unlock", handler([](gui::Window&, gui::App&) {})}, false}, app);
    wait(200ms);  // faded in
    frame(w);
    const gui::ElementRecord* action = w.find("toast-action");
    const gui::ElementRecord* close = w.find("toast-close");
    ASSERT_NE(action, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(action->role, "button");
    EXPECT_EQ(action->label, "Unlock");
    EXPECT_EQ(action->bounds.size.height, 28);
    EXPECT_EQ(close->role, "button");
    EXPECT_EQ(close->label, "Dismiss");
    EXPECT_LT(action->bounds.right(), close->bounds.left());
    const std::optional<gui::QuadPrimitive> action_quad = quad_over(w, action->bounds);
    ASSERT_TRUE(action_quad);
    EXPECT_EQ(action_quad->background.color, p.toast_control);
    // The lookup needs a solid quad with exactly the button's bounds, so the row's own larger
    // background does not count.
    EXPECT_FALSE(quad_over(w, close->bounds));  // no ground until hovered

    gt::mouse_move(w, close->bounds.center());
    frame(w);
    // Looked up afresh, because the frame after the mouse move may have replaced the record that
    // `close` points to.
    const std::optional<gui::QuadPrimitive> hovered = quad_over(w, w.find("toast-close")->bounds);
    ASSERT_TRUE(hovered);
    EXPECT_EQ(hovered->background.color, p.toast_control_hover);
    // The tooltip opens after a delay; three seconds is only the ceiling.
    ASSERT_TRUE(app.run_until([&] { return w.tooltip().has_value(); }, 3s));
    frame(w);
    // The close button draws an icon and carries the word only as its label, so painted text must
    // come from the tooltip.
    EXPECT_TRUE(text_painted(w, "Dismiss"));
}

TEST_F(ToastTest, TheMessageWrapsWithinTheWidestRow) {
    gui::Window& w = open_view();
    show_toast(Toast{kLongMessage, std::nullopt, false}, app);
    wait(200ms);
    frame(w);
    const std::optional<gui::QuadPrimitive> row = row_quad(w);
    ASSERT_TRUE(row);
    // The window would allow 800 - 32 = 768 px, so here the row's own maximum of 560 decides.
    EXPECT_EQ(row->bounds.size.width, 560);
    EXPECT_GT(row->bounds.size.height, 42);  // more than one line
    const gui::Bounds close = w.find("toast-close")->bounds;
    EXPECT_GE(close.left(), row->bounds.left());
    EXPECT_LE(close.right(), row->bounds.right());
    EXPECT_GE(close.top(), row->bounds.top());
    EXPECT_LE(close.bottom(), row->bounds.bottom());
}

TEST_F(ToastTest, InANarrowWindowTheRowKeepsSixteenPixelsFromEachSide) {
    gui::Window& w = open_view({300, 400});
    show_toast(Toast{kLongMessage, std::nullopt, false}, app);
    wait(200ms);
    frame(w);
    const std::optional<gui::QuadPrimitive> row = row_quad(w);
    ASSERT_TRUE(row);
    // The side margins leave 268 px, less than the 560 px maximum, so in this window they decide
    // the width.
    EXPECT_EQ(row->bounds.size.width, 300 - 32);
    EXPECT_EQ(row->bounds.left(), 16);
}

TEST_F(ToastTest, ClickingTheActionDismissesFirstSoANewToastFromItStays) {
    gui::Window& w = open_view();
    // The action shows a second toast from within its own click. If the first were dismissed after
    // the callback instead of before it, that dismissal would empty the slot and "Unlocked" would
    // vanish at once.
    show_toast(with_action([](gui::App& a) { show_toast(Toast{"Unlocked", std::nullopt, false}, a); }), app);
    frame(w);
    gt::click(w, w.find("toast-action")->bounds.center());
    EXPECT_EQ(action_runs, 1);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->message, "Unlocked");
    // Only the two shows count; the dismissal between them does not raise the id.
    EXPECT_EQ(shown_id(), 2u);
    frame(w);
    EXPECT_EQ(w.find("toast-action"), nullptr);

    gt::click(w, w.find("toast-close")->bounds.center());
    EXPECT_EQ(current(), nullptr);
    frame(w);
    EXPECT_EQ(w.find("toast-close"), nullptr);
}

TEST_F(ToastTest, EnterOrSpaceWithoutModifiersPressesAFocusedButton) {
    struct Case {
        const char* key;
        gui::Modifiers modifiers;
        bool presses;
    };
    gui::Modifiers shift, control;
    shift.shift = true;
    control.control = true;
    const Case cases[] = {
        {"enter", {}, true}, {"space", {}, true}, {"enter", shift, false}, {"space", control, false}, {"a", {}, false},
    };
    gui::Window& w = open_view();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        action_runs = 0;
        keys_at_root = 0;
        // Each case starts with a new toast, whether the last key closed the previous one or left
        // it standing.
        show_toast(with_action(), app);
        frame(w);
        gt::key(w, "tab");  // keyboard focus on the action button
        frame(w);
        ASSERT_TRUE(w.find("toast-action")->focused);
        // Cleared again so that only the key under test is counted, not the tab that set the
        // focus.
        keys_at_root = 0;
        gt::key(w, c.key, c.modifiers);
        EXPECT_EQ(action_runs, c.presses ? 1 : 0);
        // A press runs the action and also dismisses the toast, while a key that does not press
        // must leave it showing.
        EXPECT_EQ(current() == nullptr, c.presses);
        // The toast is an overlay: its keys start at the window, never at the view's root.
        EXPECT_EQ(keys_at_root, 0);
        frame(w);
        // Drops the focus so that the tab of the next case starts afresh and lands on the action
        // button again.
        w.blur();
    }
    show_toast(Toast{"Saved", std::nullopt, false}, app);
    wait(200ms);  // faded in
    frame(w);
    gt::key(w, "tab");
    frame(w);
    ASSERT_TRUE(w.find("toast-close")->focused);  // the close button alone is a tab stop now
    EXPECT_TRUE(focus_ring_around(w, w.find("toast-close")->bounds));
    gt::key(w, "space");
    EXPECT_EQ(current(), nullptr);
}

TEST_F(ToastTest, AClickDoesNotMoveKeyboardFocus) {
    gui::Window& w = open_view();
    show_toast(with_action([](gui::App& a) { show_toast(Toast{"Again", std::nullopt, false}, a); }), app);
    frame(w);
    wait(200ms);
    frame(w);
    // Only the press is sent. A full click would close the toast and leave no button to look up
    // afterwards.
    gt::mouse_down(w, w.find("toast-close")->bounds.center());
    frame(w);
    EXPECT_FALSE(w.find("toast-close")->focused);
    EXPECT_FALSE(focus_ring_around(w, w.find("toast-close")->bounds));
}

TEST_F(ToastTest, WithReducedDizoreTheToastOnlyFadesInQuickly) {
    for (const bool reduced : {true, false}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        // Set before the toast is shown, so that its enter animation starts in the chosen mode.
        app.set_reduce_dizore(reduced);
        gui::Window& w = open_view();
        show_toast(Toast{"Saved", std::nullopt, true}, app);
        frame(w);
        const auto started = std::chrono::steady_clock::now();
        const std::optional<gui::QuadPrimitive> first = row_quad(w);
        ASSERT_TRUE(first);
        // Drawn straight after the show, so the fade has hardly begun; the small margin allows for
        // the time the frame itself took.
        EXPECT_LT(first->background.color.a, 0.05f);  // it starts transparent
        wait(100ms);
        frame(w);
        // The real time is measured because a busy machine can stretch the 100 ms wait. Beyond 150
        // ms the 160 ms fade may already be over, and the check for a partly faded row is skipped.
        const auto elapsed = std::chrono::steady_clock::now() - started;
        const std::optional<gui::QuadPrimitive> later = row_quad(w);
        ASSERT_TRUE(later);
        const float full = current_palette(app).toast_background.a;
        if (reduced) {
            EXPECT_FLOAT_EQ(later->background.color.a, full);  // 80 ms are over
            EXPECT_EQ(later->bounds, first->bounds);  // without moving
        } else {
            if (elapsed < 150ms) {
                EXPECT_LT(later->background.color.a, full);  // 160 ms are not
            }
            // Together with the first wait this makes at least 300 ms, well past the 160 ms
            // animation.
            wait(200ms);
            frame(w);
            const std::optional<gui::QuadPrimitive> settled = row_quad(w);
            ASSERT_TRUE(settled);
            // y grows downwards, so the first frame's larger y means the row started lower. Asking
            // for 10 of the 12 px leaves room for movement already made by that frame.
            EXPECT_GT(first->bounds.origin.y, settled->bounds.origin.y + 10);  // it rose about 12 px
            EXPECT_EQ(first->bounds.size, settled->bounds.size);
        }
        dismiss_toast(app);
        frame(w);
    }
}

}  // namespace
}  // namespace ui
