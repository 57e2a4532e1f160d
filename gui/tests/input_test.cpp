// Input dispatch: clicks and presses in capture and bubble order, propagation and default
// handling, hover, key bindings in key contexts, Tab order and focus rings, file drops,
// cursors and the clipboard.

#include "expected_matchers.hpp"
#include "gui_fixture.hpp"

using platform::testing::FailsWith;

namespace {

using namespace gui;
using gui::testing::GuiTest;
using InputTest = GuiTest;
namespace drive = gui::testing;

// Carries no data, so a binding or handler for it can differ from others by action type alone;
// Confirm below is the one whose value matters as well.
struct Save : ActionOf<Save> {
    static constexpr std::string_view kName = "test::Save";
};
struct Close : ActionOf<Close> {
    static constexpr std::string_view kName = "test::Close";
};
// Two values of one action type. Equality compares the flag, so a keymap can hold separate
// bindings for Confirm{} and Confirm{true} and a lookup can tell them apart; without it both would
// look like the same action.
struct Confirm : ActionOf<Confirm> {
    static constexpr std::string_view kName = "test::Confirm";
    explicit Confirm(bool s = false) : secondary(s) {}
    bool operator==(const Confirm& other) const { return secondary == other.secondary; }
    bool secondary;
};

TEST(Keystrokes, ParseTheBindingNotation) {
    struct Row {
        const char* text;
        bool control, alt, shift;
        const char* key;
    };
    // The modifier names cmd, secondary and ctrl are all expected to set the one control flag, and
    // their order in the text does not matter. A dash separates parts except where it is itself
    // the key: "cmd--" is control plus "-", and a lone "-" is the bare key.
    for (const Row& r : std::initializer_list<Row>{{"cmd-s", true, false, false, "s"},
                                                   {"alt-cmd-h", true, true, false, "h"},
                                                   {"cmd-shift-z", true, false, true, "z"},
                                                   {"secondary-enter", true, false, false, "enter"},
                                                   {"ctrl-tab", true, false, false, "tab"},
                                                   {"cmd--", true, false, false, "-"},
                                                   {"-", false, false, false, "-"},
                                                   {"cmd-,", true, false, false, ","},
                                                   {"escape", false, false, false, "escape"}}) {
        const auto k = Keystroke::parse(r.text);
        // Stops the test on a failed parse, since k is dereferenced right after.
        ASSERT_TRUE(k) << r.text;
        EXPECT_EQ(k->key, r.key) << r.text;
        EXPECT_EQ(k->modifiers, (Modifiers{r.control, r.alt, r.shift, false, false})) << r.text;
    }
    // Empty text and an unknown modifier yield no keystroke. A binding made from such text fails
    // with a message that quotes the notation, so a bad keymap entry can be traced.
    EXPECT_FALSE(Keystroke::parse(""));
    EXPECT_FALSE(Keystroke::parse("hyper-x"));
    EXPECT_THAT(KeyBinding::make("wat-x", Save{}), FailsWith("not a keystroke: wat-x"));
    EXPECT_EQ(Keystroke::parse("cmd-shift-z")->display(), "Ctrl+Shift+Z");
}

TEST(Keystrokes, AShiftedCharacterMatchesTheBindingOfThatCharacter) {
    // Builds a press with both the key's base name and the text it produced. Shift+8 has key "8"
    // and text "*", and matching has to weigh the two.
    const auto typed = [](const char* key, const char* text, Modifiers m) {
        return Keystroke{.modifiers = m, .key = key, .key_char = std::string(text)};
    };
    const Modifiers shift{.shift = true};
    const Modifiers ctrl_shift{.control = true, .shift = true};
    struct Row {
        const char* binding;
        Keystroke typed;
        bool matches;
    };
    // A binding may match in two ways. "shift-8" matches by key and modifiers; "*" matches by the
    // produced text, with Shift used up in producing it. Other modifiers still count, so "cmd-*"
    // needs Control. "shift-*" fails on the same press because Shift is already spent on the star,
    // and "8" fails because Shift is held.
    const Row rows[] = {
        {"shift-8", typed("8", "*", shift), true},
        {"*", typed("8", "*", shift), true},  // the main keyboard's star
        {"*", typed("*", "*", {}), true},  // the keypad's
        {"cmd-*", typed("8", "*", ctrl_shift), true},
        {"8", typed("8", "*", shift), false},
        {"shift-*", typed("8", "*", shift), false},
        {"*", typed("8", "8", {}), false},
        {"cmd-shift-]", typed("]", "}", ctrl_shift), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.binding);
        // The parsed binding is dereferenced unchecked, so each row must hold notation that
        // parses.
        EXPECT_EQ(Keystroke::parse(r.binding)->matches(r.typed), r.matches);
    }
}

// Looks up bindings backwards, from action to key, as a menu or tooltip would need. The action's
// value takes part in the lookup, then the context stack, then the order of adding.
TEST(Keymaps, TheKeyShownForAnActionIsTheOneBoundToAnEqualAction) {
    Keymap keys;
    keys.add(*KeyBinding::make("enter", Confirm{}, "Input"));
    keys.add(*KeyBinding::make("shift-enter", Confirm{true}, "Input"));
    keys.add(*KeyBinding::make("alt-enter", Confirm{true}, "Input"));
    const std::vector<std::string> input{"Input"};
    EXPECT_EQ(keys.binding_for(Confirm{}, input)->text, "enter");
    EXPECT_EQ(keys.binding_for(Confirm{true}, input)->text, "alt-enter");  // the later of two
    EXPECT_EQ(keys.binding_for(Confirm{}, {})->text, "enter");  // off the stack: still the equal one
    // Added last and bound to an equal action, this would win by the later-of-two rule if the
    // context stack did not come first.
    keys.add(*KeyBinding::make("cmd-enter", Confirm{}, "Other"));
    EXPECT_EQ(keys.binding_for(Confirm{}, input)->text, "enter");  // under the stack first
}

// Checks the order of listeners for one press, at a point inside both elements and at a point
// inside the outer one alone.
TEST_F(InputTest, PressesBubbleFromTheInnermostElementUntilStopped) {
    std::vector<std::string> order;
    bool stop_inner = false;
    Window& w = open([&](Window& win, Context<gui::testing::Sketch>&) -> AnyElement {
        // A listener on the window is called in both phases, so it has to look at the phase
        // itself; the elements' on_mouse_down handlers here run while bubbling. It is registered
        // while the tree is being built, as part of drawing.
        win.on_mouse_event<MouseDownEvent>([&](const MouseDownEvent&, DispatchPhase p, Window&, App&) {
            order.push_back(p == DispatchPhase::Capture ? "window capture" : "window bubble");
        });
        return div()
            .id("outer")
            .size_full()
            .on_mouse_down(MouseButton::Left, [&](const MouseDownEvent&, Window&, App&) { order.push_back("outer"); })
            .child(div().id("inner").size(100).on_mouse_down(MouseButton::Left,
                                                             [&](const MouseDownEvent&, Window&, App& a) {
                                                                 order.push_back("inner");
                                                                 // The flag is captured by reference, so the later
                                                                 // press changes behaviour without a new tree.
                                                                 if (stop_inner) a.stop_propagation();
                                                             }));
    });
    drive::mouse_down(w, {50, 50});
    EXPECT_EQ(order, (std::vector<std::string>{"window capture", "inner", "outer", "window bubble"}));
    order.clear();
    // Outside the 100 px inner element but inside the outer one, which fills the window.
    drive::mouse_down(w, {200, 200});
    EXPECT_EQ(order, (std::vector<std::string>{"window capture", "outer", "window bubble"}));
    order.clear();
    // Stopping in the inner element silences the outer one and also the window's bubble call. The
    // capture call has already happened by then.
    stop_inner = true;
    drive::mouse_down(w, {50, 50});
    EXPECT_EQ(order, (std::vector<std::string>{"window capture", "inner"}));
}

// A click is a press and a release over the same element, and it carries the running click count
// of its press.
TEST_F(InputTest, ClicksCountAndNeedTheReleaseOverTheElement) {
    std::vector<int> clicks;
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().size_full().child(div().id("button").size(100).on_click(
            [&](const ClickEvent& e, Window&, App&) { clicks.push_back(e.down.click_count); }));
    });
    drive::click(w, {10, 10});
    // A second click 2 px across and 1 px down from the first still continues the count, giving 2
    // rather than a new 1.
    drive::click(w, {12, 11});
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    drive::mouse_down(w, {10, 10});
    drive::mouse_move(w, {200, 200}, true);
    drive::mouse_up(w, {200, 200});
    EXPECT_EQ(clicks.size(), 2u);  // released elsewhere: no click
}

