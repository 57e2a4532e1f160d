/*
 * Tests the learn panel through a window: they click and type, then look at the panel's state, the
 * painted texts, the element bounds and the file of read guides. The first group covers opening
 * and closing guides, the second the list with its search, and the third the article. They rely on
 * the order of the small catalogue, in which the four start guides come first and "timing" is the
 * last of ten.
 */
#include "shell/learn/view/learn_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "learn_fixture.hpp"
#include "picture_files.hpp"
#include "shell/learn/view/open_guide.hpp"
#include "shell/small_file.hpp"

namespace shell::learn {
namespace {

namespace fs = std::filesystem;
using platform::testing::LogLine;
namespace drive = gui::testing;

class LearnPanelOpening : public testing::LearnPanelTest {};

// The guides are opened as timing, then easing, yet the file lists easing first: ids are written
// in sorted order, not in the order of reading.
TEST_F(LearnPanelOpening, WritesTheFileInOrderOnFirstOpenOnly) {
    gui::Window& w = show(1000);
    click(w, "learn-timing");
    EXPECT_EQ(state().current_guide, "timing");
    EXPECT_TRUE(has(w, "learn-article"));
    click(w, "learn-back");
    click(w, "learn-easing");
    EXPECT_EQ(read_small_file(learned_file()), "[\n  \"easing\",\n  \"timing\"\n]");

    // Sets the file's time back by an hour, so a second write would show even where file times are
    // coarse.
    const fs::file_time_type old = fs::last_write_time(learned_file()) - std::chrono::hours(1);
    fs::last_write_time(learned_file(), old);
    click(w, "learn-back");
    click(w, "learn-timing");
    EXPECT_EQ(state().current_guide, "timing");
    EXPECT_EQ(fs::last_write_time(learned_file()), old);
    EXPECT_TRUE(log.take().empty());
}

TEST_F(LearnPanelOpening, KeepsIdsItDoesNotKnowAndShowsTheArticleAtTheTop) {
    // The file must exist before the window draws, because drawing the start section loads the
    // read set.
    ASSERT_TRUE(write_small_file(learned_file(), "[\"retired\"]"));
    gui::Window& w = show(std::nullopt, {600, 500});
    // A scrolled list must not leave the article scrolled, so the offset is set to 300 here and
    // expected back at zero after the click.
    app.update(*panel, [](LearnPanel& p, gui::Context<LearnPanel>&) { p.scroll->offset = {0, 300}; });
    click(w, "learn-start");
    EXPECT_EQ(state().scroll->offset, gui::Point{});
    // An id that no guide has survives the write and is sorted in with the others.
    EXPECT_EQ(read_small_file(learned_file()), "[\n  \"retired\",\n  \"start\"\n]");
}

// Every window has its own panel and set: one's write keeps what the other marked read.
TEST_F(LearnPanelOpening, TwoPanelsKeepEachOthersReadMarks) {
    gui::Window& w = show(1000);
    const gui::Entity<LearnPanel> other =
        app.new_entity<LearnPanel>([&](gui::Context<LearnPanel>& c) { return LearnPanel(w, c); });
    // Loads the other panel's set while there is no file yet. When that panel later opens
    // "easing", its own set knows nothing of "timing", so the file can hold both only if the write
    // takes in what is already there.
    app.update(other, [](LearnPanel& p, gui::Context<LearnPanel>&) { load_learned_guides(p.learned); });
    click(w, "learn-timing");
    app.update(other, [](LearnPanel& p, gui::Context<LearnPanel>& cx) { open_guide(p, "easing", cx); });
    EXPECT_EQ(read_small_file(learned_file()), "[\n  \"easing\",\n  \"timing\"\n]");
    // The same the other way round: the first panel has not seen "easing", which must still be in
    // the file after it adds "start".
    click(w, "learn-back");
    click(w, "learn-start");
    EXPECT_EQ(read_small_file(learned_file()), "[\n  \"easing\",\n  \"start\",\n  \"timing\"\n]");
}

TEST_F(LearnPanelOpening, AFailedWriteIsLoggedAndTheGuideStaysRead) {
    fs::create_directories(learned_file());  // a folder where the file should be
    gui::Window& w = show(1000);
    click(w, "learn-export");
    // Everything since the window opened is in this log, so the single warning also shows that
    // loading from the folder logged nothing further.
    const std::vector<LogLine> lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, platform::log::Level::Warn);
    EXPECT_EQ(lines[0].target, "shell::learn");
    EXPECT_TRUE(lines[0].message.starts_with("learned guides: ")) << lines[0].message;
    click(w, "learn-back");
    // The count comes from the set in memory, which keeps the guide although nothing could be
    // saved.
    EXPECT_EQ(texts_in(w, "learn-progress"), std::vector<std::string>{"1 of 4 read"});
    EXPECT_TRUE(fs::is_directory(learned_file()));
}

TEST_F(LearnPanelOpening, EnterOrSpaceOpenARowButNotWithAModifier) {
    gui::Window& w = show(300);  // the start guides show as rows
    focus_item(w, "learn-keyframes");
    // With shift held, the row leaves the key alone and it travels on to the outer element, which
    // records it.
    drive::key(w, "enter", gui::Modifiers{.shift = true});
    settle(w);
    EXPECT_FALSE(state().current_guide.has_value());
    EXPECT_EQ(keys_past, std::vector<std::string>{"enter"});
    drive::key(w, "space");
    settle(w);
    EXPECT_EQ(state().current_guide, "keyframes");
    // The plain space was used up by the row, so the record still holds just the earlier enter.
    EXPECT_EQ(keys_past, std::vector<std::string>{"enter"});
}

TEST_F(LearnPanelOpening, TheBackControlClosesOnPlainKeysAndOnAClick) {
    gui::Window& w = show(1000);
    click(w, "learn-shapes");
    focus_item(w, "learn-back");
    // One modifier at a time, since any of them must be enough to keep the article open.
    for (const gui::Modifiers m :
         {gui::Modifiers{.shift = true}, gui::Modifiers{.platform = true}, gui::Modifiers{.control = true}}) {
        drive::key(w, "enter", m);
        settle(w);
    }
    EXPECT_EQ(state().current_guide, "shapes");
    // Clears what the presses with modifiers left behind, so the check below speaks of the plain
    // enter alone.
    keys_past.clear();
    drive::key(w, "enter");
    settle(w);
    EXPECT_FALSE(state().current_guide.has_value());
    EXPECT_TRUE(keys_past.empty());

    click(w, "learn-shapes");
    // Counted after the guide is open, because the click on its card may reach the outer element
    // too.
    const int clicks = clicks_past;
    click(w, "learn-back");
    EXPECT_FALSE(state().current_guide.has_value());
    EXPECT_EQ(clicks_past, clicks + 1);  // the click goes on to what lies below
}

// The keyboard stays on what is drawn: the back control once a guide opens, the guide's
// row once its article closes.
TEST_F(LearnPanelOpening, TheKeyboardFollowsTheArticleInAndOut) {
    // No tab key is pressed after the first focus. Opening and closing leave a request in the
    // panel, and the draw inside settle carries it out, so each check must come after settle.
    gui::Window& w = show(1000);
    focus_item(w, "learn-shapes");
    drive::key(w, "enter");
    settle(w);
    ASSERT_EQ(state().current_guide, "shapes");
    EXPECT_TRUE(w.find("learn-back")->focused);
    drive::key(w, "enter");
    settle(w);
    ASSERT_FALSE(state().current_guide.has_value());
    EXPECT_TRUE(w.find("learn-shapes")->focused);
}

TEST_F(LearnPanelOpening, OnlyAFiniteWidthIsKept) {
    gui::Window& w = show(1000);
    struct Case {
        float given;
        float kept;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // A negative width becomes 0, while NaN and both infinities become 240. Minus infinity gives
    // 240 and not 0, so whether the width is finite is decided before the lower bound applies.
    for (const Case c : {Case{500, 500}, Case{-5, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 240},
                         Case{inf, 240}, Case{-inf, 240}}) {
        SCOPED_TRACE(c.given);
        // Nothing is drawn between setting and reading, because a draw would put back the 1000 px
        // given to show.
        set_learn_panel_width(*panel, c.given, app);
        EXPECT_EQ(state().embedded_width, c.kept);
    }
    (void)w;
}

TEST_F(LearnPanelOpening, APanelGoneDropsItsEvents) {
    gui::Window& w = show(1000);
    // The listener gets a weak handle, so it does not keep the panel alive.
    const gui::Listener<gui::KeyDownEvent> key = guide_listener("start", panel->downgrade());
    // Both the handle and the observation are let go before the key arrives. The window must not
    // draw in between, as its builder would make a new panel.
    panel.reset();
    watch = {};
    gui::KeyDownEvent enter;
    enter.keystroke.key = "enter";
    key(enter, w, app);  // nothing to open, nothing written
    EXPECT_FALSE(fs::exists(learned_file()));
}

class LearnPanelList : public testing::LearnPanelTest {};

TEST_F(LearnPanelList, ProgressCountsTheStartGuidesAndACheckReplacesTheNumber) {
    gui::Window& w = show(1000);
    EXPECT_EQ(texts_in(w, "learn-progress"), std::vector<std::string>{"0 of 4 read"});
    std::vector<std::string> card = texts_in(w, "learn-export");
    // "learn-export" is the fourth start guide, so its number is 4 and comes before its title.
    EXPECT_EQ(card.front(), "4");
    click(w, "learn-export");
    click(w, "learn-back");
    EXPECT_EQ(texts_in(w, "learn-progress"), std::vector<std::string>{"1 of 4 read"});
    card = texts_in(w, "learn-export");
    EXPECT_EQ(std::ranges::count(card, "4"), 0);
    // The check is an icon and paints no text, so it is found by its place: its center must lie
    // inside the card.
    const gui::Bounds check = bounds_of(w, "learn-check");
    EXPECT_TRUE(bounds_of(w, "learn-export").contains(check.center()));
    // A section row shows its "Read" chip once read.
    click(w, "learn-text");
    click(w, "learn-back");
    EXPECT_TRUE(bounds_of(w, "learn-text").contains(bounds_of(w, "learn-read").center()));
}

TEST_F(LearnPanelList, LaysCardsAndRowsOutByWidth) {
    struct Case {
        float width;
        bool cards_in_one_row;
        bool rows_side_by_side;
    };
    // Compares the first and the fourth start guide. At 600 px there are two cards to a row, which
    // puts the fourth in the second row, so the tops differ although cards still sit side by side.
    for (const Case c : {Case{1000, true, true}, Case{600, false, false}, Case{300, false, false}}) {
        SCOPED_TRACE(c.width);
        gui::Window& w = show(c.width);
        const gui::Bounds start = bounds_of(w, "learn-start"), export_card = bounds_of(w, "learn-export");
        EXPECT_EQ(start.top() == export_card.top(), c.cards_in_one_row);
        const gui::Bounds shapes = bounds_of(w, "learn-shapes"), follow = bounds_of(w, "learn-follow");
        EXPECT_EQ(shapes.top() == follow.top(), c.rows_side_by_side);
        // Half a pixel is allowed for rounding in the layout.
        EXPECT_LE(start.right(), bounds_of(w, "learn-list").right() + 0.5f);
    }
    // At 600 px two cards share a row; at 300 px the start guides are narrow rows.
    gui::Window& w = show(600);
    EXPECT_EQ(bounds_of(w, "learn-start").top(), bounds_of(w, "learn-keyframes").top());
    gui::Window& narrow = show(300);
    // A card with its picture across the full width would be taller than 120 px, so the height
    // tells a row from a card.
    EXPECT_LT(bounds_of(narrow, "learn-start").size.height, 120);
}

TEST_F(LearnPanelList, RowPicturesAreSmallWhereRowsAreNarrow) {
    // 300 px counts as narrow and 600 px does not, although both have one column of rows.
    for (const auto& [width, frame] : {std::pair{300.0f, 72.0f}, std::pair{600.0f, 112.0f}}) {
        SCOPED_TRACE(width);
        gui::Window& w = show(width);
        EXPECT_EQ(bounds_of(w, "learn-shapes/learn-picture").size.width, frame);
    }
}

TEST_F(LearnPanelList, TheSearchIsKeptWhileAnArticleShows) {
    gui::Window& w = show(std::nullopt, {600, 700});
    // The query lives in the panel's input, which opening and closing an article leaves as it is,
    // so the hits are back without typing again.
    set_query("shape");
    settle(w);
    click(w, "learn-shapes");
    click(w, "learn-back");
    EXPECT_EQ(app.read(state().search_input).text(), "shape");
    EXPECT_TRUE(has(w, "learn-hits"));
    EXPECT_TRUE(has(w, "learn-shapes"));
}

TEST_F(LearnPanelList, SearchOrdersByScoreAndTellsWhenNothingMatches) {
    gui::Window& w = show(std::nullopt, {600, 700});
    set_query("shape");
    settle(w);
    ASSERT_TRUE(has(w, "learn-hits"));
    EXPECT_LT(bounds_of(w, "learn-shapes").top(), bounds_of(w, "learn-easing").top());
    EXPECT_FALSE(has(w, "learn-start-here"));
    set_query("zzz");
    settle(w);
    EXPECT_TRUE(has(w, "learn-empty"));
    // Spaces alone are trimmed away, so this counts as no search and brings the sections back.
    set_query("  ");
    settle(w);
    EXPECT_TRUE(has(w, "learn-start-here"));
    EXPECT_FALSE(has(w, "learn-empty"));
}

TEST_F(LearnPanelList, AnUnknownCurrentGuideShowsTheList) {
    gui::Window& w = show(1000);
    // Sets the field directly, as open_guide is not the subject here. Without the notification,
    // settle would find nothing to draw.
    app.update(*panel, [](LearnPanel& p, gui::Context<LearnPanel>& cx) {
        p.current_guide = "gone";
        cx.notify();
    });
    settle(w);
    EXPECT_TRUE(has(w, "learn-start-here"));
    EXPECT_FALSE(has(w, "learn-article"));
}

TEST_F(LearnPanelList, APictureThatDoesNotDecodeIsDecodedOnce) {
    // 40 by 25 pixels with 3 channels take 3000 samples.
    std::vector<std::uint16_t> samples(40 * 25 * 3, 200);
    const std::vector<std::uint8_t> good = pictures::testing::png(40, 25, 3, false, samples);
    std::vector<std::uint8_t> bytes = good;
    // A PNG starts with a fixed signature, so changing its first byte is enough to make decoding
    // fail.
    bytes[0] = 0;  // no longer a picture
    // The guides hold spans and not copies, so both vectors must outlive the drawing, and bytes
    // must not be resized. The guide at index 5 has a good picture and shows that pictures are
    // drawn at all.
    content.guide_items[4].picture = std::span<const std::uint8_t>(bytes);
    content.guide_items[5].picture = std::span<const std::uint8_t>(good);
    // Counts the images whose center lies inside the element, which leaves out those of
    // neighboring rows.
    const auto images_in = [&](gui::Window& w, std::string_view path) {
        const gui::Bounds area = bounds_of(w, path);
        return std::ranges::count_if(w.rendered_scene().primitives(), [&](const gui::Primitive& p) {
            const auto* image = std::get_if<gui::ImagePrimitive>(&p);
            return image && area.contains(image->bounds.center());
        });
    };
    gui::Window& w = show(1000);
    EXPECT_EQ(images_in(w, "learn-text"), 0);
    EXPECT_EQ(images_in(w, "learn-shapes"), 1);
    // Writes the good picture into the storage that the guide's span already points to.
    std::ranges::copy(good, bytes.begin());  // decoding again would now find a picture
    w.refresh();
    settle(w);
    // Still no image, because the failed result is kept in the panel's pictures under the guide's
    // id and is not tried again.
    EXPECT_EQ(images_in(w, "learn-text"), 0);
    EXPECT_EQ(state().pictures.count("text"), 1u);
}

class LearnPanelArticle : public testing::LearnPanelTest {
protected:
    // The bounds of the first icon painted inside the element at `path`.
    gui::Bounds icon_in(gui::Window& w, std::string_view path) {
        const gui::Bounds area = bounds_of(w, path);
        for (const gui::Primitive& p : w.rendered_scene().primitives()) {
            const auto* icon = std::get_if<gui::IconPrimitive>(&p);
            if (icon && area.contains(icon->bounds.center())) return icon->bounds;
        }
        // An ASSERT macro needs a function that returns void, so this records the failure and
        // returns empty bounds.
        ADD_FAILURE() << "no icon in " << path;
        return {};
    }

    // 16 by 10 pixels with 3 channels take 480 samples.
    const std::vector<std::uint8_t> picture =
        pictures::testing::png(16, 10, 3, false, std::vector<std::uint16_t>(480, 9000));
};

TEST_F(LearnPanelArticle, TheSideColumnShowsFrom760Pixels) {
    // One pixel on each side of the limit. The checklist shows at both widths; only the side
    // column comes and goes.
    for (const float width : {759.0f, 760.0f}) {
        SCOPED_TRACE(width);
        gui::Window& w = show(width);
        click(w, "learn-shapes");
        EXPECT_EQ(has(w, "learn-side"), width >= 760);
        EXPECT_TRUE(has(w, "learn-checklist"));
    }
}

TEST_F(LearnPanelArticle, StandaloneItStacksEverythingAndScrollsItself) {
    content.guide_items[5].picture = std::span(picture);
    // The pointer is set, so the control is drawn, but the function inside is empty. Calling an
    // empty std::function throws, so the panel has to check it before the call.
    content.guide_items[5].show_me = std::make_shared<const std::function<void(gui::Window&, gui::App&)>>();
    gui::Window& w = show(std::nullopt, {600, 700});
    app.update(*panel, [](LearnPanel& p, gui::Context<LearnPanel>& cx) { open_guide(p, "shapes", cx); });
    settle(w);
    const gui::Bounds title = bounds_of(w, "learn-title");
    EXPECT_EQ(title.size.height, 24);  // the title preset, one line
    const gui::Bounds shown = bounds_of(w, "learn-article/learn-picture");
    // Checks the stacking order from top to bottom: picture, demonstration control, body, and then
    // the previous control above the next one.
    EXPECT_LT(shown.bottom(), bounds_of(w, "learn-show-me").top());
    EXPECT_LT(bounds_of(w, "learn-show-me").bottom(), bounds_of(w, "learn-body").top());
    EXPECT_LT(bounds_of(w, "learn-previous").bottom(), bounds_of(w, "learn-next").top());
    click(w, "learn-show-me");  // a demonstration that holds nothing does nothing
    EXPECT_EQ(state().current_guide, "shapes");

    app.update(*panel, [](LearnPanel& p, gui::Context<LearnPanel>& cx) {
        p.scroll->offset = {0, 100};
        cx.notify();
    });
    settle(w);
    // The article scrolls by the same offset as the list, so 100 px of scrolling moves the title
    // up by 100.
    EXPECT_FLOAT_EQ(bounds_of(w, "learn-title").top(), title.top() - 100);
}

TEST_F(LearnPanelArticle, BelowTheSideColumnItStacksInOneColumn) {
    struct Case {
        float width;
        bool nav_side_by_side;
    };
    // Both widths are below the side column's limit, so the practice part comes before the body
    // and the checklist after it. Between 600 and 419 px the previous and next controls go from
    // side by side to stacked.
    for (const Case c : {Case{600, true}, Case{419, false}}) {
        SCOPED_TRACE(c.width);
        content.guide_items[5].picture = std::span(picture);
        gui::Window& w = show(c.width, {1100, 2400});
        click(w, "learn-shapes");
        EXPECT_LT(bounds_of(w, "learn-practice").bottom(), bounds_of(w, "learn-body").top());
        EXPECT_LT(bounds_of(w, "learn-body").bottom(), bounds_of(w, "learn-checklist").top());
        EXPECT_EQ(bounds_of(w, "learn-previous").top() == bounds_of(w, "learn-next").top(), c.nav_side_by_side);
    }
}

// At 1000 px the header ends with the side column, and the back control's chevron lines up
// with the title.
TEST_F(LearnPanelArticle, TheWideHeaderLinesUpWithTheColumns) {
    gui::Window& w = show(1000, {1100, 1600});
    click(w, "learn-shapes");
    // Compares right edges, so the position text must end exactly where the side column does.
    EXPECT_FLOAT_EQ(bounds_of(w, "learn-position").right(), bounds_of(w, "learn-side").right());
    const gui::Bounds chevron = icon_in(w, "learn-back");
    EXPECT_NEAR(chevron.left(), bounds_of(w, "learn-title").left(), 4);
}

TEST_F(LearnPanelArticle, PreviousAndNextStopAtTheEnds) {
    gui::Window& w = show(1000, {1100, 1600});
    click(w, "learn-start");
    // The position counts the whole catalogue and not the guide's own section, so the first start
    // guide is 1 of 10.
    EXPECT_EQ(texts_in(w, "learn-position"), std::vector<std::string>{"Guide 1 of 10"});
    EXPECT_FALSE(has(w, "learn-previous"));
    EXPECT_EQ(texts_in(w, "learn-next"), (std::vector<std::string>{"Next", "Animate with keyframes"}));
    // Following the next control opens the guide as a click on its card would, and marks it read
    // too.
    click(w, "learn-next");
    EXPECT_EQ(state().current_guide, "keyframes");
    app.update(*panel, [](LearnPanel& p, gui::Context<LearnPanel>& cx) { open_guide(p, "timing", cx); });
    settle(w);
    EXPECT_EQ(texts_in(w, "learn-position"), std::vector<std::string>{"Guide 10 of 10"});
    EXPECT_FALSE(has(w, "learn-next"));
    EXPECT_TRUE(has(w, "learn-previous"));
    // All three guides count as read, whichever way they were opened.
    EXPECT_EQ(*state().learned, (LearnedGuides{"start", "keyframes", "timing"}));
}

TEST_F(LearnPanelArticle, TheChecklistListsTheGroupAndOpensItsGuides) {
    gui::Window& w = show(1000);
    click(w, "learn-shapes");
    EXPECT_EQ(texts_in(w, "learn-group"), std::vector<std::string>{"Shapes and layers"});
    EXPECT_EQ(texts_in(w, "learn-checklist"),
              (std::vector<std::string>{"Draw and animate shapes", "Make layers move together", "Add effects"}));
    // The path names the entry inside the checklist.
    click(w, "learn-checklist/learn-effects");
    EXPECT_EQ(state().current_guide, "effects");
    EXPECT_TRUE(state().learned->contains("effects"));
    click(w, "learn-back");
    click(w, "learn-start");
    // Start guides have no section, so their group goes by the name of the start section and lists
    // all four of them.
    EXPECT_EQ(texts_in(w, "learn-group"), std::vector<std::string>{"Start here"});
    EXPECT_EQ(texts_in(w, "learn-checklist").size(), 4u);
}

}  // namespace
}  // namespace shell::learn
