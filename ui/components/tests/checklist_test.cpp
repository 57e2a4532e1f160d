/*
 * Checks which step of a checklist card counts as current, what each step draws, and how the card
 * closes. Each test passes a function that builds the card, then looks up elements by path for
 * their bounds and inspects the primitives painted there, because rings, ticks and numbers show
 * only in the drawing. The fixture counts close calls and the key presses that get past the card,
 * so a test can tell a key that was used from one that was passed on.
 */
#include "ui/components/checklist.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"

namespace ui::components::checklist {
namespace {

using ui::testing::painted_in;

class ChecklistWindow : public ui::testing::ComponentTest {
protected:
    // Opens a window drawing the checklist `make` builds each frame, in a column of `width`.
    gui::Window& open_checklist(std::function<Checklist()> make, float width = 320) {
        // `make` is captured by value because the builder runs again for later frames, after this
        // function has returned.
        return open(
            [this, make, width](gui::Window&, auto&) {
                // The root listens for keys around the card, so a key the card handles itself does
                // not reach the count.
                return gui::div()
                    .size_full()
                    .p(20)
                    .on_key_down([this](const gui::KeyDownEvent&, gui::Window&, gui::App&) { ++keys_outside; })
                    .child(gui::div().w(width).child(make()));
            },
            {400, 600});
    }
    Handler record_close() {
        return handler([this](gui::Window&, gui::App&) { ++closes; });
    }
    // The indicator of step `i` of the card "guide".
    gui::Bounds indicator(gui::Window& w, int i) {
        return bounds_of(w, "guide/step-" + std::to_string(i) + "/indicator");
    }
    // The ring is a quad with exactly the indicator's bounds and a top border of 2. Comparing the
    // bounds keeps other quads painted in the same area from matching.
    static bool ringed(gui::Window& w, gui::Bounds at) {
        for (const gui::QuadPrimitive& q : painted_in<gui::QuadPrimitive>(w, at)) {
            if (q.bounds == at && q.border.top == 2) return true;
        }
        return false;
    }
    // Any icon inside the indicator counts as the tick, as a step still to do draws its number as
    // text.
    static bool checked(gui::Window& w, gui::Bounds at) { return !painted_in<gui::IconPrimitive>(w, at).empty(); }
    int closes = 0;
    int keys_outside = 0;
};

TEST_F(ChecklistWindow, TheFirstStepNotDoneIsCurrentAndAloneShowsTheHint) {
    gui::Window& w = open_checklist([this] {
        return Checklist("guide", "Make a title card")
            .item("Add a text layer", true)
            .item("Type the title", false)
            .item("Pick a font", true)
            .item("Animate it in", false)
            .hint("Double-click the layer to edit it.")
            .on_close(record_close());
    });
    // The column is 320 wide, yet the card stays at 288. In the 200 column of the last test it
    // shrinks to fit.
    EXPECT_FLOAT_EQ(bounds_of(w, "guide").size.width, 288);
    EXPECT_FALSE(ringed(w, indicator(w, 0)));
    EXPECT_TRUE(checked(w, indicator(w, 0)));
    // Step 1 is the first one not done. Step 2 was done out of order and step 3 is open but comes
    // later, so neither of them gets the ring.
    EXPECT_TRUE(ringed(w, indicator(w, 1)));
    EXPECT_FALSE(checked(w, indicator(w, 1)));
    EXPECT_FALSE(ringed(w, indicator(w, 2)));
    EXPECT_TRUE(checked(w, indicator(w, 2)));
    EXPECT_FALSE(ringed(w, indicator(w, 3)));
    EXPECT_NE(w.find("guide/step-1/hint"), nullptr);
    for (const char* other : {"guide/step-0/hint", "guide/step-2/hint", "guide/step-3/hint"}) {
        EXPECT_EQ(w.find(other), nullptr) << other;
    }
    // A close callback is set, but steps 1 and 3 are still open, so the Done button is absent.
    EXPECT_EQ(w.find("guide/guide-done"), nullptr);
    const gui::Bounds one = indicator(w, 1);
    EXPECT_FLOAT_EQ(one.size.width, 20);
    EXPECT_FLOAT_EQ(one.size.height, 20);
}

TEST_F(ChecklistWindow, StepsAreNumberedFromOneAndTheTenthShows10) {
    gui::Window& w = open_checklist([] {
        Checklist list("guide", "Ten steps");
        for (int i = 0; i < 10; ++i) list.item("Step", false);
        return list;
    });
    const auto first = painted_in<gui::TextPrimitive>(w, indicator(w, 0));
    const auto tenth = painted_in<gui::TextPrimitive>(w, indicator(w, 9));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(tenth.size(), 1u);
    EXPECT_EQ(first[0].line.length, 1u);
    // The step at index 9 shows "10", two characters. Counting from zero would give "9" and a
    // length of 1.
    EXPECT_EQ(tenth[0].line.length, 2u);
    EXPECT_GT(tenth[0].line.width, first[0].line.width);
}

TEST_F(ChecklistWindow, OnceEveryStepIsDoneTheDoneButtonClosesAndNoHintShows) {
    struct Case {
        const char* name;
        std::vector<bool> done;
    };
    // A list without steps has nothing left to do and is expected to behave like a finished one.
    const Case cases[] = {{"all done", {true, true}}, {"no steps", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the count restarts for each to expect exactly 1.
        closes = 0;
        gui::Window& w = open_checklist([this, &c] {
            Checklist list("guide", "Finished");
            for (const bool d : c.done) list.item("Step", d);
            return std::move(list).hint("Not shown").on_close(record_close());
        });
        for (std::size_t i = 0; i < c.done.size(); ++i) {
            EXPECT_FALSE(ringed(w, indicator(w, static_cast<int>(i))));
            EXPECT_EQ(w.find("guide/step-" + std::to_string(i) + "/hint"), nullptr);
        }
        const gui::ElementRecord* done = w.find("guide/guide-done");
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->label, "Done");
        // The button has to end within 14.5 of the card's right edge: the inset of 14 that the
        // close button also has, plus half a unit of slack.
        EXPECT_GE(done->bounds.right(), bounds_of(w, "guide").right() - 14.5f);
        click_on(w, "guide/guide-done");
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(ChecklistWindow, WithoutACloseCallbackThereIsNeitherCloseNorDone) {
    // The only step is done, so it is the lack of a callback, not an open step, that keeps the
    // Done button away.
    gui::Window& w = open_checklist([] { return Checklist("guide", "Finished").item("Step", true); });
    EXPECT_EQ(w.find("guide/close"), nullptr);
    EXPECT_EQ(w.find("guide/guide-done"), nullptr);
}

TEST_F(ChecklistWindow, TheCloseButtonClosesOnClickAndOnPlainEnterWhenFocused) {
    gui::Window& w =
        open_checklist([this] { return Checklist("guide", "Guide").item("Step", false).on_close(record_close()); });
    const gui::ElementRecord* close = w.find("guide/close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->role, "button");
    EXPECT_EQ(close->label, "Close the guide");
    EXPECT_FLOAT_EQ(close->bounds.size.width, 28);
    EXPECT_FLOAT_EQ(close->bounds.size.height, 28);
    EXPECT_FLOAT_EQ(close->bounds.right(), bounds_of(w, "guide").right() - 14);

    click_on(w, "guide/close");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(w.find("guide/close")->focused);  // a click does not take focus

    // The click left focus alone, so tab has to bring it to the close button before the key checks
    // mean anything.
    gui::testing::key(w, "tab");
    frame(w);
    ASSERT_TRUE(w.find("guide/close")->focused);
    gui::testing::key(w, "enter", gui::Modifiers{.shift = true});
    EXPECT_EQ(closes, 1);
    // Shift-enter does not close, and it travels on to the root, which counts it.
    EXPECT_EQ(keys_outside, 1);
    gui::testing::key(w, "enter");
    EXPECT_EQ(closes, 2);
    gui::testing::key(w, "space");
    EXPECT_EQ(closes, 3);
    // The plain enter and the space were both used up by the button, so the count is still the 1
    // from shift-enter.
    EXPECT_EQ(keys_outside, 1);
}

TEST_F(ChecklistWindow, TheCardFitsANarrowColumnAndPaintsRaisedInBothAppearances) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        // The appearance is set before the window opens, so the card is built with the palette
        // that is read below.
        set_appearance(dark ? gui::AppAppearance::Dark : gui::AppAppearance::Light, app);
        gui::Window& w = open_checklist([] { return Checklist("guide", "Guide").item("Step", false); }, 200);
        const gui::Bounds card = bounds_of(w, "guide");
        EXPECT_FLOAT_EQ(card.size.width, 200);
        const Palette& p = current_palette(app);
        EXPECT_EQ(p.is_dark, dark);
        const gui::BgraImage image = w.render_image();
        EXPECT_TRUE(ui::testing::painted_as(image, {card.left() + 4, card.center().y}, p.raised, p.raised));
    }
}

}  // namespace
}  // namespace ui::components::checklist
