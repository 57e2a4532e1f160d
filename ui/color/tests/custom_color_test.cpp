/*
 * Tests the swatch together with its popover and picker, from the click that opens it to the
 * change its owner receives. The view builds its elements from the fixture's fields, which a test
 * sets before opening the window, and each reported change is recorded with the name of the swatch
 * it came from. Closed, open, disabled and colourless swatches are checked through the painted
 * quads, the tooltip and the elements found in the window.
 */
#include "ui/color/custom_color.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "event_driver.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/theme.hpp"
#include "gui_fixture.hpp"
#include "test_icons.hpp"
#include "ui/fit.hpp"

namespace ui::color {
namespace {

namespace gt = gui::testing;
using namespace std::chrono_literals;

class CustomColorTest : public gt::GuiTest {
protected:
    CustomColorTest() {
        gui_kit::init(app);
        ui::testing::use_test_icons(app);
    }

    // A window with the custom colour "fill" (and "stroke" when `two`) built every frame
    // from the fields below.
    gui::Window& open_view(bool two = false) {
        return open(
            [this, two](gui::Window&, gui::Context<gt::Sketch>&) -> gui::AnyElement {
                gui::Div row = gui::div().p(40).flex().flex_row().gap(100);
                row.child(
                    CustomColor("fill", color, record("fill")).no_color(no_color).enabled(enabled).open(keep_open));
                // Black and always enabled, so a change reported by it cannot be mistaken for one
                // from "fill", whose default colour differs.
                if (two) row.child(CustomColor("stroke", {0, 0, 0}, record("stroke")));
                return row;
            },
            {600, 600});
    }
    ValueHandler<Rgb8> record(std::string who) {
        // Takes `who` by value, since the handler is called long after this function has returned.
        return value_handler<Rgb8>([this, who](Rgb8 c, gui::Window&, gui::App&) { changes.push_back({who, c}); });
    }
    void click(gui::Window& w, const char* id) {
        gt::click(w, bounds_of(w, id).center());
        // The frame lets the next lookup see what the click opened or closed.
        frame(w);
    }
    // The painted quad exactly at `b`.
    std::optional<gui::QuadPrimitive> quad_at(gui::Window& w, gui::Bounds b) {
        for (const gui::Primitive& p : w.rendered_scene().primitives()) {
            const auto* q = std::get_if<gui::QuadPrimitive>(&p);
            // An exact match on position and size tells the ring from the disc inside it.
            if (q != nullptr && q->bounds == b) return *q;
        }
        return std::nullopt;
    }
    gui::Bounds chip_of(gui::Window& w, const char* id) {
        // The ring is 22 wide and the disc 14, so the disc starts (22 - 14) / 2 = 4 in from the
        // corner.
        const gui::Bounds ring = bounds_of(w, id);
        return {{ring.origin.x + 4, ring.origin.y + 4}, {14, 14}};
    }
    float tooltip_width_for(gui::Window& w, const char* id) {
        gt::mouse_move(w, bounds_of(w, id).center());
        // The tooltip does not appear at once, so this runs the app until it is found, for at most
        // 3 seconds. If it never comes, the expectation fails and the width is 0 instead of a null
        // pointer being followed.
        EXPECT_TRUE(app.run_until([&] { return w.find("tooltip") != nullptr; }, 3s));
        return w.find("tooltip") ? w.find("tooltip")->bounds.size.width : 0;
    }

