/*
 * Drives a colour picker in a test window with real mouse and key events, then checks its state,
 * the hex box, the painted scene and what it reports. The fixture owns the picker, the list of
 * applied colours and an in-memory store for recent ones. A test that wants the store installs it
 * before opening the picker; the others run without one. After an input, a frame is drawn before
 * the painted scene is read, since painting lags behind the state.
 */
#include "ui/color/color_picker.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "event_driver.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/theme.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"
#include "ui/color/recent_colors.hpp"

namespace ui::color {
namespace {

namespace gt = gui::testing;

// The callbacks made here capture the fixture and write into its fields, so what the picker
// reports can be read directly after an event.
class ColorPickerTest : public gt::GuiTest {
protected:
    ColorPickerTest() {
        gui_kit::init(app);
        ui::testing::use_test_icons(app);
    }

    // A window showing the picker, opened with `start`, reporting into `applied`.
    gui::Window& open_picker(Rgb8 start = {30, 144, 255}) {
        gui::Window& w = open(
            [this](gui::Window& win, gui::Context<gt::Sketch>& cx) -> gui::AnyElement {
                // The picker's constructor needs the window, so it is made in the first build and
                // reused in later ones. A new one per build would lose the colour and any drag
                // under way.
                if (!picker) {
                    picker = cx.app().new_entity<ColorPicker>(
                        [&](gui::Context<ColorPicker>& c) { return ColorPicker(win, c); });
                }
                return gui::div().p(20).child(gui::AnyElement(*picker));
            },
            {400, 700});
        // This uses the entity made by the first build, so it has to come after the window is
        // opened.
        update([&](ColorPicker& p, gui::Context<ColorPicker>& cx) {
            p.set_on_apply(value_handler<Rgb8>([this](Rgb8 c, gui::Window&, gui::App&) { applied.push_back(c); }));
            p.open_with_color(start, cx);
        });
        gt::pump();
        frame(w);
        return w;
    }
    template <class F>
    void update(F f) {
        app.update(*picker, [&](ColorPicker& p, gui::Context<ColorPicker>& cx) { f(p, cx); });
    }
    const ColorPicker& state() { return app.read(*picker); }
    std::string hex_text() { return app.read(state().hex_input).text(); }
    // Replaces the hex box's text as a paste does.
    void paste(gui::Window& w, const std::string& text) {
        // The click focuses the box and control-a selects the old text, so the paste replaces it
        // instead of adding to it. Empty text is done with backspace, as there is nothing to
        // paste.
        gt::click(w, bounds_of(w, "color-hex").center());
        gt::key(w, "a", control());
        if (text.empty()) {
            gt::key(w, "backspace");
        } else {
            app.write_to_clipboard(text);
            gt::key(w, "v", control());
        }
        gt::pump();
        frame(w);
    }
    static gui::Modifiers control() {
        gui::Modifiers m;
        m.control = true;
        return m;
    }
    // An in-memory store holding `recent`.
    void use_store() {
        // Loading hands out the fixture's current list at each call, so a test may change `recent`
        // after registering the store.
        register_recent_color_store(app, RecentColorStore{[this](gui::App&) { return recent; },
                                                          [this](gui::App&, const RecentColors& c) {
                                                              recent = c;
                                                              ++stores;
                                                          }});
    }

