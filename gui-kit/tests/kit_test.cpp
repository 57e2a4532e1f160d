// The kit's controls in a window: theme, buttons, popup menus from a dropdown, text input
// (typed and composed by an IME), switch, dialogs, notifications and tooltips.

#include <optional>
#include <string>
#include <variant>

#include "gui-kit/button.hpp"
#include "gui-kit/switch.hpp"
#include "gui-kit/text_input.hpp"
#include "gui-kit/theme.hpp"
#include "gui-kit/tooltip.hpp"
#include "kit_fixture.hpp"

namespace {

using namespace gui;
using gui_kit::test::KitTest;
namespace drive = gui::testing;

// An action without data of its own; the menu and tooltip tests use it as something to dispatch
// and to bind.
struct Rename : ActionOf<Rename> {
    static constexpr std::string_view kName = "test::Rename";
};

// Six hex digits give an opaque colour and eight carry their own alpha, while three digits or
// letters that are not hex leave the default in place. The rest follows a configuration from
// install through a change of mode.
TEST_F(KitTest, ThemeConfigurationsAndModes) {
    const gui_kit::ThemeConfig light = gui_kit::default_config(gui_kit::ThemeMode::Light);
    const gui_kit::ThemeConfig brand = light.with(
        {{"primary.background", "#d70a0f"}, {"ring", "#d70a0f80"}, {"overlay", "#abc"}, {"caret", "#zzzzzz"}});
    EXPECT_EQ(brand.colors.at("primary.background"), rgb(0xd70a0f));
    EXPECT_EQ(brand.colors.at("ring"), rgba(0xd70a0f80));
    EXPECT_EQ(brand.colors.at("overlay"), light.colors.at("overlay"));  // not a colour text: skipped
    EXPECT_EQ(brand.colors.at("caret"), light.colors.at("caret"));
    int changes = 0;
    // The subscription is held in a local so that the observer stays registered to the end of the
    // test.
    Subscription s = app.observe_global<gui_kit::Theme>([&](App&) { ++changes; });
    gui_kit::Theme::install(app, brand, gui_kit::default_config(gui_kit::ThemeMode::Dark));
    // install sets the two configurations and not the mode, so this reads the branded light one
    // until change is called.
    EXPECT_EQ(gui_kit::color(app, "primary.background"), rgb(0xd70a0f));
    gui_kit::Theme::change(app, gui_kit::ThemeMode::Dark);
    EXPECT_TRUE(gui_kit::Theme::global(app).is_dark());
    EXPECT_EQ(gui_kit::color(app, "background"),
              gui_kit::default_config(gui_kit::ThemeMode::Dark).colors.at("background"));
    EXPECT_EQ(gui_kit::color(app, "no.such.key"), kTransparent);
    // One for install and one for change; looking colours up in between does not count as a
    // change.
    EXPECT_EQ(changes, 2);
}

TEST_F(KitTest, ButtonsActOnClicksAndOnEnterOrSpaceWhenFocused) {
    int pressed = 0;
    Window& w = open_kit([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .p(20)
            .flex_row()
            .gap(8)
            .child(gui_kit::Button("save").label("Save").primary().on_click(
                [&](const ClickEvent&, Window&, App&) { ++pressed; }))
            .child(gui_kit::Button("off").label("Off").disabled(true).on_click(
                [&](const ClickEvent&, Window&, App&) { ++pressed; }));
    });
    click(w, "save");
    EXPECT_EQ(pressed, 1);
    click(w, "off");
    EXPECT_EQ(pressed, 1);
    // Drops any focus left by the clicks, so that Tab starts afresh and what it reaches is a
    // result of Tab alone.
    w.blur();
    drive::key(w, "tab");
    frame(w);
    drive::key(w, "enter");
    drive::key(w, "space", {}, " ");
    drive::key(w, "enter", Modifiers{.shift = true});
    // One from the click, one from Enter and one from Space. Enter with Shift adds nothing, nor
    // did the click on the disabled button.
    EXPECT_EQ(pressed, 3);
}

// The outer div tracks the editor's focus and listens for Rename, while the menu is opened from a
// button inside it. Naming the editor as the action context is what sends a chosen item's action
// there, even though the menu was used in between.
TEST_F(KitTest, ADropdownOpensAPopupMenuAndAChosenItemActsOnTheFocusedElement) {
    FocusHandle editor = app.focus_handle();
    int renamed = 0, handled = 0;
    Window& w = open_kit([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div()
            .size_full()
            .track_focus(editor)
            .on_action<Rename>([&](const Rename&, Window&, App&) { ++renamed; })
            .child(div().p(20).child(
                gui_kit::Button("layer").label("Layer").ghost().dropdown_menu([&](gui_kit::PopupMenu m, Window&, App&) {
                    return std::move(m)
                        .item("Rename", Rename{})
                        .separator()
                        .item("Locked", Rename{}, true, true)
                        .entry("Duplicate", [&](Window&, App&) { ++handled; })
                        .action_context(editor);
                })));
    });
    w.focus(editor);
    frame(w);
    click(w, "layer");
    // Menu ids count every row, separators included: Rename is 0, the separator 1, Locked 2 and
    // Duplicate 3.
    ASSERT_NE(w.find("menu-item:0"), nullptr);
    EXPECT_EQ(w.find("menu-item:0")->label, "Rename");
    click(w, "menu-item:2");  // disabled: nothing, still open
    EXPECT_NE(w.find("menu-item:0"), nullptr);
    click(w, "menu-item:0");
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(w.find("menu-item:0"), nullptr);  // chosen: closed
    EXPECT_TRUE(editor.is_focused(w));
    click(w, "layer");  // a fresh menu, worked from the keys
    // The first Down lands on Rename. The second passes over the separator and the disabled Locked
    // to Duplicate, whose callback Enter then runs.
    drive::key(w, "down");
    drive::key(w, "down");
    drive::key(w, "enter");
    frame(w);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(w.find("menu-item:0"), nullptr);
    click(w, "layer");
    // The window is 500 by 400, the fixture's default, so this point is near its far corner, well
    // away from the button at the top left.
    drive::click(w, {480, 380});  // a press outside closes it
    frame(w);
    EXPECT_EQ(w.find("menu-item:0"), nullptr);
}

TEST_F(KitTest, AMenuAsTallAsItsLimitDrawsWithinIt) {
    // Two rows of 28 and a separator of 9: drawn at the height its limit is measured against.
    constexpr float kNatural = 2 * 28 + 9;
    Window& w = open_kit([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().p(20).child(
            gui_kit::Button("layer").label("Layer").dropdown_menu([&](gui_kit::PopupMenu m, Window&, App&) {
                // The limit is set to exactly the height the rows need, 65. If the popup counted
                // anything more against it, the rows would have to give way.
                return std::move(m).item("Rename", Rename{}).separator().item("Lock", Rename{}).max_h(kNatural);
            }));
    });
    click(w, "layer");
    const ElementRecord* popup = w.find("popup-menu");
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->bounds.size.height, kNatural);
    // The space between the two items is the separator's full 9, which shows that it was not
    // squeezed to fit.
    EXPECT_FLOAT_EQ(w.find("menu-item:2")->bounds.top() - w.find("menu-item:0")->bounds.bottom(), 9);
}

