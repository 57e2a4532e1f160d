// The tooltip card: its width from the measured lines, its rows and its look.

#include "ui/tooltip.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "event_driver.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "platform/ui_language.hpp"
#include "ui/fit.hpp"
#include "ui/palette.hpp"

namespace ui::components::tooltip {
namespace {

using namespace ui::testing;
using fit::measure_text_width;

class TipCard : public gui::testing::GuiTest {
protected:
    // The language is set without reference to an app, so it would carry over into later tests.
    // Resetting it here works even when an assertion has ended the test early.
    ~TipCard() override { platform::set_current_ui_language(0); }

    // A window showing the tip's view once made, its card's bounds under "card".
    gui::Window& show(Tip tip) {
        // The view is made once and captured, so every redraw shows the same one. The flex wrapper
        // with items_start keeps "card" at the tip's own size instead of stretching it over the
        // window.
        const gui::AnyView tip_view = new_tip_view(std::move(tip), app);
        return open(
            [tip_view](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
                return gui::div()
                    .size_full()
                    .bg(gui::white())
                    .p(20)
                    .flex()
                    .items_start()
                    .child(gui::div().id("card").flex().child(tip_view));
            },
            {600, 300});
    }

    // A title of m's and i's that measures exactly `width` in the title's style.
    static std::optional<std::string> title_measuring(float width, gui::Window& w) {
        // Tries up to 30 × 40 mixes of wide and narrow letters and takes the first whose width
        // matches exactly. The result depends on the font, so callers must handle finding none.
        for (std::size_t wide = 0; wide < 30; ++wide) {
            for (std::size_t narrow = 0; narrow < 40; ++narrow) {
                std::string title = std::string(wide, 'm') + std::string(narrow, 'i');
                if (measure_text_width(title, w, 13, 600, 0) == width) return title;
            }
        }
        return std::nullopt;
    }
};

TEST_F(TipCard, IsTheWidestLinePlusItsPaddingAtMostThreeHundred) {
    gui::Window& w = show(Tip("x"));
    const std::optional<std::string> title = title_measuring(100, w);
    ASSERT_TRUE(title);
    // 100 px of title plus 22 px of horizontal padding gives 122. The keystroke adds 60 px to the
    // same row, making 182, and eighty m's run into the 300 px limit.
    EXPECT_EQ(tip_width(Tip(*title), w), 122);
    EXPECT_EQ(tip_width(Tip(*title).with_keystroke("cmd-k"), w), 182);
    EXPECT_EQ(tip_width(Tip(std::string(80, 'm')).with_keystroke("cmd-k"), w), 300);
    const std::string description = "A description much longer than the title";
    EXPECT_EQ(tip_width(Tip(*title).with_description(description), w),
              measure_text_width(description, w, 12, 400, 0) + 22);
    // A description narrower than the title changes nothing: the widest line decides, not the sum.
    EXPECT_EQ(tip_width(Tip(*title).with_description("i"), w), 122);
}

TEST_F(TipCard, MeasuresTheAlsoCalledLineInTheCurrentLanguage) {
    gui::Window& w = show(Tip("x"));
    // The title is a single narrow letter, so the line with the other name is the widest and sets
    // the width.
    const Tip tip = Tip("i").with_other_name("Gaussian blur");
    EXPECT_EQ(tip_width(tip, w), measure_text_width("Also called: Gaussian blur", w, 12, 400, 0) + 22);
    platform::set_current_ui_language(2);
    // The same tip gives a new width after the switch, so the label is chosen when measuring and
    // not stored in the tip.
    EXPECT_EQ(tip_width(tip, w), measure_text_width("Aussi appelé : Gaussian blur", w, 12, 400, 0) + 22);
}

TEST_F(TipCard, StacksTheTitleRowDescriptionAndOtherName) {
    struct Case {
        Tip tip;
        float height;
    };
    // The sums go from top to bottom: 9 px of padding, the 18 px title row, 3 + 16 for a
    // description, 4 + 16 for another name, and 9 px of padding. With all of them the card is 75
    // px high; a keystroke shares the title row and leaves it at 36.
    const Case cases[] = {
        {Tip("Blur"), 9 + 18 + 9},
        {Tip("Blur").with_keystroke("cmd-b"), 9 + 18 + 9},
        {Tip("Blur").with_description("Softens the layer"), 9 + 18 + 3 + 16 + 9},
        {Tip("Blur").with_other_name("Soften"), 9 + 18 + 4 + 16 + 9},
        {Tip("Blur").with_description("Softens the layer").with_other_name("Soften"), 9 + 18 + 3 + 16 + 4 + 16 + 9},
    };
    for (const Case& c : cases) {
        gui::Window& w = show(c.tip);
        const gui::Bounds card = bounds_of(w, "card");
        EXPECT_EQ(card.size.height, c.height) << c.tip.title;
        // Ties the laid-out card to tip_width, so the calculation and the layout cannot drift
        // apart.
        EXPECT_EQ(card.size.width, tip_width(c.tip, w));
    }
}

TEST_F(TipCard, ShowsTheKeystrokeAsItsKeyCapOnce) {
    gui::Window& w = show(Tip("Play").with_keystroke("space"));
    std::vector<std::string> texts;
    for (const gui::TextPrimitive& t : painted_in<gui::TextPrimitive>(w, bounds_of(w, "card"))) {
        texts.push_back(gui::testing::painted_text(t));
    }
    // The comparison respects case: the cap must read "Space", and the raw "space" must not be
    // painted as well.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Space"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Play"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "space"), 0);
}

TEST_F(TipCard, IsARaisedCardWithItsTitleInTheTextColour) {
    // Switched before the card is built, to match the dark palette that the colours are compared
    // with.
    gui_kit::Theme::change(app, gui_kit::ThemeMode::Dark);
    const Palette& p = palette(true);
    gui::Window& w = show(Tip("Blur").with_description("Softens the layer"));
    const gui::Bounds card = bounds_of(w, "card");
    const gui::BgraImage img = w.render_image();
    const gui::Rgba raised = p.raised.to_rgba();
    // 4 px below the top edge is still inside the 9 px padding, so no title pixel can be hit.
    const std::uint32_t inside = pixel_at(img, card.center().x, card.top() + 4);
    EXPECT_NEAR(red(inside), raised.r * 255, 1);
    EXPECT_NEAR(blue(inside), raised.b * 255, 1);
    // Light title text on the dark card.
    int light = 0;
    for (float x = card.left(); x < card.right(); ++x) {
        // The title row runs from 9 to 9 + 18 = 27 px below the card's top.
        for (float y = card.top() + 9; y < card.top() + 27; ++y) light += red(pixel_at(img, x, y)) > 0xd0;
    }
    EXPECT_GT(light, 5);
    // The drop shadow darkens the white ground below the card; far away it stays white.
    EXPECT_LT(red(pixel_at(img, card.center().x, card.bottom() + 6)), 0xf0);
    EXPECT_EQ(pixel_at(img, 590, 290), 0xffffffffu);
}

TEST_F(TipCard, ShowsWhenThePointerRestsOnTheElement) {
    gui::Window& w = open([](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
        return gui::div().p(20).child(gui::div().id("target").size(40).tooltip(tip_builder(Tip("Rename"))));
    });
    gui::testing::mouse_move(w, bounds_of(w, "target").center());
    ASSERT_TRUE(app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3)));
    frame(w);
    EXPECT_TRUE(w.rendered_view(w.tooltip()->view.id()));
    // Each opening makes a view of its own.
    const auto build = tip_builder(Tip("Rename"));
    // Two calls of one builder must give different ids, so no view is shared between openings.
    EXPECT_NE(build(w, app).id(), build(w, app).id());
}

}  // namespace
}  // namespace ui::components::tooltip