    std::optional<gui::Entity<ColorPicker>> picker;
    // Colours reported by the picker, oldest first.
    std::vector<Rgb8> applied;
    RecentColors recent;
    // Counts writes to the store, so a test can tell that nothing was saved even if the list looks
    // the same.
    int stores = 0;
};

TEST_F(ColorPickerTest, OpeningWritesTheColourIntoTheHexBox) {
    gui::Window& w = open_picker({30, 144, 255});
    // 30, 144 and 255 are 1E, 90 and FF.
    EXPECT_EQ(hex_text(), "1E90FF");
    EXPECT_TRUE(state().open);
    EXPECT_EQ(state().rgb(), (Rgb8{30, 144, 255}));
    ASSERT_NE(w.find("color-picker"), nullptr);
    EXPECT_EQ(w.find("color-picker")->bounds.size.width, 236);
    EXPECT_EQ(w.find("color-field")->bounds.size.height, 148);
    EXPECT_EQ(w.find("color-hue")->bounds.size.height, 14);
    for (const char* id : {"color-h", "color-s", "color-b", "color-cancel", "color-apply"}) {
        EXPECT_NE(w.find(id), nullptr) << id;
    }
    EXPECT_EQ(w.find("color-recent:0"), nullptr);  // no store, no recent section
}

TEST_F(ColorPickerTest, PastedHexSetsTheColourOnlyWhenItIsValid) {
    struct Case {
        const char* text;
        Rgb8 want;
    };
    // Differs from both valid results, so a refused text shows up as this colour staying.
    const Rgb8 start{10, 20, 30};
    const Case cases[] = {
        {"  #1e90ff  ", {30, 144, 255}}, {"##abc", {170, 187, 204}}, {"ABCD", start}, {"12345G", start}, {"", start},
    };
    gui::Window& w = open_picker(start);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Puts the start colour back for each case; otherwise a refused text would be compared
        // with the colour left by the case before.
        update([&](ColorPicker& p, gui::Context<ColorPicker>& cx) { p.open_with_color(start, cx); });
        gt::pump();
        paste(w, c.text);
        // The box keeps the spaces and the '#' signs even when the text was understood: setting
        // the colour from typed text must not rewrite what the user is typing.
        EXPECT_EQ(hex_text(), c.text);  // left as typed
        EXPECT_EQ(state().rgb(), c.want);
    }
}

TEST_F(ColorPickerTest, TypingTheShownGreyKeepsItsHueAndAnotherGreyResetsIt) {
    gui::Window& w = open_picker();
    // The fields are set directly because a grey opened from its bytes would carry no hue of its
    // own, and there would be nothing to keep.
    update([](ColorPicker& p, gui::Context<ColorPicker>&) {
        p.hue = 0.5f;
        p.saturation = 0;
        p.brightness = 0.5f;
    });
    // Brightness 0.5 is 127.5, rounded to 128, which is hex 80. The text therefore names the
    // colour already shown, and the hue of 0.5 survives.
    paste(w, "808080");
    EXPECT_EQ(state().hue, 0.5f);
    // 7F is 127, one step away from the shown 128, so this counts as a new colour and takes the
    // hue 0 that a grey converts to.
    paste(w, "7F7F7F");
    EXPECT_EQ(state().hue, 0);
    EXPECT_EQ(state().rgb(), (Rgb8{127, 127, 127}));
}

// Across the field runs saturation, from 0 at the left to 1 at the right; brightness runs from 1
// at the top to 0 at the bottom.
TEST_F(ColorPickerTest, DraggingFollowsThePointerBeyondTheFieldUntilARelease) {
    gui::Window& w = open_picker();
    const gui::Bounds field = bounds_of(w, "color-field");
    gt::mouse_down(w, field.origin);  // top left: white
    EXPECT_EQ(state().drag, DragTarget::Field);
    EXPECT_EQ(state().saturation, 0);
    EXPECT_EQ(state().brightness, 1);
    EXPECT_EQ(hex_text(), "FFFFFF");
    gt::mouse_move(w, field.center(), true);
    EXPECT_NEAR(state().saturation, 0.5f, 0.01f);
    EXPECT_NEAR(state().brightness, 0.5f, 0.01f);
    // The position is clamped to the field's edges, so 300 too far to the right and below gives
    // exactly 1 and 0.
    gt::mouse_move(w, {field.right() + 300, field.bottom() + 300}, true);  // outside the picker
    EXPECT_EQ(state().saturation, 1);
    EXPECT_EQ(state().brightness, 0);  // the bottom edge is black
    EXPECT_EQ(hex_text(), "000000");
    gt::mouse_up(w, {field.right() + 300, field.bottom() + 300}, gui::MouseButton::Right);  // any button ends it
    EXPECT_EQ(state().drag, DragTarget::None);
    // The same move set both values near 0.5 during the drag; now it must change nothing.
    gt::mouse_move(w, field.center(), true);
    EXPECT_EQ(state().saturation, 1);  // no longer dragging
}

TEST_F(ColorPickerTest, TheHueStripStopsJustShortOfRedAgain) {
    gui::Window& w = open_picker({255, 0, 0});
    const gui::Bounds strip = bounds_of(w, "color-hue");
    gt::mouse_down(w, {strip.left() + strip.size.width / 3, strip.center().y});
    EXPECT_EQ(state().drag, DragTarget::HueStrip);
    // A third of the way is green: 1/3 times 6 is 2, the start of the sector where g is full and
    // the other two are about 0.
    EXPECT_NEAR(state().hue, 1.0f / 3, 0.01f);
    EXPECT_EQ(state().rgb(), (Rgb8{0, 255, 0}));
    // Far above the strip, yet still followed: once the drag has begun, only the horizontal
    // position counts, clamped at the left end.
    gt::mouse_move(w, {strip.left() - 50, strip.top() - 80}, true);
    EXPECT_EQ(state().hue, 0);
    gt::mouse_move(w, {strip.right() + 50, strip.center().y}, true);
    // Hue 1 would wrap to the same red as hue 0. At 0.999 the colour is still a little different:
    // h6 is 5.994, x is 0.006, and the result is (255, 0, 2).
    EXPECT_EQ(state().hue, 0.999f);
    gt::mouse_up(w, {strip.right() + 50, strip.center().y});
    EXPECT_EQ(state().drag, DragTarget::None);
}

TEST_F(ColorPickerTest, TheSlidersSetOneComponentEachAndTheHueSliderEndIsRed) {
    // Cyan has hue 0.5: g is the largest part, so (1 - 0) / 1 + 2 is 3, and 3 / 6 is 0.5.
    gui::Window& w = open_picker({0, 255, 255});
    ASSERT_NE(w.find("color-h/track"), nullptr);
    gt::click(w, bounds_of(w, "color-h/track").center());  // focus and the middle: 180 degrees
    frame(w);
    EXPECT_FLOAT_EQ(state().hue, 0.5f);
    // The key goes to the slider that the click focused.
    gt::key(w, "end");
    frame(w);
    // Unlike the strip, the slider reaches a full 1. The state keeps that value, and the
    // conversion wraps it to red.
    EXPECT_EQ(state().hue, 1);
    EXPECT_EQ(state().rgb(), (Rgb8{255, 0, 0}));
    EXPECT_EQ(hex_text(), "FF0000");
    gt::click(w, bounds_of(w, "color-s/track").center());
    gt::key(w, "home");
    frame(w);
    EXPECT_EQ(state().saturation, 0);
    EXPECT_EQ(state().hue, 1);  // the others stay
    // With saturation 0 and brightness 1 the colour is white whatever the hue.
    EXPECT_EQ(hex_text(), "FFFFFF");
    gt::click(w, bounds_of(w, "color-b/track").center());
    frame(w);
    EXPECT_FLOAT_EQ(state().brightness, 0.5f);
    // 0.5 rounds to 128, hex 80, in all three channels.
    EXPECT_EQ(hex_text(), "808080");
}

// Without known bounds a pointer position cannot be turned into saturation and brightness. The
// press still starts a drag, but the colour has to stay as it was.
TEST_F(ColorPickerTest, APressBeforeTheFieldWasLaidOutChangesNoColour) {
    gui::Window& w = open_picker({30, 144, 255});
    *app.read(*picker).field_bounds = std::nullopt;
    // These bounds come from the window's own layout, not from the picker's field that was just
    // cleared, so the press still lands on the field.
    const gui::Bounds field = bounds_of(w, "color-field");
    gt::mouse_down(w, {field.left() + 10, field.top() + 10});
    EXPECT_EQ(state().drag, DragTarget::Field);
    EXPECT_EQ(state().rgb(), (Rgb8{30, 144, 255}));
    EXPECT_EQ(hex_text(), "1E90FF");
    // Ends the drag before the last frame is drawn.
    gt::mouse_up(w, {field.left() + 10, field.top() + 10});
    frame(w);
}

TEST_F(ColorPickerTest, ShowsTheChannelsAndAPlaceholderInAnEmptyHexBox) {
    gui::Window& w = open_picker({30, 144, 255});
    // Compares whole pieces of painted text, so the three channels must be painted as one string
    // with exactly this spacing.
    const auto painted = [&](const std::string& text) {
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {400, 700}})) {
            if (gt::painted_text(t) == text) return true;
        }
        return false;
    };
    EXPECT_TRUE(painted("R 30   G 144   B 255"));
    // The placeholder must be absent while the box holds text; without this check, the one after
    // the paste would prove little.
    EXPECT_FALSE(painted("RRGGBB"));
    paste(w, "");
    EXPECT_TRUE(painted("RRGGBB"));
}