TEST_F(KitTest, TextTypedAndComposedIntoAnInput) {
    std::optional<Entity<gui_kit::InputState>> state;
    std::vector<gui_kit::InputEvent::Kind> events;
    Subscription sub;
    Window& w = open_kit([&](Window& win, Context<gui::testing::Sketch>& cx) -> AnyElement {
        // The closure runs again at each rebuild, so the state is made only once and kept outside
        // it. A new state each time would lose the text and the caret.
        if (!state) {
            state = cx.app().new_entity<gui_kit::InputState>(
                [&](Context<gui_kit::InputState>& c) { return gui_kit::InputState(win, c).placeholder("RRGGBB"); });
            sub = cx.app().subscribe<gui_kit::InputEvent>(
                *state, [&](const gui_kit::InputEvent& e, App&) { events.push_back(e.kind); });
        }
        return div().p(20).w(300).child(gui_kit::text_input(*state));
    });
    frame(w);
    // The same id that TextInput::build forms from the state's entity id.
    const ElementRecord* box = w.find(std::string("input:") + std::to_string(state->id()));
    ASSERT_NE(box, nullptr);
    drive::click(w, box->bounds.center());
    frame(w);
    drive::type(w, "Hello Wrld");
    // Three steps back from index 10 put the caret at 7, after the W, so the o makes "Hello
    // World". End then goes to 11 and Backspace takes the d.
    drive::key(w, "left");
    drive::key(w, "left");
    drive::key(w, "left");
    drive::type(w, "o");
    drive::key(w, "end");
    drive::key(w, "backspace");
    EXPECT_EQ(app.read(*state).text(), "Hello Worl");
    frame(w);
    // An input method composes, then commits.
    drive::ime_preedit(w, "ni", 2);
    EXPECT_EQ(app.read(*state).text(), "Hello Worlni");
    // The composed text sits at the caret, which was at 10, and its two letters are marked as 10
    // to 12.
    EXPECT_EQ(app.read(*state).marked(), (TextRange{10, 12}));
    drive::ime_preedit(w, "nih", 3);
    // The longer preedit replaced "ni" instead of adding to it, and the commit replaces the marked
    // text in turn, so no composed letters are left over.
    drive::ime_commit(w, "你好");
    EXPECT_EQ(app.read(*state).text(), "Hello Worl你好");
    EXPECT_FALSE(app.read(*state).marked());
    // Indices are in bytes: ten for the letters and three for each of the two characters, so the
    // caret is at 16.
    EXPECT_EQ(app.read(*state).caret(), app.read(*state).text().size());
    drive::key(w, "a", Modifiers{.control = true});
    drive::key(w, "c", Modifiers{.control = true});
    EXPECT_EQ(app.read_from_clipboard(), "Hello Worl你好");
    EXPECT_EQ(events.front(), gui_kit::InputEvent::Kind::Focus);
    // Only a lower bound, so the test does not depend on how many events a composition gives.
    EXPECT_GT(std::count(events.begin(), events.end(), gui_kit::InputEvent::Kind::Change), 10);
    drive::key(w, "enter", Modifiers{.control = true});
    // In a single line Enter is emitted with or without the secondary key, and the test looks only
    // at the kind of event.
    EXPECT_EQ(events.back(), gui_kit::InputEvent::Kind::PressEnter);
}

