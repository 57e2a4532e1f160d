/*
 * Drives the recent files section through a real window: how many tiles show, when the extra
 * buttons appear, what the context menu does and which keys open a tile. The tests put paths into
 * content.recent, draw, and call settle before counting tiles, since whether a file exists is
 * found out in the background. The effects are read from the fakes: content.opened, host->clears
 * and the collected urls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recent_fixture.hpp"
#include "shell/actions/url_opener.hpp"
#include "shell/home/view/recent_menu.hpp"
#include "window_golden.hpp"

namespace shell::home::view::testing {
namespace {

using RecentSection = RecentTest;

TEST_F(RecentSection, TwoRowsShowAndSeeAllOnlyWhenThereIsMore) {
    // Seven files against two rows of three leave one over, which is what brings up the button.
    for (int i = 0; i < 7; ++i) content.recent.push_back(file("f" + std::to_string(i) + ".bkinema"));
    gui::Window& w = show_recent(600);  // three columns
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 6u);
    EXPECT_NE(w.find("recent-all"), nullptr);

    // Six files fill both rows exactly, so nothing is hidden and the button must go.
    content.recent.pop_back();
    redraw(w);
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 6u);
    EXPECT_EQ(w.find("recent-all"), nullptr);
}

TEST_F(RecentSection, SeeAllShowsEveryFileAndTwoClicksBringBackTwoRows) {
    for (int i = 0; i < 7; ++i) content.recent.push_back(file("f" + std::to_string(i) + ".bkinema"));
    gui::Window& w = show_recent(600);
    ASSERT_TRUE(settle(w));
    click(w, "recent-all");
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 7u);
    EXPECT_TRUE(state().recent_expanded);
    // The same id both expands and folds the list, so a second click goes back to six tiles.
    click(w, "recent-all");
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 6u);
}

TEST_F(RecentSection, ClearShowsOnlyForAListedFileOfAHostThatKeepsAListAndOpenAsksForFiles) {
    // The host says it keeps a list and has entries, yet neither path exists on disk. That alone
    // must keep the clear button away.
    host->keeps_recent = true;
    host->has_recent = true;
    content.recent = {folder.path() / "gone-a.bkinema", folder.path() / "gone-b.bkinema"};
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(w.find("clear-recent"), nullptr);  // every file is missing
    EXPECT_NE(w.find("start-recent/recent-empty"), nullptr);
    EXPECT_NE(w.find("open-file"), nullptr);

    content.recent.push_back(file("here.bkinema"));
    redraw(w);
    ASSERT_TRUE(settle(w));
    ASSERT_NE(w.find("clear-recent"), nullptr);
    click(w, "clear-recent");
    EXPECT_EQ(host->clears, 1);

    // The tile is still listed here, so the button disappears because of the host's flag alone. No
    // settle is needed, as no file changed.
    host->keeps_recent = false;
    redraw(w);
    EXPECT_EQ(w.find("clear-recent"), nullptr);

    click(w, "open-file");
    EXPECT_TRUE(gui::testing::cancel_file_dialog());
}

TEST_F(RecentSection, TheMenuOpensShowsTheFolderAndRemovesEveryEntryOfThePath) {
    std::vector<std::string> urls;
    app.set_global(UrlOpener{[&](const std::string& url) { urls.push_back(url); }});
    fs::create_directory(folder.path() / "My Films");
    const fs::path path = folder.path() / "My Films" / "intro.bkinema";
    std::ofstream(path) << "x";
    const fs::path other = file("other.bkinema");
    // The last entry names the first file again, with a doubled and a trailing slash. As an
    // fs::path it compares unequal, so it gets its own tile, but removal must treat both as one
    // file.
    content.recent = {path, other, folder.path() / "My Films//intro.bkinema/"};
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    ASSERT_EQ(tiles(w), 3u);

    // A point well inside the tile, so that a menu placed at the press can be told from one hung
    // under the tile.
    const gui::Point press = bounds_of(w, "recent-0").origin + gui::Point{30, 20};
    gui::testing::click(w, press, gui::MouseButton::Right);
    frame(w);
    EXPECT_TRUE(content.opened.empty());  // a right press only opens the menu
    ASSERT_NE(w.find("context-menu-recent-0"), nullptr);
    ASSERT_NE(w.find("popup-menu"), nullptr);
    const gui::Bounds menu = bounds_of(w, "popup-menu");
    EXPECT_NEAR(menu.left(), press.x, 12);  // at the press, not under the tile
    EXPECT_NEAR(menu.top(), press.y, 12);
    click(w, "popup-menu/menu-item:0");
    ASSERT_EQ(content.opened.size(), 1u);
    EXPECT_EQ(content.opened[0], std::vector<fs::path>{path});
    EXPECT_EQ(w.find("popup-menu"), nullptr);

    click(w, "recent-0", gui::MouseButton::Right);
    click(w, "recent-0", gui::MouseButton::Right);  // opens it afresh, taking the keys
    // The first Down lands on item 0, the second on item 1, "Show in Folder".
    gui::testing::key(w, "down");
    gui::testing::key(w, "down");
    gui::testing::key(w, "enter");
    frame(w);
    // The link names the parent folder, not the file, and the space in "My Films" is escaped as
    // %20.
    EXPECT_EQ(urls, std::vector<std::string>{"file://" + folder.path().string() + "/My%20Films"});

    // Removing through the second spelling must also drop entry 0; only the other file stays.
    click(w, "recent-2", gui::MouseButton::Right);
    click(w, "popup-menu/menu-item:2");
    EXPECT_EQ(content.recent, std::vector<fs::path>{other});
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 1u);  // the windows were drawn again
}

TEST(RecentMenu, ListsOpenShowInFolderAndRemoveInThatOrder) {
    // Builds the menu without a window. The order matters beyond its looks: the test above picks
    // its items by index.
    const gui_kit::PopupMenu menu = recent_file_menu(gui_kit::PopupMenu(), "/a/b.bkinema");
    std::vector<std::string> labels;
    for (const gui_kit::PopupMenuItem& item : menu.items()) {
        EXPECT_EQ(item.kind, gui_kit::PopupMenuItem::Kind::Item);
        EXPECT_FALSE(item.disabled);
        labels.push_back(item.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Open", "Show in Folder", "Remove from list"}));
}

TEST_F(RecentSection, EnterOrSpaceOpensTheFocusedTileAndShiftEnterGoesOn) {
    const fs::path path = file("a.bkinema");
    content.recent = {path};
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    click(w, "recent-0");
    ASSERT_EQ(content.opened.size(), 1u);
    ASSERT_TRUE(w.find("recent-0")->focused);

    // With Shift held the tile leaves Enter alone: nothing opens, and the key is counted as having
    // gone past it.
    gui::testing::key(w, "enter", gui::Modifiers{.shift = true});
    EXPECT_EQ(content.opened.size(), 1u);
    EXPECT_EQ(keys_past("enter"), 1);
    gui::testing::key(w, "enter");
    gui::testing::key(w, "space", {}, " ");
    // One opening from the click, one from Enter, one from Space. The plain Enter was used up by
    // the tile, so the count of keys gone past stays at 1.
    EXPECT_EQ(content.opened.size(), 3u);
    EXPECT_EQ(keys_past("enter"), 1);
    for (const std::vector<fs::path>& opened : content.opened) EXPECT_EQ(opened, std::vector<fs::path>{path});
}

}  // namespace
}  // namespace shell::home::view::testing