TEST_F(ColorPickerTest, ApplyPutsTheColourFirstAmongTheRecentOnesAndReportsIt) {
    const Rgb8 a{1, 0, 0}, b{2, 0, 0}, c{3, 0, 0}, d{4, 0, 0}, e{5, 0, 0}, f{6, 0, 0}, g{7, 0, 0};
    struct Case {
        Rgb8 apply;
        RecentColors before, after;
    };
    // A listed colour moves to the front without a second copy, a new one pushes out the last of
    // six, and gaps between colours are closed up.
    const Case cases[] = {
        {d, {a, b, c, d, e, f}, {d, a, b, c, e, f}},
        {g, {a, b, c, d, e, f}, {g, a, b, c, d, e}},
        {g, {std::nullopt, a, std::nullopt, b}, {g, a, b}},
    };
    use_store();
    gui::Window& w = open_picker();
    for (const Case& k : cases) {
        // Each case replaces the stored list before reopening the picker, so no case builds on the
        // result of the one before.
        recent = k.before;
        applied.clear();
        update([&](ColorPicker& p, gui::Context<ColorPicker>& cx) { p.open_with_color(k.apply, cx); });
        gt::pump();
        frame(w);
        gt::click(w, bounds_of(w, "color-apply").center());
        EXPECT_EQ(recent, k.after);
        EXPECT_EQ(applied, std::vector<Rgb8>{k.apply});
        // Apply closes the picker, so the next round has to open it again.
        EXPECT_FALSE(state().open);
    }
}

