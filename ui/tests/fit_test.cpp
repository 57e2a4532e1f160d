// Fitted labels driven through frames and hover, and the width of one-line texts.

#include "ui/fit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "event_driver.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "ui/palette.hpp"
#include "ui/tooltip.hpp"

namespace ui::fit {
namespace {

using namespace ui::testing;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr const char* kLong = "The quick brown fox jumps over the lazy dog";

class FitLabelTest : public gui::testing::GuiTest {
protected:
    // A window with the label at the top left, on white, in black 16 px text, and below it
    // a control label cut short, which always offers a tooltip; the closure reads `text`,
    // `width` and `hide` on every frame.
    gui::Window& show() {
        return open(
            [this](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
                FitLabel label("label", text);
                label.w(width);
                if (hide) label.hide_below(*hide);
                return gui::div()
                    .size_full()
                    .bg(gui::white())
                    .text_color(gui::black())
                    .text_size(16)
                    .p(10)
                    .flex()
                    .flex_col()
                    .items_start()
                    .child(std::move(label))
                    .child(FitLabel("control", kLong).w(80));
            },
            {600, 300});
    }

    // Draws frames until the label's measuring has settled.
    static void settle(gui::Window& w) {
        frame(w);
        frame(w);
    }

    // The shaped width of the text in the label's style.
    static float shaped_width(gui::Window& w, const std::string& text) {
        return w.text_system().shape_line(text, gui::FontSpec{"sans-serif"}, 16).width;
    }

    int text_pixels(gui::Window& w) { return dark_pixels(w.render_image(), bounds_of(w, "label")); }

    // How long hovering `id` takes to show a tooltip; none if it shows none within `limit`.
    std::optional<milliseconds> time_to_tooltip(gui::Window& w, const char* id, milliseconds limit) {
        gui::testing::mouse_move(w, bounds_of(w, id).center());
        const auto start = std::chrono::steady_clock::now();
        if (!app.run_until([&] { return w.tooltip().has_value(); }, limit)) return std::nullopt;
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
    }

    bool tooltip_shows(gui::Window& w) { return time_to_tooltip(w, "label", 3000ms).has_value(); }

    // Whether hovering the label shows no tooltip for twice as long as the control label
    // took to show its own, so a slow machine cannot make the check pass too early.
    ::testing::AssertionResult shows_no_tooltip(gui::Window& w) {
        const std::optional<milliseconds> control = time_to_tooltip(w, "control", 3000ms);
        if (!control) return ::testing::AssertionFailure() << "the control label showed no tooltip";
        gui::testing::mouse_move(w, {590, 290});
        if (!app.run_until([&] { return !w.tooltip().has_value(); }, 3000ms)) {
            return ::testing::AssertionFailure() << "the control label's tooltip stayed";
        }
        if (time_to_tooltip(w, "label", std::max(2 * *control, milliseconds(800)))) {
            return ::testing::AssertionFailure() << "the label showed a tooltip";
        }
        return ::testing::AssertionSuccess();
    }

