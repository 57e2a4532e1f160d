/*
 * Follows a thumbnail from reading the file to the picture in the window. An entry holds the file
 * time it was loaded for, and the tests set file times by hand to decide when it is out of date.
 * ReaderGate blocks the reader, so a load can be caught halfway; while it is closed the tests wait
 * with settle_statuses and reader_calls_reach, and use settle again once it is open. The last test
 * calls thumbnail_job directly.
 */
#include "shell/home/view/recent_thumbnails.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <variant>

#include "recent_fixture.hpp"

namespace shell::home::view::testing {
namespace {

using State = ThumbnailEntry::State;

class RecentThumbnails : public RecentTest {
protected:
    // Whether the window drew `picture` in its last frame.
    static bool drawn(gui::Window& w, const Picture& picture) {
        // Compares the shared pointer and not the pixels, so an equal picture from another load
        // does not count as this one.
        for (const gui::Primitive& p : w.rendered_scene().primitives()) {
            if (const auto* image = std::get_if<gui::ImagePrimitive>(&p); image && image->image == picture) return true;
        }
        return false;
    }
    static bool any_picture_drawn(gui::Window& w) {
        for (const gui::Primitive& p : w.rendered_scene().primitives()) {
            if (std::holds_alternative<gui::ImagePrimitive>(p)) return true;
        }
        return false;
    }
    // Waits until the reader has been entered n times in this test, whether or not those calls
    // have returned; gives up after five seconds.
    bool reader_calls_reach(int n) {
        return app.run_until([&] { return ReaderGate::the().count(&ReaderGate::calls) >= n; }, 5s);
    }
};

TEST_F(RecentThumbnails, AFileSavedAgainShowsThePlaceholderUntilItsNewPictureIsDecoded) {
    const fs::path path = picture_file("a.bkinema", 0xFF0000);
    set_time(path, 1'000'000);
    content.recent = {path};
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    ASSERT_EQ(entry(path)->state, State::Ready);
    const Picture red = entry(path)->picture;
    // Pixels read as alpha, red, green, blue: the file's 0xFF0000 comes back as 0xFFFF0000.
    EXPECT_EQ(red->pixel(0, 0), 0xFFFF0000u);
    EXPECT_TRUE(drawn(w, red));

    // Closed before the file is written again, so that the second load stops in the reader and the
    // Loading state can be seen.
    ReaderGate::the().set_open(false);
    picture_file("a.bkinema", 0x0000FF);
    // A set time, 60 seconds on, makes the change certain; two quick writes could otherwise end up
    // with the same time.
    set_time(path, 1'000'060);
    now += 2s;
    redraw(w);
    // Waits for the status checks alone, since the load itself is held at the gate.
    ASSERT_TRUE(settle_statuses(w));
    ASSERT_TRUE(reader_calls_reach(2));
    frame(w);
    EXPECT_EQ(entry(path)->state, State::Loading);
    EXPECT_EQ(entry(path)->stamp, (FileTime{1'000'060, 0}));
    EXPECT_FALSE(any_picture_drawn(w));  // the placeholder

    ReaderGate::the().set_open(true);
    ASSERT_TRUE(settle(w));
    ASSERT_EQ(entry(path)->state, State::Ready);
    EXPECT_EQ(entry(path)->picture->pixel(0, 0), 0xFF0000FFu);
    EXPECT_TRUE(drawn(w, entry(path)->picture));
}

// A read can hang on a dead mount and a decode can take much memory: neither may hold up
// the app's shared executor, which quitting waits for.
TEST_F(RecentThumbnails, PicturesAreReadOnTheFileChecksThread) {
    const fs::path path = picture_file("a.bkinema", 0xFF0000);
    content.recent = {path};
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    ASSERT_EQ(entry(path)->state, State::Ready);
    // The reader writes the name under this mutex from its own thread. count() takes the lock
    // itself but reads only the int fields, so the test locks here.
    const std::lock_guard lock(ReaderGate::the().mutex);
    EXPECT_EQ(ReaderGate::the().thread, "file checks");
}

TEST_F(RecentThumbnails, AResultForAnOlderTimeIsDropped) {
    const fs::path path = picture_file("a.bkinema", 0xFF0000);
    set_time(path, 1'000'000);
    content.recent = {path};
    ReaderGate::the().set_open(false);
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle_statuses(w));
    ASSERT_TRUE(reader_calls_reach(1));
    ASSERT_EQ(entry(path)->state, State::Loading);

