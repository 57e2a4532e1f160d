// A group of rows: a divider between each row and the next, each row's title on the left and
// its control at the right edge, inside the row's padding.
#include <gtest/gtest.h>

#include <vector>

#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "shell/settings/settings_row.hpp"

namespace shell::settings {
namespace {

class SettingsLayout : public gui::testing::GuiTest {};

TEST_F(SettingsLayout, GroupsRowsWithADividerBetweenEachAndTheControlOnTheRight) {
    gui::Window& w = open([](gui::Window&, gui::Context<gui::testing::Sketch>& cx) {
        std::vector<gui::AnyElement> rows;
        rows.push_back(settings_row(cx.app(), "Use the graphics card", "Speech to text runs faster on most computers.",
                                    gui::div().id("switch").w(gui::Length(30)).h(gui::Length(16))));
        rows.push_back(settings_row(cx.app(), "People finder", std::nullopt,
                                    gui::div().id("button").w(gui::Length(60)).h(gui::Length(20))));
        return gui::div().w(gui::Length(400)).child(settings_group(cx.app(), "speech", std::move(rows)));
    });
    const gui::Bounds group = bounds_of(w, "settings-group:speech");
    const gui::Bounds first = bounds_of(w, "switch");
    const gui::Bounds second = bounds_of(w, "button");
    for (const gui::Bounds& control : {first, second}) {
        EXPECT_NEAR(control.origin.x + control.size.width, group.origin.x + group.size.width - 1 - 14, 0.5f);
    }
    // The second row starts below the first one's padding and the divider.
    EXPECT_GT(second.origin.y, first.origin.y + first.size.height + 2 * 10);
    EXPECT_NEAR(group.size.height, 1 + 18 + 2 + 16 + 2 * 10 + 1 + 20 + 2 * 10 + 1, 1.0f);
}

}  // namespace
}  // namespace shell::settings
