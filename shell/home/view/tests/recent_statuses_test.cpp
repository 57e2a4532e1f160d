/*
 * Checks when the stored file statuses are refreshed and when they are forgotten. The tests move
 * the clock `now` by hand and draw again, because a refresh is started by drawing a frame, not by
 * a timer.
 */
#include <gtest/gtest.h>

#include "recent_fixture.hpp"

namespace shell::home::view::testing {
namespace {

using RecentStatuses = RecentTest;

TEST_F(RecentStatuses, AMissingFileDropsOutOnTheFirstFrameTwoSecondsAfterTheLastRefresh) {
    const fs::path kept = file("kept.bkinema");
    const fs::path gone = file("gone.bkinema");
    // Three entries but two tiles: the last path never existed.
    content.recent = {gone, kept, folder.path() / "never-there.bkinema"};
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 2u);

    fs::remove(gone);
    // One millisecond short of the two seconds; the next step lands exactly on 2000 ms, which
    // already counts.
    now += 1999ms;
    redraw(w);
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 2u);  // not asked again yet

    now += 1ms;
    redraw(w);
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 1u);
    EXPECT_EQ(state().file_statuses().find(PathKey(kept))->status.kind, FileStatus::Kind::Present);
}

TEST_F(RecentStatuses, AClockThatWentBackGivesNoRefreshAndKeepsTheStoredTime) {
    const fs::path path = file("a.bkinema");
    content.recent = {path};
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    const StartScreen::Clock::time_point first = *state().last_refresh;

    fs::remove(path);
    now = first - 10s;
    redraw(w);
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 1u);
    EXPECT_EQ(*state().last_refresh, first);

    // Measured from the stored time, not from the moment the clock went back.
    now = first + 2s;
    redraw(w);
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 0u);
    EXPECT_NE(w.find("recent-empty"), nullptr);
}

TEST_F(RecentStatuses, PathsThatLeaveTheListAreForgottenWithTheirPictures) {
    const fs::path a = file("a.bkinema");
    const fs::path b = file("b.bkinema");
    content.recent = {a, b};
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    ASSERT_NE(entry(b), nullptr);

    content.recent = {a};
    redraw(w);
    // Checked without settle: the drawing itself forgets the path, with no background work to wait
    // for.
    EXPECT_EQ(state().file_statuses().find(PathKey(b)), nullptr);
    EXPECT_EQ(entry(b), nullptr);
    EXPECT_NE(entry(a), nullptr);
}

}  // namespace
}  // namespace shell::home::view::testing
