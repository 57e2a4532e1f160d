/*
 * Drives a strip of three tabs by pointer and keys and checks its reports, its records and the
 * pixels and shapes it paints. A reported selection goes into `chosen`, from which the view is
 * rebuilt, while a close request is merely recorded, so the three tabs stay in place throughout.
 * Tests settle the window or run a frame after an event before they look at the outcome. What has
 * no record of its own, such as the cross or the dot, is recognised among the painted shapes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"
#include "ui/components/tabs.hpp"
#include "ui/fit.hpp"
#include "ui/palette.hpp"

namespace ui::components::tabs {
namespace {

class TabStripTest : public ui::testing::ComponentTest {
protected:
    // Three documents, the second with unsaved changes; choices become the selection as a
    // caller would make them, and keys that reach the parent are counted.
    gui::Window& open_strip() {
        return open(
            [this](gui::Window&, auto&) {
                // The panel colour is put behind the strip, so the selected tab, which is filled
                // with it, can be compared with what lies around it.
                return gui::div()
                    .size_full()
                    .bg(current_palette(app).panel)
                    .on_key_down([this](const gui::KeyDownEvent&, gui::Window&, gui::App&) { ++keys_outside; })
                    .child(TabStrip("docs")
                               .tab(Tab("a", "Alpha"))
                               .tab(Tab("b", "Beta").modified(true))
                               .tab(Tab("c", "Gamma"))
                               .selected(chosen)
                               .on_select(value_handler<std::size_t>([this](std::size_t i, gui::Window& w, gui::App&) {
                                   selects.push_back(i);
                                   // Stored before the refresh, so the rebuilt strip shows the new
                                   // selection.
                                   chosen = i;
                                   w.refresh();
                               }))
                               .on_close(value_handler<std::size_t>(
                                   [this](std::size_t i, gui::Window&, gui::App&) { closes.push_back(i); })));
            },
            {600, 200});
    }
    // The icons and the dot drawn in tab `key`'s close button.
    std::size_t crosses(gui::Window& w, const std::string& key) {
        // A tab is found under "docs/docs-a" but its close button under "docs-a/close", without
        // the strip's id in front.
        return ui::testing::painted_in<gui::IconPrimitive>(w, bounds_of(w, "docs-" + key + "/close")).size();
    }
    bool dot(gui::Window& w, const std::string& key) {
        const gui::Bounds b = bounds_of(w, "docs-" + key + "/close");
        for (const gui::QuadPrimitive& q : ui::testing::painted_in<gui::QuadPrimitive>(w, b)) {
            // The dot is recognised by its size alone; a background painted for the button has
            // other measures and is passed over.
            if (q.bounds.size.width == 8 && q.bounds.size.height == 8) return true;
        }
        return false;
    }
    std::size_t chosen = 0;
    std::vector<std::size_t> selects;
    // Indices as reported. No tab is removed, so closing 2 and then 0 still refers to the same
    // three tabs.
    std::vector<std::size_t> closes;
    int keys_outside = 0;
};

TEST_F(TabStripTest, AClickSelectsATabWithoutTakingFocus) {
    gui::Window& w = open_strip();
    settle(w);
    const gui::ElementRecord* bar = w.find("docs");
    EXPECT_EQ(bar->role, "tablist");
    const char* labels[] = {"Alpha", "Beta", "Gamma"};
    const char* keys[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        const gui::ElementRecord* tab = w.find(std::string("docs/docs-") + keys[i]);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role, "tab");
        EXPECT_EQ(tab->label, labels[i]);
        EXPECT_EQ(tab->selected, i == 0);
        EXPECT_FLOAT_EQ(tab->bounds.size.height, 30);
        EXPECT_FLOAT_EQ(tab->bounds.bottom(), bar->bounds.bottom() - 1);  // sits on the bottom border
    }

    click_on(w, "docs/docs-c");
    // Counts as a second report of 2, which lets a caller react to a press on the tab already
    // shown.
    click_on(w, "docs/docs-c");  // the selected one is reported again
    EXPECT_EQ(selects, (std::vector<std::size_t>{2, 2}));
    EXPECT_TRUE(w.find("docs/docs-c")->selected);
    EXPECT_FALSE(w.find("docs")->focused);
    EXPECT_TRUE(closes.empty());
}

TEST_F(TabStripTest, TheCloseButtonClosesWithoutSelecting) {
    gui::Window& w = open_strip();
    settle(w);
    const gui::ElementRecord* close = w.find("docs-c/close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->role, "button");
    EXPECT_EQ(close->label, "Close tab: Gamma");
    EXPECT_FLOAT_EQ(close->bounds.size.width, 22);

    click_on(w, "docs-c/close");
    EXPECT_EQ(closes, std::vector<std::size_t>{2});
    EXPECT_TRUE(selects.empty());
    // Tab a is the selected one; closing it must not report a selection either.
    click_on(w, "docs-a/close");
    EXPECT_EQ(closes, (std::vector<std::size_t>{2, 0}));
    EXPECT_TRUE(selects.empty());
}

TEST_F(TabStripTest, TheCrossShowsOnTheCleanSelectedTabAndTheDotTurnsIntoItOnHover) {
    gui::Window& w = open_strip();
    settle(w);
    // Hovering changes what the buttons show, so the pointer is parked in the far corner of the
    // 600 by 200 window first.
    gui::testing::mouse_move(w, {590, 190});  // away from the tabs
    frame(w);
    EXPECT_EQ(crosses(w, "a"), 1u);  // selected, no unsaved changes
    EXPECT_EQ(crosses(w, "b"), 0u);
    EXPECT_TRUE(dot(w, "b"));
    EXPECT_EQ(crosses(w, "c"), 0u);
    EXPECT_FALSE(dot(w, "c"));

    // The pointer goes to the middle of the tab, since hovering the tab is enough to swap the dot
    // for the cross.
    gui::testing::mouse_move(w, bounds_of(w, "docs/docs-b").center());
    frame(w);
    EXPECT_EQ(crosses(w, "b"), 1u);
    EXPECT_FALSE(dot(w, "b"));
    gui::testing::mouse_move(w, bounds_of(w, "docs/docs-c").center());
    frame(w);
    EXPECT_EQ(crosses(w, "c"), 1u);
    // The pointer has left tab b, so its dot is back.
    EXPECT_TRUE(dot(w, "b"));

    // Selected but modified: the dot until hovered.
    click_on(w, "docs/docs-b");
    // Moved off again, because hovering alone would show the cross and hide what selection does.
    gui::testing::mouse_move(w, {590, 190});
    frame(w);
    EXPECT_EQ(crosses(w, "b"), 0u);
    EXPECT_TRUE(dot(w, "b"));
}

TEST_F(TabStripTest, TheCloseTooltipSaysNotSavedOnlyForAModifiedTab) {
    const auto shows_not_saved = [](gui::Window& w) {
        // The phrase is found by its width, so these arguments must agree with how the tooltip
        // draws it, or no line would match.
        const float wanted = fit::measure_text_width("Not saved", w, 12, 400, 0);
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {600, 200}})) {
            if (std::ceil(t.line.width) + 1 == wanted) return true;
        }
        return false;
    };
    for (const char* key : {"b", "c"}) {
        gui::Window& w = open_strip();
        settle(w);
        gui::testing::mouse_move(w, bounds_of(w, std::string("docs-") + key + "/close").center());
        // The tooltip comes after a delay, so the app runs until there is one, for three seconds
        // at most. Requiring it first means that a missing phrase for tab c is not just a missing
        // tooltip.
        ASSERT_TRUE(app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3))) << key;
        settle(w);
        EXPECT_EQ(shows_not_saved(w), std::string(key) == "b") << key;
    }
}

TEST_F(TabStripTest, NavigationKeysMoveTheSelectionWhateverModifiersAreHeld) {
    gui::Window& w = open_strip();
    settle(w);
    gui::testing::key(w, "tab");
    frame(w);
    ASSERT_TRUE(w.find("docs")->focused);
    // Focus gained by keyboard is painted as two shadows.
    EXPECT_EQ(ui::testing::painted_in<gui::ShadowPrimitive>(w, bounds_of(w, "docs")).size(), 2u);

    gui::Modifiers shift;
    shift.shift = true;
    gui::Modifiers command;
    command.platform = true;
    struct Press {
        const char* key;
        gui::Modifiers mods;
        std::size_t after;
        int outside;  // keys that reached the parent so far
    };
    // The rows build on one another and `outside` adds up. End goes to 2 and is kept; right finds
    // no further tab and passes on, making 1; left and home move to 1 and 0 in spite of their
    // modifiers; up and x are no navigation keys here and raise the count to 3.
    const Press presses[] = {
        {"end", {}, 2, 0},       {"right", {}, 2, 1}, {"left", shift, 1, 1},
        {"home", command, 0, 1}, {"up", {}, 0, 2},    {"x", {}, 0, 3},
    };
    for (const Press& p : presses) {
        gui::testing::key(w, p.key, p.mods);
        frame(w);
        EXPECT_EQ(chosen, p.after) << p.key;
        EXPECT_EQ(keys_outside, p.outside) << p.key;
    }
    // Just the real moves are reported; right on the last tab adds no second 2.
    EXPECT_EQ(selects, (std::vector<std::size_t>{2, 1, 0}));
}

TEST_F(TabStripTest, TabsHaveCurvedTopCornersOnTheSunkenBar) {
    gui::Window& w = open_strip();
    settle(w);
    const Palette& p = current_palette(app);
    const gui::BgraImage img = w.render_image();
    const gui::Bounds selected = bounds_of(w, "docs/docs-a");
    // Tab c is neither selected nor hovered, so the bar's colour has to show through it.
    const gui::Bounds other = bounds_of(w, "docs/docs-c");
    using ui::testing::painted_as;
    EXPECT_TRUE(painted_as(img, {selected.left() + 0.5f, selected.top() + 0.5f}, p.sunken, p.panel));  // cut off
    EXPECT_TRUE(painted_as(img, {selected.left() + 0.5f, selected.bottom() - 2}, p.panel, p.panel));
    // Eight in from the left is past the curve, so the top edge is already filled here.
    EXPECT_TRUE(painted_as(img, {selected.left() + 8, selected.top() + 1}, p.panel, p.panel));
    EXPECT_TRUE(painted_as(img, {other.left() + 2, other.bottom() - 2}, p.sunken, p.panel));
    EXPECT_TRUE(painted_as(img, {selected.center().x, selected.top() - 3}, p.sunken, p.panel));

    // Just inside the lower left of the tab, enough to hover it.
    gui::testing::mouse_move(w, {other.left() + 3, other.bottom() - 3});
    frame(w);
    // The first image is a snapshot, so the hovered state needs another one.
    const gui::BgraImage hovered = w.render_image();
    // The hover colour is blended over the bar's, not painted in its place.
    EXPECT_TRUE(painted_as(hovered, {other.left() + 2, other.bottom() - 2}, p.hover.over(p.sunken), p.panel));
    // The hover fill follows the same curve, leaving the bar visible in the corner.
    EXPECT_TRUE(painted_as(hovered, {other.left() + 0.5f, other.top() + 0.5f}, p.sunken, p.panel));
}

}  // namespace
}  // namespace ui::components::tabs
