#include <gtest/gtest.h>

#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "shell/ml/settings_layout.hpp"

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
        return settings_group(cx.app(), std::move(rows));
    });
    int dividers = 0, descriptions = 0;
    std::vector<gui::Bounds> row_bounds, control_bounds, title_bounds;
    gui::Bounds divider;
    for (const gui::ElementRecord& r : w.records()) {
        if (r.id.starts_with("settings-divider")) {
            ++dividers;
            divider = r.bounds;
        }
        if (r.id == "settings-description") ++descriptions;
        if (r.id == "settings-row") row_bounds.push_back(r.bounds);
        if (r.id == "settings-title") title_bounds.push_back(r.bounds);
        if (r.id == "switch" || r.id == "button") control_bounds.push_back(r.bounds);
    }
    EXPECT_EQ(dividers, 1);
    EXPECT_EQ(descriptions, 1);
    ASSERT_EQ(row_bounds.size(), 2u);
    ASSERT_EQ(control_bounds.size(), 2u);
    ASSERT_EQ(title_bounds.size(), 2u);
    EXPECT_LE(row_bounds[0].origin.y + row_bounds[0].size.height, divider.origin.y + 0.01f);
    EXPECT_LE(divider.origin.y + divider.size.height, row_bounds[1].origin.y + 0.01f);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GT(control_bounds[i].origin.x, title_bounds[i].origin.x + title_bounds[i].size.width - 0.01f);
        EXPECT_NEAR(control_bounds[i].origin.x + control_bounds[i].size.width,
                    row_bounds[i].origin.x + row_bounds[i].size.width - 14, 0.5f);
    }
}

}  // namespace
}  // namespace shell::settings
