/*
 * Draws a settings group of two rows in a test window and checks the result through the window's
 * element records. The builder given to open makes the rows, one pass over the records sorts ids
 * and bounds by element id, and the expectations then compare order, counts and positions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "shell/ml/settings_layout.hpp"

namespace shell::settings {
namespace {

using ::testing::ElementsAre;

// Adds nothing to the fixture; it only gives the suite its name.
class SettingsLayout : public gui::testing::GuiTest {};

TEST_F(SettingsLayout, GroupsKeyedRowsWithADividerBetweenEachAndTheControlOnTheRight) {
    gui::Window& w = open([](gui::Window&, gui::Context<gui::testing::Sketch>& cx) {
        std::vector<gui::AnyElement> rows;
        rows.push_back(settings_row(cx.app(), "cuda", "Use the graphics card", "Speech to text runs faster on most computers.",
                                    gui::div().id("switch").w(gui::Length(30)).h(gui::Length(16))));
        // Without a description, so exactly one description element may appear for the two rows.
        rows.push_back(settings_row(cx.app(), "people-finder", "People finder", std::nullopt,
                                    gui::div().id("button").w(gui::Length(60)).h(gui::Length(20))));
        return settings_group(cx.app(), "speech", std::move(rows));
    });
    int dividers = 0, descriptions = 0;
    std::vector<gui::Bounds> row_bounds, control_bounds, title_bounds;
    std::vector<std::string> row_ids, group_ids;
    std::set<std::string> paths;
    gui::Bounds divider;
    for (const gui::ElementRecord& r : w.records()) {
        // Elements that share a path share hover and press state.
        EXPECT_TRUE(paths.insert(r.path).second) << r.path << " is shared";
        if (r.id.starts_with("settings-divider")) {
            ++dividers;
            // Keeps the last divider seen, which is the only one once the count below holds.
            divider = r.bounds;
        }
        if (r.id == "settings-description") ++descriptions;
        if (r.id.starts_with("settings-row")) {
            row_ids.push_back(r.id);
            row_bounds.push_back(r.bounds);
        }
        if (r.id.starts_with("settings-group")) group_ids.push_back(r.id);
        if (r.id == "settings-title") title_bounds.push_back(r.bounds);
        if (r.id == "switch" || r.id == "button") control_bounds.push_back(r.bounds);
    }
    EXPECT_THAT(row_ids, ElementsAre("settings-row:cuda", "settings-row:people-finder"));
    EXPECT_THAT(group_ids, ElementsAre("settings-group:speech"));
    EXPECT_EQ(dividers, 1);
    EXPECT_EQ(descriptions, 1);
    // These must be ASSERT: the code below indexes the vectors, and going on with fewer entries
    // would read past their end. Titles, controls and rows are paired by their order in the
    // records.
    ASSERT_EQ(row_bounds.size(), 2u);
    ASSERT_EQ(control_bounds.size(), 2u);
    ASSERT_EQ(title_bounds.size(), 2u);
    // The small margin absorbs float rounding where edges touch.
    EXPECT_LE(row_bounds[0].origin.y + row_bounds[0].size.height, divider.origin.y + 0.01f);
    EXPECT_LE(divider.origin.y + divider.size.height, row_bounds[1].origin.y + 0.01f);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GT(control_bounds[i].origin.x, title_bounds[i].origin.x + title_bounds[i].size.width - 0.01f);
        // The control ends 14 short of the row's right edge: in a row ending at 400, the switch of
        // width 30 would span 356 to 386.
        EXPECT_NEAR(control_bounds[i].origin.x + control_bounds[i].size.width,
                    row_bounds[i].origin.x + row_bounds[i].size.width - 14, 0.5f);
    }
}

}  // namespace
}  // namespace shell::settings
