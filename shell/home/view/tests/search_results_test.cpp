/*
 * Types queries into the start screen's search field and checks which rows, headings and empty
 * state the next frame shows. Rows are found as "hit-0", "hit-1" and so on, counted across the
 * groups. Task, size and template items append their names to the shared list `chosen` when they
 * run, while file hits end up in `content.opened`. Since `set_query` only changes the field, a
 * frame has to be drawn before anything is looked up.
 */
#include "shell/home/view/search_results.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "shell/home/view/open_path_item.hpp"
#include "start_fixture.hpp"

namespace shell::home::view {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

constexpr const char* kTasks = "Start with a task";
constexpr const char* kTemplates = "Templates";
constexpr const char* kFiles = "Your files";

// Records its own name in `chosen` each time it runs.
StartItem item(std::string title, std::string description, std::string icon,
               std::shared_ptr<std::vector<std::string>> chosen) {
    // Made before `description` is moved from below. It holds both texts because two items share
    // the title "Story" and only the description tells them apart.
    const std::string name = title + " / " + description;
    return testing::start_item(title, title, std::move(description), std::move(icon),
                               [chosen, name] { chosen->push_back(name); });
}

// The recent files are not there: each test looks at the frames before their checks end.
class SearchResultsTest : public testing::StartScreenTest {
protected:
    SearchResultsTest() {
        // `chosen` is declared further down but has its initializer run before this body, so the
        // items can share it already.
        content.accent = rose_accent();
        content.task_items = {item("Logo reveal", "A logo that draws itself on", "icons/hexagon.svg", chosen),
                              item("Lower third", "A name bar for an interview", "icons/type.svg", chosen),
                              item("Logo sting", "A short logo ending", "icons/hexagon.svg", chosen),
                              item("Logo loop", "A logo that turns for ever", "icons/hexagon.svg", chosen)};
        content.size_items = {item("Story", "1080 x 1920", "icons/square.svg", chosen)};
        content.template_items = {item("Story", "An animated story card", "icons/type.svg", chosen)};
        // Tests that expect a file hit draw with `frame` and not `settle`, which would wait for
        // the status checks to end and let the missing files be noticed.
        content.recent = {"/work/clients/logo intro.bkinema", "/work/home/story board.bkinema"};
    }

    // The group headings painted in the results, in order.
    std::vector<std::string> headings(gui::Window& w) {
        std::vector<std::string> found;
        // A heading is known by its exact text, so no item in these tests may have one of the
        // three as its title or description.
        for (const std::string& text : texts_in(w, "search-results"))
            if (text == kTasks || text == kTemplates || text == kFiles) found.push_back(text);
        return found;
    }

    std::shared_ptr<std::vector<std::string>> chosen = std::make_shared<std::vector<std::string>>();
};

TEST_F(SearchResultsTest, AQueryOfOnlySpacesIsNoSearchAndTheQueryIsTrimmed) {
    content.samples = {SampleEntry{.id = "countdown", .title = "Countdown"}};
    gui::Window& w = show({1400, 720});
    change([](StartScreen& s) { s.page = StartPage::Samples; });
    set_query("   ");
    frame(w);
    EXPECT_NE(w.find("sample-countdown"), nullptr);  // the page stays
    EXPECT_EQ(w.find("search-results"), nullptr);
    EXPECT_EQ(w.find("search-none"), nullptr);

    // The same word without the spaces would find the same single row, and the results now take
    // the place of the page.
    set_query("  lower  ");
    frame(w);
    EXPECT_EQ(w.find("sample-countdown"), nullptr);
    ASSERT_NE(w.find("hit-0"), nullptr);
    EXPECT_EQ(w.find("hit-0")->label, "Lower third");
    EXPECT_EQ(w.find("hit-1"), nullptr);
}

TEST_F(SearchResultsTest, KindsComeInTheirOrderEachUnderOneHeading) {
    gui::Window& w = show({1400, 720});
    // The queries reach different texts: "interview" stands only in a description and "clients"
    // only in a folder name, yet the row is still labelled with the title or the file name. Sizes
    // and templates share the one heading "Templates".
    const struct {
        const char* query;
        std::vector<std::string> headings;
        std::vector<std::string> texts;  // of the rows, in order
    } cases[] = {
        {"logo", {kTasks, kFiles}, {"Logo reveal", "Logo sting", "Logo loop", "logo intro.bkinema"}},
        // Equal scores: the size before the template, as their one list has them.
        {"story", {kTemplates, kFiles}, {"Story", "Story", "story board.bkinema"}},
        {"interview", {kTasks}, {"Lower third"}},
        {"clients", {kFiles}, {"logo intro.bkinema"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        set_query(c.query);
        frame(w);
        EXPECT_EQ(headings(w), c.headings);
        std::vector<std::string> labels;
        // Stops at the first index without a row, so a gap in the numbering would shorten `labels`
        // and fail the comparison.
        for (std::size_t i = 0; const gui::ElementRecord* row = w.find("hit-" + std::to_string(i)); ++i) {
            EXPECT_EQ(row->role, "button");
            labels.push_back(row->label);
        }
        EXPECT_EQ(labels, c.texts);
    }
    set_query("story");
    frame(w);
    // Both rows are labelled "Story", so only running them shows that the size comes first.
    gui::testing::click(w, bounds_of(w, "hit-0").center());
    gui::testing::click(w, bounds_of(w, "hit-1").center());
    EXPECT_EQ(*chosen, (std::vector<std::string>{"Story / 1080 x 1920", "Story / An animated story card"}));
}

TEST_F(SearchResultsTest, TheIndexRunsOnAcrossGroupsAndAFileHitOpensItsOnePath) {
    gui::Window& w = show({1400, 720});
    set_query("logo");
    frame(w);
    // Three tasks take 0 to 2, and the file goes on at 3 although a heading stands between them.
    const gui::ElementRecord* file = w.find("hit-3");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->label, "logo intro.bkinema");
    EXPECT_EQ(w.find("hit-4"), nullptr);
    const std::vector<gui::IconPrimitive> icons = painted<gui::IconPrimitive>(w);
    const bool file_icon = std::any_of(icons.begin(), icons.end(), [&](const gui::IconPrimitive& icon) {
        return file->bounds.contains(icon.bounds.center()) && icon.bounds.size == gui::Size{16, 16} &&
               icon.svg.bytes() == *testing::start_icon("icons/file-text.svg");
    });
    EXPECT_TRUE(file_icon);

    gui::testing::click(w, file->bounds.center());
    EXPECT_EQ(content.opened, (std::vector<Paths>{{"/work/clients/logo intro.bkinema"}}));
    EXPECT_EQ(content.opened_in, w.handle());
    EXPECT_TRUE(chosen->empty());
}

TEST_F(SearchResultsTest, EnterOnAFocusedHitActivatesItAndShiftEnterDoesNot) {
    gui::Window& w = show({1400, 720});
    set_query("interview");
    frame(w);
    // This settles between steps, which does no harm here because the one hit is a task and not a
    // missing file.
    focus_item(w, "hit-0");
    gui::testing::key(w, "enter", gui::Modifiers{.shift = true});
    EXPECT_TRUE(chosen->empty());
    gui::testing::key(w, "enter");
    // Space counts as a press of its own, hence the same name twice.
    gui::testing::key(w, "space");
    EXPECT_EQ(*chosen, (std::vector<std::string>{"Lower third / A name bar for an interview",
                                                 "Lower third / A name bar for an interview"}));
}

TEST_F(SearchResultsTest, NothingFoundShowsTheEmptyState) {
    gui::Window& w = show({1400, 720});
    set_query("zebra");
    frame(w);
    ASSERT_NE(w.find("search-none"), nullptr);
    // The empty state replaces the list and does not stand inside it.
    EXPECT_EQ(w.find("search-results"), nullptr);
    const std::vector<std::string> texts = texts_in(w, "search-none");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Nothing found"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Try another word, or look through the templates."), texts.end());
}