// The cover has no listeners of its own, so whatever it keeps from the element beneath is due to
// occlude() and not to stopped propagation. Both children are absolute so that they overlap, and
// the cover comes later in the tree, on top.
TEST_F(InputTest, OccludingElementsHideWhatIsBeneath) {
    int below = 0, hovered_changes = 0;
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .size_full()
            .child(div()
                       .id("below")
                       .absolute()
                       .inset(0)
                       .on_hover([&](bool, Window&, App&) { ++hovered_changes; })
                       .on_mouse_down(MouseButton::Left, [&](const MouseDownEvent&, Window&, App&) { ++below; }))
            .child(div().id("cover").absolute().left(0).top(0).size(100).occlude());
    });
    // Beyond the 100 px cover, so the pointer enters the lower element: the first hover change.
    drive::mouse_move(w, {200, 200});
    EXPECT_EQ(hovered_changes, 1);
    drive::mouse_move(w, {50, 50});
    EXPECT_EQ(hovered_changes, 2);  // the cover takes the hover away
    drive::mouse_down(w, {50, 50});
    EXPECT_EQ(below, 0);
    // The same listener still answers where the cover does not reach, which shows that the zero
    // above came from the cover.
    drive::mouse_down(w, {200, 200});
    EXPECT_EQ(below, 1);
}