// A selection made backwards has its caret at the lower end. After "abc", two steps left with
// Shift select "bc", with the caret at 1 and the fixed end still at 3. Taking the selection's end
// for the caret would give 3.
TEST_F(KitTest, AnInputMethodFindsTheCaretOnTheEndOfTheSelectionItWasMovedTo) {
    std::optional<Entity<gui_kit::InputState>> state;
    Window& w = open_kit([&](Window& win, Context<gui::testing::Sketch>& cx) -> AnyElement {
        if (!state) {
            state = cx.app().new_entity<gui_kit::InputState>(
                [&](Context<gui_kit::InputState>& c) { return gui_kit::InputState(win, c); });
        }
        return div().p(20).w(300).child(gui_kit::text_input(*state));
    });
    frame(w);
    drive::click(w, w.find(std::string("input:") + std::to_string(state->id()))->bounds.center());
    frame(w);
    drive::type(w, "abc");
    drive::key(w, "left", Modifiers{.shift = true});
    drive::key(w, "left", Modifiers{.shift = true});
    const drive::ImeAnswers answers = drive::ime_query(w);
    EXPECT_EQ(answers.cursor, 1);
    EXPECT_EQ(answers.anchor, 3);
    EXPECT_EQ(answers.selection, "bc");
}

TEST_F(KitTest, AFramedInputHasSideSpaceAndAFocusRingAndAnUnframedOneNeither) {
    std::optional<Entity<gui_kit::InputState>> framed;
    std::optional<Entity<gui_kit::InputState>> unframed;
    Window& w = open_kit([&](Window& win, Context<gui::testing::Sketch>& cx) -> AnyElement {
        const auto make = [&] {
            return cx.app().new_entity<gui_kit::InputState>(
                [&](Context<gui_kit::InputState>& c) { return gui_kit::InputState(win, c).placeholder("RRGGBB"); });
        };
        // Both states are made at the first build and then reused, so the ids looked up below stay
        // the same.
        if (!framed) framed = make();
        if (!unframed) unframed = make();
        return div()
            .p(20)
            .w(300)
            .flex_col()
            .gap(10)
            .child(gui_kit::text_input(*framed).label("Colour"))
            .child(gui_kit::text_input(*unframed).unframed());
    });
    const auto box = [&](const Entity<gui_kit::InputState>& state) {
        return bounds_of(w, std::string("input:") + std::to_string(state.id()));
    };
    // Finds a border in the drawn scene: a quad with exactly the element's bounds and a left
    // border. Without one the answer is nullopt, which is what the unframed input is expected to
    // give.
    const auto border = [&](const Bounds& b) -> std::optional<Hsla> {
        for (const Primitive& p : w.rendered_scene().primitives()) {
            const auto* q = std::get_if<QuadPrimitive>(&p);
            if (q != nullptr && q->bounds == b && q->border.left > 0) return q->border_color;
        }
        return std::nullopt;
    };
    // Distance from the box's left edge to the first text drawn inside it. A text's origin lies on
    // its baseline, so the point tested is 1 higher, among the letters.
    const auto text_left = [&](const Bounds& b) -> std::optional<float> {
        for (const Primitive& p : w.rendered_scene().primitives()) {
            const auto* t = std::get_if<TextPrimitive>(&p);
            if (t != nullptr && b.contains({t->origin.x, t->origin.y - 1})) return t->origin.x - b.left();
        }
        return std::nullopt;
    };
    w.focus(app.read(*framed).focus_handle());
    frame(w);
    // 18 for the line, 7 of padding above and below, and a border of 1 on each side.
    EXPECT_EQ(box(*framed).size.height, 34);
    // The border's 1 plus the side padding of 8.
    EXPECT_EQ(text_left(box(*framed)), 9);  // border and side space
    EXPECT_EQ(border(box(*framed)), gui_kit::color(app, "ring"));
    EXPECT_EQ(w.find(std::string("input:") + std::to_string(framed->id()))->label, "Colour");
    w.focus(app.read(*unframed).focus_handle());
    frame(w);
    // Focus has moved to the other input, so the same box falls back to its resting border colour.
    EXPECT_EQ(border(box(*framed)), gui_kit::color(app, "input.border"));
    // 18 for the line and 6 of padding above and below, with no border.
    EXPECT_EQ(box(*unframed).size.height, 30);
    EXPECT_EQ(text_left(box(*unframed)), 0);
    EXPECT_EQ(border(box(*unframed)), std::nullopt);
    // No label was set on this one, so the placeholder serves as its label.
    EXPECT_EQ(w.find(std::string("input:") + std::to_string(unframed->id()))->label, "RRGGBB");
}