TEST_F(SearchResultsTest, ALongTitleIsCutToOneLineInsideItsRow) {
    content.task_items = {
        item("Logo " + std::string(60, 'w') + " reveal", "A logo that draws itself on", "icons/hexagon.svg", chosen)};
    gui::Window& w = show({1000, 720});
    set_query("logo");
    frame(w);
    const gui::Bounds row = bounds_of(w, "hit-0");
    EXPECT_EQ(row.size.height, 44);
    int lines = 0;
    for (const gui::Primitive& p : w.rendered_scene().primitives()) {
        const auto* text = std::get_if<gui::TextPrimitive>(&p);
        // Only the start of a text is tested here, so one that runs out of the row is still
        // counted and then caught by its right end. The half unit leaves room for rounding.
        if (!text || !row.contains(text->origin)) continue;
        ++lines;
        EXPECT_LE(text->origin.x + text->line.width, row.right() + 0.5f);
    }
    EXPECT_EQ(lines, 2);  // the title and the body, one line each
}

// Only the start of a pasted query is searched: the word past it does not count.
TEST_F(SearchResultsTest, OnlyTheFirst256CharactersOfTheQueryAreSearched) {
    gui::Window& w = show({1400, 720});
    // 5 + 246 + 5 makes 256, so "zebra" is still read in full, and as no item has both words
    // nothing is found. With 251 spaces the first 256 characters end just before it, and "lower"
    // alone finds its row.
    set_query("lower" + std::string(246, ' ') + "zebra");
    frame(w);
    EXPECT_NE(w.find("search-none"), nullptr);
    set_query("lower" + std::string(251, ' ') + "zebra");
    frame(w);
    ASSERT_NE(w.find("hit-0"), nullptr);
    EXPECT_EQ(w.find("hit-0")->label, "Lower third");
}

// The default host, which has no content.
using NoContentTest = gui::testing::GuiTest;

TEST_F(NoContentTest, AFileActionOpensNothingAndTellsNothing) {
    // A bare window is enough: the action needs one to be called with, and the start screen's
    // fixture would install a host that has content.
    gui::Window& w =
        open([](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement { return gui::div(); });
    open_path_item("/work/a.bkinema")(w, app);
    EXPECT_EQ(shell::host(app)->content(), nullptr);
}

TEST_F(SearchResultsTest, TheResultsList) {
    gui::Window& w = show({1400, 720});
    // A single letter found in tasks, sizes, templates and files alike, so the picture can show
    // several groups.
    set_query("o");
    frame(w);
    ASSERT_NE(w.find("search-results"), nullptr);
    gui::testing::mouse_move(w, bounds_of(w, "hit-1").center());  // the hover ground
    frame(w);
    expect_area_matches_golden(w, "search-results", "search_results");
}

}  // namespace
}  // namespace shell::home::view
