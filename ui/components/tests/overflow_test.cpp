/*
 * Checks how a row too wide for its room moves items behind a more button. total_width is tested
 * with plain numbers; the rest open an OverflowRow in a window, settle it so that measured widths
 * take effect, and look elements up by id. The builder passed to open runs again for later frames,
 * so a test can change a captured width, call refresh and settle, and see the row adapt. Handlers
 * write into the fixture, which holds what was chosen and whether the popover was still open then.
 */
#include "ui/components/overflow.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "gui-kit/popover.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"

namespace ui::components::overflow {
namespace {

using menu::MenuItem;

TEST(TotalWidth, AddsShownItemsGapsAndTheMoreButton) {
    const std::vector<ItemWidth> widths = {{true, 50}, {true, 60}, {false, 0}, {true, 40}};
    struct Case {
        std::vector<bool> hidden;
        float total;
    };
    // The third item has width 0 yet still brings a gap: with nothing hidden that is 150 + 3 * 10
    // = 180. Once something is hidden the button adds its 28 and one more gap, so hiding the first
    // gives 100 + 20 + 38 = 158.
    const Case cases[] = {
        {{false, false, false, false}, 50 + 60 + 0 + 40 + 3 * 10},
        {{true, false, false, false}, 60 + 0 + 40 + 2 * 10 + 10 + 28},
        {{true, true, true, false}, 40 + 10 + 28},
        {{true, true, true, true}, 10 + 28},
        {{}, 0},
    };
    // The length of the hidden list sets how many items are counted, so an empty list gives 0 even
    // with four widths.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(total_width(widths, c.hidden, 10), c.total) << c.hidden.size();
    EXPECT_FLOAT_EQ(total_width({}, {false, false}, 10), 10);  // unmeasured items count 0
}

// Tests name just the fields they change. Designated initialisers must follow the declaration
// order, so moving a field can break the callers.
struct RowSetup {
    float room = 200;
    int items = 4;
    float item_width = 50;
    std::vector<int> separators;  // items whose menu entry is a separator
    bool start_aligned = false;
    bool panel = false;
    float reserved = 0;
    // While unset, right_edge is not called and the box sets the room; 220 with an inset of 20
    // leaves 200 even in a box 400 wide.
    std::optional<float> right_edge;
    float inset = 0;  // the row's distance from the window's left edge
};

class OverflowTest : public ui::testing::ComponentTest {
protected:
    // A row of fixed-width items "item-0"... with entries "entry-0"... in a box `room` wide.
    gui::Window& open_row(const RowSetup& s) {
        // The setup is captured by copy because the builder runs again after the caller's
        // temporary RowSetup is gone.
        return open(
            [this, s](gui::Window&, auto&) {
                OverflowRow row = OverflowRow("row").gap(10).reserved(s.reserved).start_aligned(s.start_aligned);
                if (s.right_edge) row.right_edge(*s.right_edge);
                for (int i = 0; i < s.items; ++i) {
                    const std::string n = std::to_string(i);
                    const bool separator = std::find(s.separators.begin(), s.separators.end(), i) != s.separators.end();
                    // The item is drawn alike in both cases and differs in its menu entry; without
                    // a panel, a separator entry keeps the item from being hidden.
                    row.item({gui::div().id("item-" + n).w(s.item_width).h(20),
                              separator ? MenuItem::separator()
                                        : MenuItem::action("entry-" + n, "Entry " + n, chosen_handler(i))});
                }
                if (s.panel) {
                    // Returns an element for each item, hidden or not, in item order. The row
                    // draws just those at the hidden indexes, so a shorter or reordered list would
                    // show the wrong items.
                    row.panel(
                        std::make_shared<const std::function<std::vector<gui::AnyElement>(gui::Window&, gui::App&)>>(
                            [n = s.items](gui::Window&, gui::App&) {
                                std::vector<gui::AnyElement> shown;
                                for (int i = 0; i < n; ++i)
                                    shown.push_back(gui::div().id("again-" + std::to_string(i)).size(30));
                                return shown;
                            }));
                }
                return gui::div().pl(s.inset).child(gui::div().w(s.room).h(40).flex().child(std::move(row)));
            },
            {500, 300});
    }
    // The popover's state is kept under the row's id path, so "row-group" is pushed for the lookup
    // and popped again to leave the id stack as it was. Reading it inside the handler records
    // whether the popover had closed before the choice was delivered.
    Handler chosen_handler(int i) {
        return handler([this, i](gui::Window& w, gui::App&) {
            chosen.push_back(i);
            w.push_id("row-group");
            popover_open_when_chosen = gui_kit::Popover::state(w, "row-more").value().open;
            w.pop_id();
        });
    }
    // Which of the items are drawn in the row.
    std::vector<bool> shown(gui::Window& w, int items) {
        std::vector<bool> out;
        for (int i = 0; i < items; ++i) {
            const gui::ElementRecord* r = w.find("item-" + std::to_string(i));
            out.push_back(r != nullptr && r->visible);
        }
        return out;
    }
    std::vector<int> chosen;
    // Stays empty until a handler runs, so comparing it with false also proves that one ran.
    std::optional<bool> popover_open_when_chosen;
};

TEST_F(OverflowTest, HidesItemsInTheOrderOfItsMode) {
    struct Case {
        const char* name;
        RowSetup setup;
        std::vector<bool> shown;
    };
    // Four items of 50 with gaps of 10 need 230; hiding one costs the more button's 28 and a
    // gap, so two must go to fit in 200.
    const Case cases[] = {
        {"from the start", {}, {false, false, true, true}},
        {"start aligned, from the end", {.start_aligned = true}, {true, true, false, false}},
        {"panel, from the end", {.panel = true}, {true, true, false, false}},
        {"separators stay", {.separators = {0, 1}}, {true, true, false, false}},
        {"separators go in a panel", {.separators = {0, 1}, .panel = true}, {true, true, false, false}},
        {"room from the right edge", {.room = 400, .right_edge = 220, .inset = 20}, {false, false, true, true}},
        {"reserved room", {.room = 230, .reserved = 30}, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        gui::Window& w = open_row(c.setup);
        settle(w);
        EXPECT_EQ(shown(w, 4), c.shown) << c.name;
        EXPECT_NE(w.find("row-more-button"), nullptr) << c.name;
    }
}

TEST_F(OverflowTest, ItemsThatFitWithinHalfAPixelAreAllShown) {
    // 230 is the exact need; 229.5 is short by the half pixel allowed, and the 229 below by too
    // much.
    for (float room : {230.0f, 229.5f, 400.0f}) {
        gui::Window& w = open_row({.room = room});
        settle(w);
        EXPECT_EQ(shown(w, 4), std::vector<bool>(4, true)) << room;
        EXPECT_EQ(w.find("row-more-button"), nullptr) << room;
    }
    gui::Window& w = open_row({.room = 229});
    settle(w);
    EXPECT_NE(w.find("row-more-button"), nullptr);
}

TEST_F(OverflowTest, ItemsSitAtTheEndOfTheRowUnlessStartAligned) {
    gui::Window& end = open_row({});
    settle(end);
    EXPECT_FLOAT_EQ(bounds_of(end, "row-more-button").right(), 200);
    EXPECT_FLOAT_EQ(bounds_of(end, "item-3").right() + 10, bounds_of(end, "row-more-button").left());
    // All four fit here, so the leftover room shows the alignment: without start_aligned item 0
    // would begin at 400 - 230 = 170.
    gui::Window& start = open_row({.room = 400, .start_aligned = true});
    settle(start);
    EXPECT_FLOAT_EQ(bounds_of(start, "item-0").left(), 0);
}

TEST_F(OverflowTest, ARowOfSeparatorEntriesSqueezesItsItemsAndSettles) {
    gui::Window& w = open([](gui::Window&, auto&) {
        OverflowRow row = OverflowRow("row").gap(10);
        for (int i = 0; i < 3; ++i) {
            row.item({gui::div().id("item-" + std::to_string(i)).child("alpha beta gamma"), MenuItem::separator()});
        }
        return gui::div().w(200).h(60).flex().child(std::move(row));
    });
    // No entry can be hidden, so the row has to give up on fitting rather than keep trying; a
    // count below the limit of 20 means it came to rest.
    EXPECT_LT(settle(w, 20), 20);  // no endless redrawing
    EXPECT_FALSE(w.dirty());
    EXPECT_EQ(w.find("row-more-button"), nullptr);
    EXPECT_LE(bounds_of(w, "row-group").right(), 200.5f);  // the items are clipped to their room
    EXPECT_TRUE(w.find("item-0")->visible);
}

TEST_F(OverflowTest, AnItemThatNarrowsWhileTheRowIsSqueezedLetsHiddenItemsBack) {
    float label = 200;
    gui::Window& w = open([&label](gui::Window&, auto&) {
        OverflowRow row = OverflowRow("row").gap(10);
        row.item({gui::div().id("item-0").w(50).h(20), MenuItem::action("entry-0", "Entry 0", nullptr)});
        row.item({gui::div().id("item-1").w(label).h(20), MenuItem::separator()});
        row.item({gui::div().id("item-2").w(50).h(20), MenuItem::action("entry-2", "Entry 2", nullptr)});
        return gui::div().w(200).h(40).flex().child(std::move(row));
    });
    settle(w);
    // 200 + 38 for the more button: still too wide with both others hidden.
    EXPECT_EQ(shown(w, 3), (std::vector<bool>{false, true, false}));
    label = 60;  // the separator's label shortens: 50 + 60 + 50 and the gaps fit
    w.refresh();
    settle(w);
    EXPECT_EQ(shown(w, 3), std::vector<bool>(3, true));
    EXPECT_EQ(w.find("row-more-button"), nullptr);
}

TEST_F(OverflowTest, ChoosingAHiddenEntryClosesThePopoverFirst) {
    // Hiding item 2 leaves 150 + 20 + 38 = 208; hiding item 1 too leaves 100 + 10 + 38 = 148,
    // which fits in 150 and lets item 0 stay.
    gui::Window& w = open_row({.room = 150, .separators = {3}, .start_aligned = true});
    settle(w);
    // Room 150: items 2 and 1 go; item 3 would have gone first, but it is a separator.
    click_on(w, "row-more-button");
    w.push_id("row-group");
    ASSERT_TRUE(gui_kit::Popover::state(w, "row-more").value().open);
    w.pop_id();
    EXPECT_NE(w.find("entry-1"), nullptr);
    EXPECT_NE(w.find("entry-2"), nullptr);
    EXPECT_EQ(w.find("entry-0"), nullptr);  // shown in the row
    EXPECT_EQ(w.find("entry-3"), nullptr);  // a separator adds nothing

    click_on(w, "entry-2");
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(popover_open_when_chosen, false);
    EXPECT_EQ(w.find("entry-1"), nullptr);
}

TEST_F(OverflowTest, TheMoreButtonLooksSelectedWhileItsPopoverIsOpen) {
    gui::Window& w = open_row({.room = 200, .items = 5});
    settle(w);
    // Gives transparent when no icon is painted, so a missing icon fails the colour check instead
    // of reading from an empty list.
    const auto more_icon = [this, &w] {
        const auto icons = ui::testing::painted_in<gui::IconPrimitive>(w, bounds_of(w, "row-more-button"));
        return icons.empty() ? gui::kTransparent : icons.front().color;
    };
    EXPECT_EQ(more_icon(), gui_kit::color(app, "muted.foreground"));
    click_on(w, "row-more-button");
    w.push_id("row-group");
    ASSERT_TRUE(gui_kit::Popover::state(w, "row-more").value().open);
    w.pop_id();
    EXPECT_EQ(more_icon(), gui_kit::color(app, "foreground"));
}

TEST_F(OverflowTest, APanelDrawsTheHiddenItemsAgain) {
    gui::Window& w = open_row({.panel = true});
    settle(w);
    click_on(w, "row-more-button");
    settle(w);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.find("again-" + std::to_string(i)) != nullptr, i >= 2) << i;
    }
}

TEST_F(OverflowTest, HiddenItemsComeBackWhenThereIsRoom) {
    float room = 200;
    gui::Window& w = open([&room](gui::Window&, auto&) {
        OverflowRow row = OverflowRow("row").gap(10);
        for (int i = 0; i < 4; ++i) {
            row.item(
                {gui::div().id("item-" + std::to_string(i)).w(50).h(20), MenuItem::action("entry", "Entry", nullptr)});
        }
        return gui::div().w(room).h(40).flex().child(std::move(row));
    });
    settle(w);
    EXPECT_EQ(shown(w, 4), (std::vector<bool>{false, false, true, true}));
    room = 300;
    w.refresh();
    settle(w);
    EXPECT_EQ(shown(w, 4), std::vector<bool>(4, true));
}

}  // namespace
}  // namespace ui::components::overflow