// Focusing is the default handling of a press on an element that tracks focus. An inner listener
// can cancel it with prevent_default() without stopping propagation.
TEST_F(InputTest, APressFocusesUnlessAnInnerListenerPreventsIt) {
    FocusHandle field = app.focus_handle();
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .size_full()
            .track_focus(field)
            .child(div().id("plain").size(50))
            .child(div().id("button").size(50).on_mouse_down(
                MouseButton::Left, [](const MouseDownEvent&, Window& win, App&) { win.prevent_default(); }));
    });
    // The children stack, each 50 px tall, so y 75 hits the button and y 25 the plain one. The
    // button goes first because once the field has focus, a prevented press would look the same as
    // one that focused it.
    drive::click(w, {25, 75});
    EXPECT_FALSE(field.is_focused(w));
    drive::click(w, {25, 25});
    EXPECT_TRUE(field.is_focused(w));
    EXPECT_FALSE(w.focus_visible());  // focus from the mouse shows no ring
}

TEST_F(InputTest, TheInnermostKeyContextWinsAndActionsBubble) {
    // The same key has a global and an "Editor" binding with different actions, so the action that
    // arrives tells which binding won. "cmd-w" is bound in the inner context.
    app.bind_keys({*KeyBinding::make("cmd-s", Save{}), *KeyBinding::make("cmd-s", Close{}, std::string("Editor")),
                   *KeyBinding::make("cmd-w", Close{}, std::string("Area"))});
    FocusHandle focus = app.focus_handle();
    std::vector<std::string> got;
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .size_full()
            .key_context("Editor")
            .on_action<Save>([&](const Save&, Window&, App&) { got.push_back("save"); })
            .on_action<Close>([&](const Close&, Window&, App&) { got.push_back("editor close"); })
            .child(div().key_context("Area").track_focus(focus).size(50).on_action<Close>(
                [&](const Close&, Window&, App& a) {
                    got.push_back("area close");
                    // Unlike a mouse listener, an action handler ends the dispatch unless it calls
                    // propagate().
                    a.propagate();  // lets it go on to the editor
                }));
    });
    drive::key(w, "s", Modifiers{.control = true});
    EXPECT_TRUE(got.empty());  // no focus: only global bindings, and no app-wide handler of Save
    w.focus(focus);
    frame(w);
    drive::key(w, "s", Modifiers{.control = true});  // "Editor" is inner to the global binding
    drive::key(w, "w", Modifiers{.control = true});
    // Both keys resolve to Close and "save" never shows up. Although cmd-s is bound in "Editor",
    // its action starts at the focused element, so the area's handler still runs before the
    // editor's.
    EXPECT_EQ(got, (std::vector<std::string>{"area close", "editor close", "area close", "editor close"}));
    EXPECT_EQ(w.binding_for(Close{})->text, "cmd-w");
}