TEST_F(KitTest, AMultiLineInputTakesNewLines) {
    std::optional<Entity<gui_kit::InputState>> state;
    Window& w = open_kit([&](Window& win, Context<gui::testing::Sketch>& cx) -> AnyElement {
        if (!state) {
            state = cx.app().new_entity<gui_kit::InputState>(
                [&](Context<gui_kit::InputState>& c) { return gui_kit::InputState(win, c).multi_line(true); });
        }
        return div().p(20).w(300).child(gui_kit::text_input(*state));
    });
    w.focus(app.read(*state).focus_handle());
    frame(w);
    drive::type(w, "one");
    drive::key(w, "enter");
    drive::type(w, "two");
    // Up steps by the line height and caret position of the painted text, so both lines are drawn
    // before it is pressed.
    frame(w);
    drive::key(w, "up");
    // The caret was after "two", and one row up at the same x it comes to the end of "one", index
    // 3, before the line break.
    drive::type(w, "!");
    EXPECT_EQ(app.read(*state).text(), "one!\ntwo");
}

TEST_F(KitTest, SwitchReportsTheOtherState) {
    bool on = false;
    Window& w = open_kit([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().p(20).child(
            gui_kit::Switch("snap").label("Snap").checked(on).on_click([&](bool next, Window& win, App&) {
                // The switch holds no state of its own. The test stores the reported value and
                // asks for a rebuild, which passes it back through checked.
                on = next;
                win.refresh();
            }));
    });
    click(w, "snap");
    EXPECT_TRUE(on);
    EXPECT_TRUE(w.find("snap")->selected);
    // The value to report was fixed when the switch was last built. click draws a frame, so by now
    // the switch was rebuilt as checked and Space reports false.
    drive::key(w, "space", {}, " ");
    EXPECT_FALSE(on);
}