    std::string text = kLong;
    float width = 200;
    std::optional<float> hide;
};

TEST_F(FitLabelTest, AFittingTextShowsWholeWithoutTooltip) {
    text = "Blur";
    gui::Window& w = show();
    settle(w);
    EXPECT_EQ(bounds_of(w, "label").size.width, 200);
    EXPECT_GT(text_pixels(w), 10);
    EXPECT_TRUE(shows_no_tooltip(w));
}

TEST_F(FitLabelTest, OverflowingByHalfAPixelOrLessStillFits) {
    // A label hidden whenever it overflows shows which side of the slack a width is.
    hide = 10000;
    struct Case {
        float short_by;
        bool shown;
    };
    for (const Case c : {Case{0.4f, true}, Case{0.0f, true}, Case{0.7f, false}, Case{-5.0f, true}}) {
        text = "Softness";
        gui::Window& w = show();
        width = shaped_width(w, text) - c.short_by;
        w.refresh();
        settle(w);
        EXPECT_EQ(text_pixels(w) > 10, c.shown) << c.short_by;
    }
}

TEST_F(FitLabelTest, AnOverflowingTextIsCutAndOffersItselfWholeOnHover) {
    gui_kit::Theme::change(app, gui_kit::ThemeMode::Dark);
    width = 80;
    gui::Window& w = show();
    settle(w);
    EXPECT_GT(text_pixels(w), 10);
    ASSERT_TRUE(tooltip_shows(w));
    frame(w);
    EXPECT_TRUE(w.rendered_view(w.tooltip()->view.id()));
    // The card is as wide as the whole text's tip: find a row of its top padding and
    // measure the run of the raised colour across it.
    const gui::BgraImage img = w.render_image();
    const gui::Rgba raised = palette(true).raised.to_rgba();
    const auto is_card = [&](float x, float y) {
        const std::uint32_t p = pixel_at(img, x, y);
        return std::abs(static_cast<float>(red(p)) - raised.r * 255) <= 1 &&
               std::abs(static_cast<float>(blue(p)) - raised.b * 255) <= 1;
    };
    const gui::Point pointer = bounds_of(w, "label").center();
    const float probe_x = pointer.x + 40;
    float top = bounds_of(w, "label").bottom();
    while (top < 299 && !is_card(probe_x, top)) ++top;
    ASSERT_LT(top, 299);
    const float row = top + 6;
    float left = probe_x, right = probe_x;
    while (left > 0 && is_card(left - 1, row)) --left;
    while (right < 599 && is_card(right + 1, row)) ++right;
    const float expected = components::tooltip::tip_width(components::tooltip::Tip(kLong), w);
    EXPECT_NEAR(right - left + 1, expected, 2);
}

TEST_F(FitLabelTest, WithoutAHidingWidthTheTextIsNeverHidden) {
    width = 24;
    gui::Window& w = show();
    settle(w);
    EXPECT_GT(text_pixels(w), 0);
}

TEST_F(FitLabelTest, BelowTheHidingWidthAnOverflowingTextIsHidden) {
    struct Case {
        const char* text;
        float width;
        bool shown;
        bool tooltip;
    };
    const Case cases[] = {
        {kLong, 50, false, false},
        {"ab", 50, true, false},
        {kLong, 80, true, true},
    };
    hide = 60;
    for (const Case& c : cases) {
        text = c.text;
        width = c.width;
        gui::Window& w = show();
        settle(w);
        EXPECT_EQ(bounds_of(w, "label").size.width, c.width);
        EXPECT_EQ(text_pixels(w) > 0, c.shown) << c.text << " " << c.width;
        if (c.tooltip) {
            EXPECT_TRUE(tooltip_shows(w)) << c.text << " " << c.width;
        } else {
            EXPECT_TRUE(shows_no_tooltip(w)) << c.text << " " << c.width;
        }
        gui::testing::mouse_move(w, {590, 290});
    }
}

TEST_F(FitLabelTest, IsNeverNarrowerThanTwentyPixels) {
    width = 5;
    gui::Window& w = show();
    EXPECT_EQ(bounds_of(w, "label").size.width, 20);
    gui::Window& squeezed = open([](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
        return gui::div().w(5).flex().child(FitLabel("label", kLong).flex_1());
    });
    EXPECT_EQ(bounds_of(squeezed, "label").size.width, 20);
}

TEST_F(FitLabelTest, ANewTextStartsFromAFittingState) {
    hide = 10000;
    width = 80;
    gui::Window& w = show();
    settle(w);
    EXPECT_EQ(text_pixels(w), 0);  // overflowing, so hidden
    text = std::string(kLong) + " again";
    w.refresh();
    frame(w);
    EXPECT_GT(text_pixels(w), 0);  // the first frame of the new text uses fresh flags
    frame(w);
    EXPECT_EQ(text_pixels(w), 0);
    // Wider again: the label shows its text once more.
    width = 1000;
    hide = std::nullopt;
    w.refresh();
    settle(w);
    EXPECT_GT(text_pixels(w), 0);
}

using MeasureText = gui::testing::GuiTest;

TEST_F(MeasureText, IsTheRoundedUpShapedWidthPlusOnePlusBothPaddings) {
    gui::Window& w =
        open([](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement { return gui::div(); });
    EXPECT_EQ(measure_text_width("", w, 13, 500, 10), 21);
    EXPECT_EQ(measure_text_width("", w, 13, 500, 0), 1);
    gui::FontSpec bold = w.text_style().font;
    bold.weight = 700;
    const float shaped = w.text_system().shape_line("Layers", bold, 13).width;
    EXPECT_EQ(measure_text_width("Layers", w, 13, 700, 10), std::ceil(shaped) + 1 + 20);
    const float larger = w.text_system().shape_line("Layers", bold, 26).width;
    EXPECT_EQ(measure_text_width("Layers", w, 26, 700, 0), std::ceil(larger) + 1);
}

}  // namespace
}  // namespace ui::fit