TEST_F(InputTest, AppWideActionsTakeWhatNoElementHandles) {
    app.bind_keys({*KeyBinding::make("cmd-q", Close{})});
    int quits = 0;
    // The subscription is held in a local so that the handler stays registered through both
    // dispatches.
    Subscription s = app.on_action<Close>([&](const Close&, App&) { ++quits; });
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full(); });
    drive::key(w, "q", Modifiers{.control = true});
    EXPECT_EQ(quits, 1);
    // Dispatching the action directly goes past the keymap and must reach the same app-wide
    // handler.
    w.dispatch_action(Close{});
    EXPECT_EQ(quits, 2);
}

// The outer element listens in both phases, the inner one while bubbling, so a single press passes
// the outer element, then the inner, then the outer again.
TEST_F(InputTest, KeyListenersCaptureThenBubble) {
    FocusHandle focus = app.focus_handle();
    std::vector<std::string> order;
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .size_full()
            .capture_key_down(
                [&](const KeyDownEvent& e, Window&, App&) { order.push_back("outer capture " + e.keystroke.key); })
            .on_key_down([&](const KeyDownEvent&, Window&, App&) { order.push_back("outer bubble"); })
            .child(div().track_focus(focus).size(10).on_key_down([&](const KeyDownEvent& e, Window&, App& a) {
                order.push_back("inner bubble");
                // Stops one key alone, so the same tree shows the full path with "x" and the cut
                // path with "enter", where the outer bubble call is missing.
                if (e.keystroke.key == "enter") a.stop_propagation();
            }));
    });
    w.focus(focus);
    frame(w);
    drive::key(w, "x", {}, "x");
    drive::key(w, "enter");
    EXPECT_EQ(order, (std::vector<std::string>{"outer capture x", "inner bubble", "outer bubble", "outer capture enter",
                                               "inner bubble"}));
}

TEST_F(InputTest, TabMovesFocusThroughTabStopsWithRings) {
    std::vector<FocusHandle> stops;
    for (int i = 0; i < 3; ++i) stops.push_back(app.focus_handle().tab_stop(true));
    // Focusable, but not marked as a tab stop, so Tab has to pass from "a" to "b" over the element
    // between them.
    FocusHandle skipped = app.focus_handle();
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .size_full()
            .flex_row()
            .child(div().id("a").size(20).track_focus(stops[0]).focus_visible(refine().bg(rgb(0xff0000))))
            .child(div().id("skip").size(20).track_focus(skipped))
            .child(div().id("b").size(20).track_focus(stops[1]))
            .child(div().id("c").size(20).track_focus(stops[2]));
    });
    // With nothing focused, Tab goes to the first stop. Focus from the keyboard sets
    // focus_visible(), unlike focus from a press.
    drive::key(w, "tab");
    EXPECT_TRUE(stops[0].is_focused(w));
    EXPECT_TRUE(w.focus_visible());
    // The ring is a style applied while drawing, so a frame is needed before the scene can show
    // it.
    frame(w);
    bool ring = false;
    for (const Primitive& p : w.rendered_scene().primitives()) {
        // Red is used by the focus_visible style of "a" and nowhere else in this tree, so one red
        // quad proves the ring was drawn.
        if (const auto* q = std::get_if<QuadPrimitive>(&p)) ring |= q->background.color == rgb(0xff0000);
    }
    EXPECT_TRUE(ring);
    drive::key(w, "tab");
    EXPECT_TRUE(stops[1].is_focused(w));
    drive::key(w, "tab");
    drive::key(w, "tab");
    EXPECT_TRUE(stops[0].is_focused(w));  // wraps around
    // Backwards from the first stop wraps to the last.
    drive::key(w, "tab", Modifiers{.shift = true});
    EXPECT_TRUE(stops[2].is_focused(w));
    // The found element may still describe the previous frame. If it is not marked focused yet,
    // the right-hand side draws a frame and asks again.
    EXPECT_TRUE(w.find("c")->focused || (frame(w), w.find("c")->focused));
}