    struct Change {
        std::string who;
        Rgb8 color;
        // Lets whole lists of changes be compared in one expectation.
        bool operator==(const Change&) const = default;
    };
    Rgb8 color{10, 171, 255};
    bool no_color = false;
    bool enabled = true;
    bool keep_open = false;
    std::vector<Change> changes;
};

TEST_F(CustomColorTest, TheSwatchShowsItsColourInARingAndNamesItInHex) {
    gui::Window& w = open_view();
    EXPECT_EQ(bounds_of(w, "fill").size, (gui::Size{22, 22}));
    const std::optional<gui::QuadPrimitive> chip = quad_at(w, chip_of(w, "fill"));
    ASSERT_TRUE(chip);
    // 10, 171 and 255 are 0A, AB and FF.
    EXPECT_EQ(chip->background, gui::Fill::solid(gui::rgb(0x0AABFF)));
    EXPECT_EQ(chip->border_color, gui_kit::color(app, "muted.foreground").opacity(0.35f));
    const std::optional<gui::QuadPrimitive> ring = quad_at(w, bounds_of(w, "fill"));
    // A closed ring may be left unpainted or painted with a transparent border; either passes.
    EXPECT_TRUE(!ring || ring->border_color.transparent());  // the ring hides while closed
    const float text = fit::measure_text_width("#0AABFF", w, 12, 400, 0);  // ceil(width) + 1
    // Taking off the added 1 leaves the rounded-up width, and the true one lies up to 1 below it,
    // hence the middle at -0.5 with a tolerance of 0.5. A text 50.3 wide measures 52, so 68 to 69
    // is accepted, and the tooltip is 50.3 + 18 = 68.3.
    EXPECT_NEAR(tooltip_width_for(w, "fill"), text - 1 + 16 + 2 - 0.5f, 0.5f);  // padding 8, border 1
    EXPECT_EQ(w.cursor(), gui::CursorStyle::PointingHand);
}

TEST_F(CustomColorTest, NoColourShowsTheGradientAndStillOpensWithTheColour) {
    no_color = true;
    gui::Window& w = open_view();
    const std::optional<gui::QuadPrimitive> chip = quad_at(w, chip_of(w, "fill"));
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->background, gui::Fill::linear(gui::LinearGradient{135, gui::hsla(0.12f, 0.95f, 0.55f, 1), 0,
                                                                      gui::hsla(0.75f, 0.80f, 0.55f, 1), 1}));
    // With no colour to name, the tooltip shows the general label, recognised here by its width.
    const float text = fit::measure_text_width("Custom colour", w, 12, 400, 0);
    EXPECT_NEAR(tooltip_width_for(w, "fill"), text - 1 + 16 + 2 - 0.5f, 0.5f);
    click(w, "fill");
    click(w, "color-apply");
    // The swatch shows no colour, but the picker was opened with the owner's colour, so applying
    // at once reports that one.
    EXPECT_EQ(changes, (std::vector<Change>{{"fill", color}}));
}

TEST_F(CustomColorTest, ADisabledSwatchIsDimmedAndOpensNothing) {
    enabled = false;
    gui::Window& w = open_view();
    const std::optional<gui::QuadPrimitive> chip = quad_at(w, chip_of(w, "fill"));
    ASSERT_TRUE(chip);
    // The disc's own alpha is 1, so what remains is the 0.35 set on the ring around it.
    EXPECT_FLOAT_EQ(chip->background.color.a, 0.35f);
    EXPECT_EQ(w.find("fill-popover"), nullptr);  // no popover, so no picker behind it
    click(w, "fill");
    EXPECT_EQ(w.find("color-picker"), nullptr);
    // The press hid the tooltip until the pointer leaves; resting on the swatch again shows it.
    gt::mouse_move(w, {5, 5});
    frame(w);
    gt::mouse_move(w, bounds_of(w, "fill").center() + gui::Point{1, 0});
    EXPECT_TRUE(app.run_until([&] { return w.find("tooltip") != nullptr; }, 3s));  // it still names the colour
    EXPECT_NE(w.cursor(), gui::CursorStyle::PointingHand);
}

TEST_F(CustomColorTest, AClickOpensThePickerWithTheColourAndApplyReportsIt) {
    gui::Window& w = open_view();
    click(w, "fill");
    ASSERT_NE(w.find("color-picker"), nullptr);
    const std::optional<gui::QuadPrimitive> ring = quad_at(w, bounds_of(w, "fill"));
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->border_color, gui_kit::color(app, "foreground"));  // the open ring
    click(w, "color-apply");
    EXPECT_EQ(changes, (std::vector<Change>{{"fill", color}}));
    // Whether the picker is open is read while building, so the popover disappears with a later
    // build and not during the click.
    frame(w);
    EXPECT_EQ(w.find("color-picker"), nullptr);  // the popover follows the picker
}

TEST_F(CustomColorTest, AClickOutsideClosesWithoutAChangeAndReopeningShowsTheOwnersColour) {
    gui::Window& w = open_view();
    click(w, "fill");
    const gui::Bounds field = bounds_of(w, "color-field");
    gt::mouse_down(w, field.origin);  // white in the picker
    gt::mouse_up(w, field.origin);
    frame(w);
    // Near the corner of the 600 by 600 window, away from the popover.
    gt::click(w, {580, 580});
    frame(w);
    EXPECT_EQ(w.find("color-picker"), nullptr);
    EXPECT_TRUE(changes.empty());
    // Opening passes the owner's colour to the picker again. The picker itself survived the close,
    // so without that it would still hold the white.
    click(w, "fill");
    click(w, "color-apply");
    EXPECT_EQ(changes, (std::vector<Change>{{"fill", color}}));  // not the white of the closed edit
}

TEST_F(CustomColorTest, OpenReopensThePickerInTheFrameAfterEachClose) {
    keep_open = true;
    gui::Window& w = open_view();
    frame(w);
    ASSERT_NE(w.find("color-picker"), nullptr);
    // Cancel closes the picker, but the next build finds it closed while open is still requested,
    // and opens it again.
    click(w, "color-cancel");
    frame(w);
    frame(w);
    EXPECT_NE(w.find("color-picker"), nullptr);
    // Neither the cancel nor the reopening may count as a change.
    EXPECT_TRUE(changes.empty());
}

// Both the picker's state and the popover's name derive from the id, so two swatches in one window
// stay apart as long as their ids differ.
TEST_F(CustomColorTest, TwoIdsKeepTwoPickers) {
    gui::Window& w = open_view(true);
    click(w, "stroke");
    ASSERT_NE(w.find("stroke-popover/popover-content"), nullptr);
    EXPECT_EQ(w.find("fill-popover/popover-content"), nullptr);
    frame(w);
    click(w, "color-apply");
    // The report carries the stroke's own black and reaches its own handler.
    EXPECT_EQ(changes, (std::vector<Change>{{"stroke", Rgb8{0, 0, 0}}}));
}

}  // namespace
}  // namespace ui::color