TEST_F(ColorPickerTest, ARecentSwatchSetsTheColourWithoutApplying) {
    use_store();
    const Rgb8 shown{30, 144, 255}, other{200, 10, 10};
    // The gap in the middle checks that swatches are numbered by the colours present, not by their
    // places in the store.
    recent = {other, std::nullopt, shown};
    gui::Window& w = open_picker(shown);
    const gui::Hsla fg = gui_kit::color(app, "foreground");
    // Finds the first painted quad with exactly the element's bounds, or nullopt when none
    // matches.
    const auto border_of = [&](const char* id) -> std::optional<gui::Hsla> {
        const gui::Bounds b = bounds_of(w, id);
        for (const gui::Primitive& p : w.rendered_scene().primitives()) {
            const auto* q = std::get_if<gui::QuadPrimitive>(&p);
            if (q != nullptr && q->bounds == b) return q->border_color;
        }
        return std::nullopt;
    };
    EXPECT_EQ(bounds_of(w, "color-recent:0").size, (gui::Size{20, 20}));
    EXPECT_EQ(border_of("color-recent:1"), fg);  // the shown colour, packed to the second place
    // The swatch that is not the current colour has the same border colour, faded.
    EXPECT_EQ(border_of("color-recent:0"), fg.opacity(0.15f));
    EXPECT_EQ(w.find("color-recent:2"), nullptr);
    gt::click(w, bounds_of(w, "color-recent:0").center());
    // The border is read from the painted scene, so the new highlight can be seen only after
    // another frame.
    frame(w);
    EXPECT_EQ(state().rgb(), other);
    // 200 is C8 and 10 is 0A.
    EXPECT_EQ(hex_text(), "C80A0A");
    EXPECT_TRUE(state().open);
    EXPECT_TRUE(applied.empty());
    // Choosing a recent colour does not save the list.
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(border_of("color-recent:0"), fg);
}

TEST_F(ColorPickerTest, CancelClosesAndReportsNothing) {
    use_store();
    gui::Window& w = open_picker({30, 144, 255});
    // Pressing the top left corner turns the colour white, so there is an edit that Cancel could
    // wrongly report.
    gt::mouse_down(w, bounds_of(w, "color-field").origin);
    gt::mouse_up(w, bounds_of(w, "color-field").origin);
    frame(w);
    gt::click(w, bounds_of(w, "color-cancel").center());
    EXPECT_FALSE(state().open);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(state().rgb(), (Rgb8{255, 255, 255}));  // the edit stays in the picker
}

TEST_F(ColorPickerTest, EnterInTheHexBoxAppliesTheShownColourEvenOverBadText) {
    gui::Window& w = open_picker({30, 144, 255});
    // Text that is not hex leaves the colour from the opening in place, and that is what Enter
    // reports.
    paste(w, "zz");
    gt::key(w, "enter");
    gt::pump();
    EXPECT_EQ(applied, (std::vector<Rgb8>{Rgb8{30, 144, 255}}));
    EXPECT_FALSE(state().open);
}

TEST_F(ColorPickerTest, WithoutAStoreApplyStillReportsAndKeepsNothing) {
    gui::Window& w = open_picker({30, 144, 255});
    gt::click(w, bounds_of(w, "color-apply").center());
    EXPECT_EQ(applied, (std::vector<Rgb8>{Rgb8{30, 144, 255}}));
    // Applying must not create a store as a side effect.
    EXPECT_FALSE(app.has_global<RecentColorStore>());
    // The fixture paints the picker directly, with no popover around it, so the button is still
    // there to be clicked after the first apply closed the picker.
    update([](ColorPicker& p, gui::Context<ColorPicker>&) { p.set_on_apply(nullptr); });
    gt::click(w, bounds_of(w, "color-apply").center());  // no handler: closes, reports nothing
    // Still the single report from the first click.
    EXPECT_EQ(applied.size(), 1u);
}

}  // namespace
}  // namespace ui::color
