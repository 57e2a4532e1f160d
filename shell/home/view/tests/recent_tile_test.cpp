/*
 * Checks the texts and sizes of a recent file's tile as plain functions, then two whole tiles
 * drawn in a window. The last test writes files, lists them in `content`, waits until the window
 * settles and compares it with a stored picture. The interface language outlives a single call, so
 * the test that changes it sets it back before it goes on.
 */
#include "shell/home/view/recent_tile.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/ui_language.hpp"
#include "recent_fixture.hpp"
#include "window_golden.hpp"

namespace shell::home::view::testing {
namespace {

TEST(RecentTileTexts, TheExtensionLabelIsWhatFollowsTheLastDotInAsciiCapitals) {
    struct Case {
        const char* path;
        const char* label;
    };
    // A leading dot starts a hidden name and not an extension, and a closing slash is passed over.
    // Bytes outside ASCII stay as they are: in the last case only the `t` between the two accented
    // letters changes.
    for (const Case c :
         {Case{"/home/a/.profile", ""}, Case{"/home/a/archive.tar.gz", "GZ"}, Case{"/home/a/intro.bkinema/", "BKINEMA"},
          Case{"/home/a/README", ""}, Case{"/home/a/x.", ""}, Case{"/home/a/..", ""}, Case{"/home/a/clip.Mov", "MOV"},
          Case{"/home/a/b.\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9"}}) {
        EXPECT_EQ(extension_label(c.path), c.label) << c.path;
    }
}

TEST(RecentTileTexts, TheSubtitleJoinsFolderAndDate) {
    EXPECT_EQ(recent_subtitle("Films", "Today, 09:05"), "Films, Today, 09:05");
    EXPECT_EQ(recent_subtitle("Films", std::nullopt), "Films");
    EXPECT_EQ(recent_subtitle("", "3 Mar"), "3 Mar");
    EXPECT_EQ(recent_subtitle("", std::nullopt), "");
}

TEST(RecentTileTexts, TheTooltipNamesTheFullPathAndHowToOpenIt) {
    const ui::components::tooltip::Tip tip = recent_file_tooltip("/Users/a/Films/intro.bkinema");
    EXPECT_EQ(tip.title, "/Users/a/Films/intro.bkinema");
    EXPECT_EQ(tip.description, "Open (\xE2\x86\xA9)");
    EXPECT_FALSE(tip.keystroke);
    platform::set_current_ui_language(1);
    // The literal is split because a hex escape takes in every hex digit after it, and the `f`
    // that follows is one.
    EXPECT_EQ(recent_file_tooltip("/x/intro.bkinema").description,
              "\xC3\x96"
              "ffnen (\xE2\x86\xA9)");
    platform::set_current_ui_language(0);
    EXPECT_EQ(recent_file_tooltip("/x/bad-\xFF.bkinema").title, "/x/bad-\xEF\xBF\xBD.bkinema");
}

TEST(RecentTileTexts, TheThumbnailIsSixteenByTenAndAtLeastSixtyHigh) {
    // Three tiles of 186.67 take 560 of the 592, which leaves 16 for each of the two gaps. A width
    // of 80 would give a height of 50, so the floor of 60 applies.
    EXPECT_FLOAT_EQ(recent_tile_width(592, 3), 186.66667f);
    EXPECT_FLOAT_EQ(thumbnail_height(160), 100);
    EXPECT_FLOAT_EQ(thumbnail_height(80), 60);
}

using RecentTiles = RecentTest;

TEST_F(RecentTiles, TilesNameTheFileAndItsFolderAndShowAPictureOrAPlaceholder) {
    fs::create_directory(folder.path() / "Films");
    const fs::path with_picture = picture_file("Films/intro.bkinema", 0x3366CC, 64, 40);
    const fs::path without = file("Films/notes.txt", "no picture");
    // The third path has no file behind it, so three entries give two tiles.
    content.recent = {with_picture, without, folder.path() / "missing.bkinema"};
    // Midday in June 2020 is that date in every time zone, so the picture holds anywhere.
    const std::chrono::sys_seconds june =
        std::chrono::sys_days{std::chrono::year{2020} / 6 / 15} + std::chrono::hours{12};
    for (const fs::path& p : {with_picture, without}) {
        fs::last_write_time(p, std::chrono::file_clock::from_sys(june));
    }
    gui::Window& w = show_recent(560, 300);
    ASSERT_TRUE(settle(w));
    ASSERT_EQ(tiles(w), 2u);
    EXPECT_EQ(w.find("recent-0")->role, "button");
    EXPECT_EQ(w.find("recent-0")->label, "intro.bkinema");
    EXPECT_EQ(w.find("recent-1")->label, "notes.txt");
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/recent_section.png", 2);
}

}  // namespace
}  // namespace shell::home::view::testing