TEST_F(KitTest, DialogsTakeFocusAndEscapeClosesThem) {
    FocusHandle editor = app.focus_handle();
    int closed = 0;
    // Starts as true so that the last checks also fail if the close hook is never run.
    bool shown_in_close_hook = true;
    Window& w = open_kit(
        [&](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full().track_focus(editor); });
    w.focus(editor);
    EXPECT_FALSE(gui_kit::has_open_dialog(w, app));
    gui_kit::open_dialog(w, app,
                         gui_kit::Dialog{"Composition settings",
                                         [](Window&, App&) -> AnyElement { return div().id("body").h(80); },
                                         {},
                                         400,
                                         true,
                                         [&](Window& win, App& a) {
                                             ++closed;
                                             // Asked from inside the hook: the dialog has to be
                                             // gone from the window before its owner hears of the
                                             // closing.
                                             shown_in_close_hook = gui_kit::has_open_dialog(win, a);
                                         }});
    frame(w);
    ASSERT_NE(w.find("dialog:0"), nullptr);
    EXPECT_TRUE(gui_kit::has_open_dialog(w, app));
    EXPECT_EQ(bounds_of(w, "dialog:0").size.width, 400);
    EXPECT_FALSE(editor.is_focused(w));
    drive::key(w, "escape");
    frame(w);
    EXPECT_EQ(w.find("dialog:0"), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shown_in_close_hook);
    EXPECT_FALSE(gui_kit::has_open_dialog(w, app));
    // Closing gives the focus back to the element that had it when the dialog opened.
    EXPECT_TRUE(editor.is_focused(w));
    gui_kit::open_sheet(w, app, gui_kit::Sheet{"Render", [](Window&, App&) -> AnyElement { return "Queue"; }});
    frame(w);
    // The sheet was given no width, so this is its default.
    EXPECT_EQ(bounds_of(w, "sheet").size.width, 360);
    click(w, "sheet-close");
    EXPECT_EQ(w.find("sheet"), nullptr);
}

TEST_F(KitTest, TabStaysAmongTheOpenDialogsOwnControls) {
    int behind = 0, inside = 0;
    Window& w = open_kit([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().p(20).child(
            gui_kit::Button("behind").label("Behind").on_click([&](const ClickEvent&, Window&, App&) { ++behind; }));
    });
    gui_kit::Dialog d;
    d.content = [&](Window&, App&) -> AnyElement {
        return div()
            .flex_row()
            .child(gui_kit::Button("one").label("One").on_click([&](const ClickEvent&, Window&, App&) { ++inside; }))
            .child(gui_kit::Button("two").label("Two").on_click([&](const ClickEvent&, Window&, App&) { ++inside; }));
    };
    gui_kit::open_dialog(w, app, std::move(d));
    frame(w);
    // Three steps forward and two back among two buttons have to wrap around at least once. Enter
    // after each step presses whatever has focus, so five presses inside and none behind show that
    // the focus never left the dialog.
    for (const bool back : {false, false, false, true, true}) {
        drive::key(w, "tab", Modifiers{.shift = back});
        frame(w);
        drive::key(w, "enter");
        frame(w);
    }
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(inside, 5);

    // A dialog without controls keeps the focus: Enter presses nothing, Escape still closes it.
    gui_kit::close_dialog(w, app);
    gui_kit::Dialog bare;
    bare.content = [](Window&, App&) -> AnyElement { return div().h(40); };
    gui_kit::open_dialog(w, app, std::move(bare));
    frame(w);
    drive::key(w, "tab");
    drive::key(w, "enter");
    drive::key(w, "escape");
    frame(w);
    EXPECT_EQ(behind, 0);
    EXPECT_FALSE(gui_kit::has_open_dialog(w, app));
}