TEST_F(InputTest, FocusObserversLearnOfChanges) {
    FocusHandle a = app.focus_handle(), b = app.focus_handle();
    std::vector<std::string> seen;
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().size_full().child(div().track_focus(a).size(10)).child(div().track_focus(b).size(10));
    });
    // Observers are registered by handle id, one for each handle, and are told of both gain and
    // loss.
    Subscription sa = w.observe_focus(a.id(), [&](bool on, Window&, App&) { seen.push_back(on ? "a in" : "a out"); });
    Subscription sb = w.observe_focus(b.id(), [&](bool on, Window&, App&) { seen.push_back(on ? "b in" : "b out"); });
    app.update(*view, [&](gui::testing::Sketch&, Context<gui::testing::Sketch>&) { w.focus(a); });
    app.update(*view, [&](gui::testing::Sketch&, Context<gui::testing::Sketch>&) { w.focus(b); });
    // Moving focus from one handle to the other reports the loss before the gain.
    EXPECT_EQ(seen, (std::vector<std::string>{"a in", "a out", "b in"}));
}

TEST_F(InputTest, FilesDroppedFromOutsideReachTheElementBeneath) {
    std::vector<std::string> got;
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().size_full().child(div().id("target").size(100).on_drop_files(
            [&](const std::vector<std::string>& paths, Window&, App&) { got = paths; }));
    });
    drive::drop_files(w, {300, 200}, {"/tmp/a.png"});
    EXPECT_TRUE(got.empty());
    // The handler assigns the list rather than appending, so both paths must arrive in a single
    // call and in order.
    drive::drop_files(w, {50, 50}, {"/tmp/a.png", "/tmp/b.mov"});
    EXPECT_EQ(got, (std::vector<std::string>{"/tmp/a.png", "/tmp/b.mov"}));
}

TEST_F(InputTest, HoverLooksAndCursorsFollowThePointer) {
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().size_full().child(
            div().id("button").size(100).bg(rgb(0x0000ff)).hover(refine().bg(rgb(0x00ff00))).cursor_pointer());
    });
    // Keeps the low 24 bits, so that a pixel compares directly with the rgb() literals whatever
    // its top byte holds.
    const auto color_at = [&](std::uint32_t x, std::uint32_t y) { return w.render_image().pixel(x, y) & 0xffffff; };
    EXPECT_EQ(color_at(50, 50), 0x0000ffu);
    drive::mouse_move(w, {50, 50});
    // The hover style shows once the window is drawn again, so each move is followed by a frame
    // before the pixel is read.
    frame(w);
    EXPECT_EQ(color_at(50, 50), 0x00ff00u);
    EXPECT_EQ(w.cursor(), CursorStyle::PointingHand);
    drive::mouse_move(w, {300, 200});
    frame(w);
    EXPECT_EQ(color_at(50, 50), 0x0000ffu);
    EXPECT_EQ(w.cursor(), CursorStyle::Arrow);
}

// Quitting from a window's own handler drops the window only after that handler returns.
TEST_F(InputTest, QuittingFromAMouseListenerKeepsTheWindowUntilItReturns) {
    // The inner listener does nothing but take part in the dispatch: the press visits it first and
    // then bubbles to the outer listener, which quits.
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .size_full()
            .on_mouse_down(MouseButton::Left, [](const MouseDownEvent&, Window&, App& a) { a.quit(); })
            .child(div().size(50).on_mouse_down(MouseButton::Left, [](const MouseDownEvent&, Window&, App&) {}));
    });
    drive::mouse_down(w, {10, 10});
    // The dispatch has returned and the window is still listed, so the code that ran the listener
    // did not lose it midway.
    EXPECT_EQ(app.windows().size(), 1u);
    // Runs the app until the window is gone, for five seconds at most. The reference w must not be
    // used after this.
    EXPECT_TRUE(app.run_until([&] { return app.windows().empty(); }, std::chrono::seconds(5)));
}

TEST_F(InputTest, QuittingFromABoundActionKeepsTheWindowUntilItReturns) {
    // The same rule by the keyboard path: the key resolves to Close, no element handles it, and
    // the app-wide handler quits while the window is still dispatching the key.
    app.bind_keys({*KeyBinding::make("cmd-q", Close{})});
    Subscription s = app.on_action<Close>([](const Close&, App& a) { a.quit(); });
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full(); });
    drive::key(w, "q", Modifiers{.control = true});
    EXPECT_EQ(app.windows().size(), 1u);
    EXPECT_TRUE(app.run_until([&] { return app.windows().empty(); }, std::chrono::seconds(5)));
}

TEST_F(InputTest, ClipboardKeepsText) {
    // The check mark takes several bytes in UTF-8, so the text must survive as more than ASCII.
    app.write_to_clipboard("Kinema ✓");
    EXPECT_EQ(app.read_from_clipboard(), "Kinema ✓");
}

}  // namespace