    int renders = 0;
    // Counts how often the screen notifies its observers, to show that a dropped result causes no
    // redraw.
    const gui::Subscription counted = app.observe(*screen, [&](gui::App&) { ++renders; });
    const auto picture = std::make_shared<const gui::BgraImage>(gui::BgraImage{1, 1, {0, 0, 0, 0xFF}});
    app.update(*screen, [&](StartScreen& s, gui::Context<StartScreen>& cx) {
        // One second older than the 1'000'000 the entry is waiting for, so the result must change
        // neither the state nor the picture.
        store_thumbnail(s, PathKey(path), FileTime{999'999, 0}, picture, cx);
    });
    EXPECT_EQ(entry(path)->state, State::Loading);
    EXPECT_EQ(renders, 0);

    ReaderGate::the().set_open(true);
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(entry(path)->state, State::Ready);
    // The one notification comes from the real load, which was let through after the old result.
    EXPECT_EQ(renders, 1);
}

TEST_F(RecentThumbnails, AFailedLoadIsNotTriedAgainUntilTheFileChanges) {
    // The file can be read but its bytes are no picture, so it is the decoding that fails.
    const fs::path path = file("notes.bkinema", "no picture in here");
    set_time(path, 1'000'000);
    content.recent = {path, path};  // listed twice: one entry, one load
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(entry(path)->state, State::Failed);
    EXPECT_EQ(ReaderGate::the().count(&ReaderGate::calls), 1);

    // Two refreshes in a row find the same file time, and the failed entry must keep the reader
    // from being called again.
    now += 2s;
    redraw(w);
    ASSERT_TRUE(settle(w));
    now += 2s;
    redraw(w);
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(entry(path)->state, State::Failed);
    EXPECT_EQ(ReaderGate::the().count(&ReaderGate::calls), 1);

    // A time one second later is enough to try again, even with the same bytes.
    set_time(path, 1'000'001);
    now += 2s;
    redraw(w);
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(ReaderGate::the().count(&ReaderGate::calls), 2);
}

TEST_F(RecentThumbnails, WithoutATimeAPictureKeptFromBeforeShowsAndNothingLoads) {
    const fs::path path = picture_file("a.bkinema", 0x00FF00);
    content.recent = {path};
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    const Picture green = entry(path)->picture;
    ASSERT_NE(green, nullptr);

    // Both statuses carry no file time, so there is nothing to compare an entry's stamp with.
    const std::pair<const char*, FileStatus> rows[] = {
        {"pending", FileStatus{}},
        {"present without a time", FileStatus::present(std::nullopt)},
    };
    for (const auto& [name, row_status] : rows) {
        SCOPED_TRACE(name);
        const FileStatus& status = row_status;
        app.update(*screen, [&](StartScreen& s, gui::Context<StartScreen>& cx) {
            s.thumbnails.insert_or_assign(
                PathKey(path), ThumbnailEntry{.stamp = FileTime{1, 0}, .state = State::Ready, .picture = green});
            EXPECT_EQ(recent_thumbnail(s, PathKey(path), status, content.reader, cx), green);
            // With no kept picture the answer is null, and no entry may be made either, as the
            // check after the update shows.
            s.thumbnails.clear();
            EXPECT_EQ(recent_thumbnail(s, PathKey(path), status, content.reader, cx), nullptr);
        });
        EXPECT_TRUE(state().thumbnails.empty());
    }
    // The condition is never true, so this runs for the full 50 ms and gives an unwanted load time
    // to reach the reader. The one call counted is from the first showing.
    app.run_until([] { return false; }, 50ms);
    EXPECT_EQ(ReaderGate::the().count(&ReaderGate::calls), 1);
}

// The system reads a path only up to a NUL byte: such a path must not show the picture of
// the file named by what comes before it.
TEST_F(RecentThumbnails, APathWithANulByteShowsThePlaceholderAndReadsNothing) {
    const fs::path real = picture_file("a.bkinema", 0xFF0000);
    // The length of 9 counts the NUL and the eight characters after it. Without it the string
    // would end at the NUL, and the path would simply be the real file.
    content.recent = {fs::path(real.native() + std::string("\0.bkinema", 9))};
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(tiles(w), 1u);
    EXPECT_TRUE(state().thumbnails.empty());
    EXPECT_FALSE(any_picture_drawn(w));
    EXPECT_EQ(ReaderGate::the().count(&ReaderGate::calls), 0);
}

TEST_F(RecentThumbnails, AScreenDroppedWhileALoadRunsTakesNoResult) {
    const fs::path path = picture_file("a.bkinema", 0xFF0000);
    content.recent = {path};
    ReaderGate::the().set_open(false);
    gui::Window& w = show_recent();
    ASSERT_TRUE(settle_statuses(w));
    ASSERT_TRUE(reader_calls_reach(1));

    const gui::WeakEntity<StartScreen> weak = screen->downgrade();
    // Lets go of what the test holds on the screen while the load still waits at the gate. The
    // weak handle failing right after shows that the running load does not keep the screen alive.
    content.recent.clear();
    watch = {};
    screen.reset();
    EXPECT_FALSE(weak.upgrade());
    ReaderGate::the().set_open(true);
    // The reader has to return first, as only then can a late result be on its way to the screen.
    ASSERT_TRUE(app.run_until([] { return ReaderGate::the().count(&ReaderGate::returned) == 1; }, 5s));
    app.run_until([] { return false; }, 50ms);  // room for the result to arrive and find no screen
    EXPECT_FALSE(weak.upgrade());
}

// Three ways to get no picture: no reader at all, a reader that gives nothing, and bytes that do
// not decode. The path plays no part, because the readers here ignore it.
TEST(ThumbnailJob, GivesAPictureOnlyForBytesThatDecode) {
    EXPECT_EQ(thumbnail_job("/nowhere", nullptr), nullptr);
    EXPECT_EQ(thumbnail_job("/nowhere",
                            [](const fs::path&) -> std::optional<std::vector<std::uint8_t>> { return std::nullopt; }),
              nullptr);
    EXPECT_EQ(thumbnail_job("/nowhere",
                            [](const fs::path&) -> std::optional<std::vector<std::uint8_t>> {
                                return std::vector<std::uint8_t>{1, 2, 3};
                            }),
              nullptr);
}

}  // namespace
}  // namespace shell::home::view::testing