TEST_F(KitTest, AnUntitledDialogAtItsOwnInsetKeepsOpenOnAPressBesideIt) {
    Window& w = open_kit([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full(); });
    gui_kit::Dialog d;
    d.content = [](Window&, App&) -> AnyElement { return div().id("body").h(80); };
    d.overlay_closable = false;
    d.top = 24;
    gui_kit::open_dialog(w, app, std::move(d));
    frame(w);
    EXPECT_EQ(w.find("dialog-close"), nullptr);  // no header row
    // The dialog's own top replaces the default placing, measured from the top of the window.
    EXPECT_EQ(bounds_of(w, "dialog:0").top(), 24);
    // With no title there is no header row, so the body starts at 24 + 1 + 20 = 45.
    EXPECT_EQ(bounds_of(w, "body").top(), 24 + 1 + 20);  // right inside the border and padding
    // Above the dialog, whose top is at 24, so the press lands on the overlay. With
    // overlay_closable off, that must not close it.
    drive::click(w, {4, 4});
    frame(w);
    EXPECT_NE(w.find("dialog:0"), nullptr);
}

TEST_F(KitTest, NotificationsStackAndClose) {
    Window& w = open_kit([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full(); });
    gui_kit::push_notification(
        w, app, gui_kit::Notification{gui_kit::Notification::Kind::Success, "Exported", "intro.mp4", false});
    gui_kit::push_notification(w, app,
                               gui_kit::Notification{gui_kit::Notification::Kind::Error, "Render failed", "", false});
    frame(w);
    // Ids count from 1 in the order the notifications were pushed.
    const Bounds first = bounds_of(w, "notification:1"), second = bounds_of(w, "notification:2");
    // The stack keeps 16 from the right edge of the 500 wide window, so it ends at 484.
    EXPECT_EQ(first.right(), 500 - 16);
    EXPECT_GT(second.top(), first.bottom());
    click(w, "notification-close:1");
    EXPECT_EQ(w.find("notification:1"), nullptr);
    // With the first one closed, the second moves up to the top of the stack, 16 from the window's
    // edge.
    EXPECT_EQ(bounds_of(w, "notification:2").top(), 16);
}

TEST_F(KitTest, TooltipsShowAfterThePointerRests) {
    // Gives the action a key, so that the tooltip closure has a binding to find when it runs.
    app.bind_keys({*KeyBinding::make("cmd-r", Rename{})});
    Window& w = open_kit([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().p(20).child(
            div().id("target").size(40).tooltip(gui_kit::tooltip("Rename", std::make_shared<Rename>())));
    });
    drive::mouse_move(w, bounds_of(w, "target").center());
    // The pointer has only just arrived, so nothing may show yet.
    EXPECT_EQ(w.find("tooltip"), nullptr);
    // Runs the app until the tooltip appears, for at most three seconds, instead of relying on an
    // exact delay.
    ASSERT_TRUE(app.run_until([&] { return w.find("tooltip") != nullptr; }, std::chrono::seconds(3)));
    EXPECT_GT(bounds_of(w, "tooltip").top(), bounds_of(w, "target").center().y);
    // Moving off the target has to take the tooltip away by the next frame.
    drive::mouse_move(w, {450, 350});
    frame(w);
    EXPECT_EQ(w.find("tooltip"), nullptr);
}

// Actions are compared by type and by their data. Two plain Enters are equal, the secondary flag
// makes a different action, and an action of another type is unequal and not an error.
TEST(KitActions, AnEnterWithTheSecondaryKeyIsAnotherAction) {
    gui_kit::input::Enter plain, secondary;
    secondary.secondary = true;
    EXPECT_TRUE(plain.equals(gui_kit::input::Enter{}));
    EXPECT_FALSE(plain.equals(secondary));
    EXPECT_FALSE(plain.equals(gui_kit::input::Copy{}));
}

}  // namespace
