// The follow section's square sliders and mode control, and the two panel tab strips.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/follow_settings.hpp"
#include "editor/commands/panel_tabs.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/viewer_hit_tests.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;

// The second member is the side of the square and the first point its centre. A mode of 255 means
// that nothing is marked.
TrackerSetup marked(std::uint8_t mode) { return {1, 24, {{{100, 200}, {}, {}, {}}}, mode, {}}; }

struct FollowSettingsTest : EditorFixture {};

TEST_F(FollowSettingsTest, SlidersSetTheirFieldOfTheMarkedSquare) {
    struct Case {
        FollowAreaField field;
        TrackerSetup after;
    };
    const Case cases[] = {
        {FollowAreaField::X, {1, 24, {{{640, 200}, {}, {}, {}}}, 0, {}}},
        {FollowAreaField::Y, {1, 24, {{{100, 640}, {}, {}, {}}}, 0, {}}},
        {FollowAreaField::Size, {1, 640, {{{100, 200}, {}, {}, {}}}, 0, {}}},
    };
    for (const Case& c : cases) {
        editor.tracker = marked(0);
        set_follow_area(editor, host, c.field, 640);
        EXPECT_EQ(editor.tracker, c.after) << int(c.field);
    }
    EXPECT_EQ(host.documents.notified, 3u);
}

TEST_F(FollowSettingsTest, WithNothingMarkedTheControlsChangeNothing) {
    editor.tracker = marked(255);
    set_follow_area(editor, host, FollowAreaField::Size, 64);
    choose_follow_mode(editor, host, 1);
    EXPECT_EQ(editor.tracker, marked(255));
    editor.tracker.reset();
    set_follow_area(editor, host, FollowAreaField::X, 64);
    choose_follow_mode(editor, host, 2);
    EXPECT_FALSE(editor.tracker);
    // Four calls, four notifications: the controls notify even when there is nothing to change.
    EXPECT_EQ(host.documents.notified, 4u);
}

TEST_F(FollowSettingsTest, TheCanvasBoxesTheFirstPointsOfTheMode) {
    open(testing::project_with({testing::solid_layer(1)}));
    select({1});
    const std::array<CompPoint, 4> points{{{10, 20}, {30, 40}, {50, 60}, {70, 80}}};
    // Boxes reach half the size of 4 to either side of the point, so (10, 20) gives the rectangle
    // from (8, 18) to (12, 22).
    const auto box = [](CompPoint c) { return platform::geometry::Rect{c.x - 2, c.y - 2, c.x + 2, c.y + 2}; };
    struct Case {
        std::uint8_t mode;
        std::size_t boxes;
    };
    // Modes 0, 1 and 2 mark one, two and four points; 255 and the unknown 7 draw no box rather
    // than falling back to a mode.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 4}, Case{255, 0}, Case{7, 0}}) {
        editor.tracker = TrackerSetup{1, 4, points, c.mode, {}, *current_view(editor)};
        std::vector<platform::geometry::Rect> expected;
        for (std::size_t i = 0; i < c.boxes; ++i) expected.push_back(box(points[i]));
        EXPECT_EQ(track_point_boxes(editor), expected) << int(c.mode);
    }
}

TEST_F(FollowSettingsTest, TheModeFollowsTheSegment) {
    // Segments past the third choose mode 0, so 3 and 99 give the same as 0.
    for (const auto& [segment, mode] : {std::pair<std::size_t, std::uint8_t>{0, 0}, {1, 1}, {2, 2}, {3, 0}, {99, 0}}) {
        editor.tracker = marked(mode == 1 ? 0 : 1);  // any other mode before
        choose_follow_mode(editor, host, segment);
        EXPECT_EQ(editor.tracker->mode, mode) << "segment " << segment;
    }
}

TEST_F(FollowSettingsTest, TheLeftStripShowsAnimationsProjectEffects) {
    // The first two tabs are stored swapped, 0 as 1 and 1 as 0, and an index past the third ends
    // up as 2. The starting 7 is not among the expected values, so the check passes just when the
    // call wrote the tab.
    for (const auto& [tab, stored] : {std::pair<std::size_t, std::uint8_t>{0, 1}, {1, 0}, {2, 2}, {5, 2}}) {
        editor.left_tab = 7;
        choose_left_tab(editor, host, tab);
        EXPECT_EQ(editor.left_tab, stored) << "tab " << tab;
    }
    EXPECT_EQ(host.documents.notified, 4u);
}

TEST_F(FollowSettingsTest, TheInspectorStripStoresTheValueShownAtTheIndex) {
    // Indices count the shown tabs, not the stored values: index 1 of {0, 2} stores 2. An index
    // past the list keeps the tab as it was, yet still notifies, which makes three with the two
    // real choices.
    const std::vector<std::uint8_t> shown{0, 2};  // a layer without text
    ASSERT_EQ(editor.inspector_tab, 0);
    choose_inspector_tab(editor, host, 2, shown);  // past the shown tabs
    EXPECT_EQ(editor.inspector_tab, 0);
    choose_inspector_tab(editor, host, 1, shown);
    EXPECT_EQ(editor.inspector_tab, 2);
    choose_inspector_tab(editor, host, 0, shown);
    EXPECT_EQ(editor.inspector_tab, 0);
    EXPECT_EQ(host.documents.notified, 3u);
}

}  // namespace
}  // namespace editor::commands
