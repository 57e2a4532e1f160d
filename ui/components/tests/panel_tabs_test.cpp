/*
 * Checks a tab header that keeps tabs it has no room for in a more menu. visible_tabs decides from
 * widths alone; the fixture draws a real PanelTabs and feeds it `chosen` and `width` on every
 * frame. A selection travels from the header to the handler, which stores it in `chosen` and
 * refreshes, so the new tab appears as selected once the window settles. Settling after opening
 * matters too, since the first frame has no measured room.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "gui-kit/popover.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"
#include "ui/components/tabs.hpp"
#include "ui/palette.hpp"

namespace ui::components::tabs {
namespace {

TEST(VisibleTabs, FitsInIndexOrderAndAlwaysKeepsTheSelectedTab) {
    const std::vector<float> widths{80, 90, 100};
    struct Case {
        const char* name;
        std::vector<float> widths;
        std::optional<float> room;
        std::size_t selected;
        std::vector<bool> shown;
    };
    // The 60 is room for the more button. In 200, tabs 0 and 1 need at least 170 but 230 with the
    // button, so tab 1 goes. In 100, the selected tab 1 is kept although 90 + 60 is too much.
    // Index 7 selects nothing, and tab 0 then needs 80 + 60, so no tab is shown.
    const Case cases[] = {
        {"not measured yet", widths, std::nullopt, 0, {true, true, true}},
        {"all fit within half a pixel", widths, 277.5f, 0, {true, true, true}},
        {"the second does not fit beside the more button", widths, 200, 0, {true, false, false}},
        {"the selected tab pushes out the one before it", widths, 250, 2, {true, false, true}},
        {"the selected tab alone is too wide", widths, 100, 1, {false, true, false}},
        {"no valid selection", widths, 100, 7, {false, false, false}},
        {"no tabs", {}, 10, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(visible_tabs(c.widths, 60, c.room, c.selected), c.shown) << c.name;
}

constexpr const char* kLabels[] = {"Layers", "Effects", "Properties", "History"};

class PanelTabsTest : public ui::testing::ComponentTest {
protected:
    gui::Window& open_header() {
        return open(
            [this](gui::Window&, auto&) {
                PanelTabs header("side");
                for (const char* label : kLabels) header.tab(label);
                // Tips go to tabs in call order; the nullopt holds the place of tab 0 so that the
                // text lands on tab 1.
                header.tip(std::nullopt).tip("Effects on the selected layer");
                header.selected(chosen).on_select(
                    value_handler<std::size_t>([this](std::size_t i, gui::Window& w, gui::App&) {
                        selects.push_back(i);
                        chosen = i;
                        // The popover's state is kept under the header's id, so that id is pushed
                        // for the lookup. It is read here to learn whether the menu closed before
                        // the selection was reported.
                        w.push_id("side");
                        open_when_chosen = gui_kit::Popover::state(w, "side-more").value().open;
                        w.pop_id();
                        w.refresh();
                    }));
                return gui::div()
                    .size_full()
                    .on_key_down([this](const gui::KeyDownEvent&, gui::Window&, gui::App&) { ++keys_outside; })
                    .child(gui::div().w(width).child(std::move(header)));
            },
            {600, 300});
    }
    std::vector<bool> shown(gui::Window& w) {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i) out.push_back(w.find("side/" + std::to_string(i)) != nullptr);
        return out;
    }
    std::vector<bool> in_menu(gui::Window& w) {
        std::vector<bool> out;
        // Menu ids carry the tab's index, not its place in the menu: the first entry shown at
        // width 250 is 2.
        for (int i = 0; i < 4; ++i) out.push_back(w.find("side-more: " + std::to_string(i)) != nullptr);
        return out;
    }
    float width = 500;
    std::size_t chosen = 0;
    std::vector<std::size_t> selects;
    std::optional<bool> open_when_chosen;
    int keys_outside = 0;
};

TEST_F(PanelTabsTest, TabsThatDoNotFitGoToTheMoreMenuAndComeBackWithRoom) {
    width = 250;
    gui::Window& w = open_header();
    // The first frame has not measured the room: every tab, no more button.
    EXPECT_EQ(shown(w), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(w.find("side/side-more/more"), nullptr);

    settle(w);
    EXPECT_EQ(shown(w), (std::vector<bool>{true, true, false, false}));
    const gui::ElementRecord* more = w.find("side/side-more/more");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->role, "tab");
    EXPECT_EQ(more->label, "More");
    EXPECT_FALSE(more->selected);
    EXPECT_LE(bounds_of(w, "side/1").right(), more->bounds.left());
    EXPECT_LE(more->bounds.right(), bounds_of(w, "side").right() - 12);

    click_on(w, "side/side-more/more");
    EXPECT_TRUE(w.find("side/side-more/more")->selected);  // while its popover is open
    EXPECT_EQ(in_menu(w), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(w.find("side-more: 2")->label, "Properties");

    width = 500;
    w.refresh();
    settle(w);
    EXPECT_EQ(shown(w), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(w.find("side/side-more/more"), nullptr);
}

TEST_F(PanelTabsTest, ChoosingFromTheMenuClosesItThenSelectsAndShowsTheTab) {
    width = 250;
    gui::Window& w = open_header();
    settle(w);
    click_on(w, "side/side-more/more");
    click_on(w, "side-more: 3");
    EXPECT_EQ(selects, std::vector<std::size_t>{3});
    EXPECT_EQ(open_when_chosen, false);
    settle(w);
    EXPECT_EQ(w.find("side-more: 3"), nullptr);
    // The chosen tab is drawn, pushing the one before it into the menu.
    EXPECT_TRUE(shown(w)[3]);
    EXPECT_TRUE(w.find("side/3")->selected);
    EXPECT_TRUE(shown(w)[0]);
}

TEST_F(PanelTabsTest, APressSelectsAndTheSelectedTabIsUnderlined) {
    gui::Window& w = open_header();
    settle(w);
    EXPECT_EQ(w.find("side")->role, "tablist");
    // The check comes before mouse_up, so a header that waits for the release fails here.
    gui::testing::mouse_down(w, bounds_of(w, "side/2").center());  // chosen on the press
    EXPECT_EQ(selects, std::vector<std::size_t>{2});
    gui::testing::mouse_up(w, bounds_of(w, "side/2").center());
    settle(w);
    EXPECT_FALSE(w.find("side")->focused);
    // Moves the pointer off the tabs, so that hovering has no part in the pixels read below.
    gui::testing::mouse_move(w, {590, 290});
    frame(w);

    const Palette& p = current_palette(app);
    const gui::BgraImage img = w.render_image();
    const gui::Bounds chosen_tab = bounds_of(w, "side/2");
    const gui::Bounds other = bounds_of(w, "side/0");
    EXPECT_FLOAT_EQ(chosen_tab.size.height, 36);
    EXPECT_TRUE(w.find("side/2")->selected);
    // One pixel above the bottom edge lies in the underline: the text colour for the chosen tab,
    // the panel colour for another.
    EXPECT_TRUE(ui::testing::painted_as(img, {chosen_tab.center().x, chosen_tab.bottom() - 1}, p.text, p.panel));
    EXPECT_TRUE(ui::testing::painted_as(img, {other.center().x, other.bottom() - 1}, p.panel, p.panel));
}

TEST_F(PanelTabsTest, ATipIsShownInTheTooltipInsteadOfAFittedLabel) {
    gui::Window& w = open_header();
    settle(w);
    // A tab without a tip has a label element of its own; a tab with a tip has none.
    EXPECT_NE(w.find("side/0/label"), nullptr);
    EXPECT_EQ(w.find("side/1/label"), nullptr);
    gui::testing::mouse_move(w, bounds_of(w, "side/1").center());
    // The tooltip comes after a delay, so the app runs until it appears, for at most three
    // seconds.
    EXPECT_TRUE(app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3)));
}

TEST_F(PanelTabsTest, KeysMoveAmongAllTabsIncludingHiddenOnes) {
    width = 250;
    gui::Window& w = open_header();
    settle(w);
    gui::testing::key(w, "tab");
    frame(w);
    ASSERT_TRUE(w.find("side")->focused);
    gui::Modifiers shift;
    shift.shift = true;
    // End reaches tab 3, which is in the menu at this width, and shift does not prevent it.
    gui::testing::key(w, "end", shift);
    settle(w);
    EXPECT_EQ(chosen, 3u);
    gui::testing::key(w, "down");
    frame(w);
    // The count runs from the opening of the window, so tab and shift+end did not reach the outer
    // div while down did.
    EXPECT_EQ(keys_outside, 1);
    gui::testing::key(w, "left");
    settle(w);
    EXPECT_EQ(selects, (std::vector<std::size_t>{3, 2}));
    EXPECT_TRUE(w.find("side/2")->selected);
}

}  // namespace
}  // namespace ui::components::tabs
