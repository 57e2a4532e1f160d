/*
 * Checks the placeholder shown where there is no content: a badge with an icon, a title, an
 * explanation and an optional button. Each test adds one or more of them to a column on the panel
 * colour, draws until the layout has settled, and then compares bounds, painted primitives or
 * pixels with sums of the expected spacings. The element paths come from the id given to each
 * state, with "-action" added for its button.
 */
#include "ui/components/empty.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "component_fixture.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"

namespace ui::components::empty {
namespace {

// Long enough to need more than one line at the 320 limit, which the wrapping test relies on.
constexpr const char* kLongText =
    "Effects change how a layer looks: add one from the effects library and its settings appear here, "
    "in the order they are applied.";

class EmptyTest : public ui::testing::ComponentTest {
protected:
    // The root is a full-size column, so several states can stack and each spans the window's
    // width. Its panel background is what the badge tint is later compared against.
    gui::Window& open_states(std::function<void(gui::Div&)> add, gui::Size size = {600, 400}) {
        return open(
            [this, add](gui::Window&, auto&) {
                gui::Div root = gui::div().size_full().flex().flex_col().bg(current_palette(app).panel);
                add(root);
                return root;
            },
            size);
    }
    // The handler keeps a reference, so the counter has to outlive every click sent to the window.
    Handler counting(int& count) {
        return handler([&count](gui::Window&, gui::App&) { ++count; });
    }
    // The text lines painted inside `b`.
    static std::vector<gui::TextPrimitive> lines_in(gui::Window& w, gui::Bounds b) {
        return ui::testing::painted_in<gui::TextPrimitive>(w, b);
    }
};

TEST_F(EmptyTest, TheActionButtonRunsTheHandlerAndEachStateNamesItsOwn) {
    int effects = 0, layers = 0;
    gui::Window& w = open_states([&](gui::Div& root) {
        root.child(EmptyState("no-effects", "sliders-horizontal", "No effects", "Add an effect to change the look.")
                       .action("Add effect", counting(effects)));
        root.child(
            EmptyState("no-layers", "star", "No layers", "Drop footage here.").action("Import", counting(layers)));
        root.child(EmptyState("no-markers", "star", "No markers", "Press M to add one."));
    });
    // Bounds are read and clicks aimed only once no further frame is due, as an earlier frame may
    // still hold an unfinished layout.
    settle(w);

    const gui::ElementRecord* add = w.find("no-effects-action");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->role, "button");
    EXPECT_EQ(add->label, "Add effect");
    ASSERT_NE(w.find("no-layers-action"), nullptr);
    EXPECT_EQ(w.find("no-markers-action"), nullptr);

    click_on(w, "no-effects-action");
    EXPECT_EQ(effects, 1);
    // Checking both counters after each click shows that two states in one window do not run each
    // other's handler.
    EXPECT_EQ(layers, 0);
    click_on(w, "no-layers-action");
    EXPECT_EQ(layers, 1);
    EXPECT_EQ(effects, 1);
}

TEST_F(EmptyTest, LaysOutABadgeTitleAndExplanationCentredWithTheButtonBelow) {
    gui::Window& w = open_states([](gui::Div& root) {
        // The handler is null, but a label was given, so the button is still expected and takes up
        // space.
        root.child(EmptyState("plain", "star", "Nothing here", "Short.").action("Start", nullptr));
    });
    settle(w);
    const gui::Bounds outer = bounds_of(w, "plain");
    EXPECT_FLOAT_EQ(outer.size.width, 600);
    const gui::Bounds button = bounds_of(w, "plain-action");
    EXPECT_NEAR(button.center().x, outer.center().x, 0.5f);
    // 28 padding, badge 44 + 4, gap 8, title 20, gap 8, text 18, gap 8, margin 8.
    EXPECT_FLOAT_EQ(button.top(), outer.top() + 28 + 48 + 8 + 20 + 8 + 18 + 8 + 8);
    // The button starts 146 below the top of the state, and the space under it repeats the top
    // padding of 28.
    EXPECT_FLOAT_EQ(outer.bottom(), button.bottom() + 28);

    const std::vector<gui::IconPrimitive> icons = ui::testing::painted_in<gui::IconPrimitive>(w, outer);
    ASSERT_FALSE(icons.empty());
    EXPECT_FLOAT_EQ(icons.front().bounds.size.width, 20);
    EXPECT_NEAR(icons.front().bounds.center().x, outer.center().x, 0.5f);
    // The icon sits in the middle of the 44 badge: 28 of padding plus 22 gives 50. The extra 4
    // counted with the badge lies below it and does not shift the icon.
    EXPECT_FLOAT_EQ(icons.front().bounds.center().y, outer.top() + 28 + 22);
    EXPECT_EQ(icons.front().color, current_palette(app).text_secondary);
}

TEST_F(EmptyTest, TheExplanationWrapsWithin320AndTheTitleUsesTheWholeWidth) {
    gui::Window& w = open_states([](gui::Div& root) {
        root.child(EmptyState("long", "star", "A title that is clearly wider than three hundred and twenty pixels",
                              kLongText));
    });
    settle(w);
    const gui::Bounds outer = bounds_of(w, "long");
    const float middle = outer.center().x;
    // Text lines are found by their baselines, which lie inside their rows.
    const gui::Bounds title_band{{outer.left(), outer.top() + 28 + 48 + 8}, {outer.size.width, 20}};
    const std::vector<gui::TextPrimitive> title = lines_in(w, title_band);
    ASSERT_EQ(title.size(), 1u);
    // One line wider than 320 shows that the explanation's limit does not apply to the title.
    EXPECT_GT(title.front().line.width, 320);

    const gui::Bounds text_band{{outer.left(), title_band.bottom() + 8}, {outer.size.width, 200}};
    const std::vector<gui::TextPrimitive> text = lines_in(w, text_band);
    ASSERT_GE(text.size(), 2u);
    for (const gui::TextPrimitive& line : text) {
        EXPECT_LE(line.line.width, 320);
        // Half of 320 is 160, with 0.5 of slack. In the 600 window the middle is 300, so no line
        // may start left of 139.5.
        EXPECT_GE(line.origin.x, middle - 160.5f);
        EXPECT_NEAR(line.origin.x + line.line.width / 2, middle, 1.0f);  // each line centred
    }
    EXPECT_EQ(w.find("long-action"), nullptr);
}

TEST_F(EmptyTest, TheBadgeIsTintedWithTheSubtleFillOverThePanel) {
    for (bool dark : {false, true}) {
        apply_theme_mode(dark, app);
        gui::Window& w = open_states([](gui::Div& root) { root.child(EmptyState("e", "star", "T", "X")); });
        settle(w);
        const Palette& p = current_palette(app);
        const gui::Bounds outer = bounds_of(w, "e");
        // The badge's left edge is 22 left of the centre, and the probe is 4 inside it. The 20
        // wide icon reaches only 10 left of the centre, so the probe at 18 hits bare badge.
        const gui::Point badge_edge{outer.center().x - 22 + 4, outer.top() + 28 + 22};
        EXPECT_TRUE(ui::testing::painted_as(w.render_image(), badge_edge, p.subtle_fill, p.panel)) << dark;
    }
}

}  // namespace
}  // namespace ui::components::empty
