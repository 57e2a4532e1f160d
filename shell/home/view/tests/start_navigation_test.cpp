// The page rail, the keys of the start screen's root and what it measures of itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "painted.hpp"
#include "painted_text.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/start_text.hpp"
#include "start_fixture.hpp"
#include "ui/components/tour.hpp"
#include "ui/palette.hpp"

namespace shell::home::view {
namespace {

using testing::StartScreenTest;
namespace drive = gui::testing;

class StartNavigation : public StartScreenTest {
protected:
    // Adds `n` more task cards.
    void add_tasks(int n) {
        // Ids start again at t0 on each call, so a second call in the same test would repeat them.
        // The added cards share the task_runs counter and cannot be told apart by it.
        for (int i = 0; i < n; ++i) {
            content.task_items.push_back(
                testing::counted_item("t" + std::to_string(i), "Task", "More.", "icons/type.svg", task_runs));
        }
    }
};

// Which rail rows are highlighted, by label.
std::vector<std::string> highlighted(gui::Window& w) {
    // The result follows the order of the labels below, not the order on screen. A row that is not
    // in the window counts as not highlighted, so an empty result does not prove that the rows
    // exist.
    std::vector<std::string> on;
    for (const char* label : {"Home", "Templates", "Samples", "Learn"}) {
        const gui::ElementRecord* row = w.find(std::string("nav-") + label);
        if (row && row->selected) on.push_back(label);
    }
    return on;
}

TEST_F(StartNavigation, TheRowOfThePageOnShowIsHighlightedExceptWhileSearching) {
    content.samples.resize(6);
    gui::Window& w = show();
    settle(w);
    EXPECT_EQ(highlighted(w), std::vector<std::string>{"Home"});
    // Each text painted in the row overwrites the one before, so this ends up holding the last
    // one, which is the count of the six samples.
    std::string badge;
    for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, bounds_of(w, "nav-Samples")))
        badge = gui::testing::painted_text(t);
    EXPECT_EQ(badge, "6");  // after the label

    click(w, "nav-Templates");
    EXPECT_EQ(state().page, StartPage::Templates);
    EXPECT_EQ(highlighted(w), std::vector<std::string>{"Templates"});

    // A search lays its results over the page without changing state().page. No row is highlighted
    // meanwhile, although Templates is still the stored page.
    set_query("logo");
    settle(w);
    EXPECT_TRUE(highlighted(w).empty());
    EXPECT_NE(w.find("start-search"), nullptr);  // the Home header shows over the results
    EXPECT_EQ(state().page, StartPage::Templates);

    // Choosing a row during a search must also clear the query, or the results would go on
    // covering the chosen page.
    click(w, "nav-Samples");
    EXPECT_EQ(query(), "");
    EXPECT_EQ(highlighted(w), std::vector<std::string>{"Samples"});
}

TEST_F(StartNavigation, EnterOrSpaceAloneOnAFocusedRowSelectsItsPage) {
    struct Case {
        const char* key;
        gui::Modifiers modifiers;
        bool selects;
    };
    const Case cases[] = {
        {"enter", {}, true},
        {"space", {}, true},
        {"enter", {.shift = true}, false},
        {"space", {.platform = true}, false},
        {"space", {.control = true}, false},
        {"enter", {.alt = true}, false},
    };
    gui::Window& w = show();
    settle(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.modifiers.any() ? " with a modifier" : ""));
        // Going back to Home before each key makes the cases independent. Without it, Learn would
        // still be on show from the Space case and the Shift+Enter case would fail.
        click(w, "nav-Home");
        focus_item(w, "nav-Learn");
        drive::key(w, c.key, c.modifiers);
        settle(w);
        EXPECT_EQ(state().page, c.selects ? StartPage::Learn : StartPage::Home);
    }
}

TEST_F(StartNavigation, ReselectingThePageKeepsTheScrollAndAnotherPageStartsAtTheTop) {
    // The extra cards and the low window make the content taller than its view. Otherwise the
    // offset would stay 0 and the assertion below would stop the test.
    add_tasks(12);
    gui::Window& w = show({1200, 400});
    settle(w);
    drive::scroll(w, bounds_of(w, "start-scroll").center(), {0, -120});
    settle(w);
    const float scrolled = state().main_scroll->offset.y;
    ASSERT_GT(scrolled, 0);
    set_query("x");  // the click comes before a frame shows the results
    click(w, "nav-Home");
    EXPECT_EQ(query(), "");
    // Home was already the stored page under the search, so clicking its row drops the query but
    // leaves the offset alone. The click on Templates is a real change of page and resets the
    // offset to 0.
    EXPECT_EQ(state().main_scroll->offset.y, scrolled);
    click(w, "nav-Templates");
    EXPECT_EQ(state().main_scroll->offset.y, 0);
}

TEST_F(StartNavigation, SeeAllShowsEveryTaskAndShowFewerTheFirstEight) {
    add_tasks(7);
    gui::Window& w = show({1200, 900});
    settle(w);
    const auto cards = [&] {
        std::size_t n = 0;
        // The comparison yields a bool, which adds 1 for a card and 0 for any other element.
        for (const gui::ElementRecord& r : w.records()) n += r.id.starts_with("task-");
        return n;
    };
    EXPECT_EQ(cards(), 8u);
    EXPECT_EQ(record(w, "see-all").label, start_text(StartText::SeeAll));
    click(w, "see-all");
    // The seven added tasks join two that the content starts with, which makes nine. The shortened
    // list stops at eight.
    EXPECT_EQ(cards(), 9u);
    EXPECT_EQ(record(w, "see-all").label, start_text(StartText::ShowFewer));
    click(w, "see-all");
    EXPECT_EQ(cards(), 8u);

    // With exactly eight tasks the short list already shows them all, so there is nothing to
    // expand and the button goes away.
    content.task_items.resize(8);
    w.refresh();
    settle(w);
    EXPECT_EQ(w.find("see-all"), nullptr);
}

TEST_F(StartNavigation, TheSettingsRowAsksForTheSettingsWindowAndKeepsThePage) {
    int asked = 0;
    // The handler sits on the div passed to decorate, outside the row. The count rises only if the
    // row sends the OpenSettings action and the action travels up to that div.
    decorate = [&](gui::Div outer) {
        return std::move(outer).on_action<shell::OpenSettings>(
            [&](const shell::OpenSettings&, gui::Window&, gui::App&) { ++asked; });
    };
    gui::Window& w = show();
    settle(w);
    click(w, "nav-settings");
    EXPECT_EQ(asked, 1);
    focus_item(w, "nav-settings");
    drive::key(w, "space");
    drive::key(w, "enter", {.shift = true});
    // The click gave 1 and the plain Space gives 2, while Shift+Enter adds nothing.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(state().page, StartPage::Home);
    EXPECT_EQ(record(w, "nav-settings").role, "button");
    EXPECT_EQ(record(w, "nav-settings").label, "Settings");
}

TEST_F(StartNavigation, CommandKOnSamplesShowsHomeFromItsTopWithTheCaretInTheSearchAndItsText) {
    content.samples.resize(12);
    gui::Window& w = show({1200, 400});
    settle(w);
    click(w, "nav-Samples");
    drive::scroll(w, bounds_of(w, "start-scroll").center(), {0, -120});
    settle(w);
    ASSERT_GT(state().main_scroll->offset.y, 0);
    set_query("lo");
    const gui::FocusHandle search = app.read(state().search_input).focus_handle();
    // The keyboard is put on the screen's root, away from the search field. Otherwise the later
    // check that the search has focus could pass without the shortcut doing anything.
    w.focus(state().focus);
    drive::key(w, "f", {.control = true, .shift = true});  // not the start screen's
    settle(w);
    EXPECT_EQ(state().page, StartPage::Samples);
    EXPECT_FALSE(w.is_focused(search.id()));
    // One key press has to change the page, reset the scroll and move the focus, yet keep the text
    // "lo" that was already in the field.
    drive::key(w, "k", {.control = true});
    settle(w);
    EXPECT_EQ(state().page, StartPage::Home);
    EXPECT_EQ(state().main_scroll->offset.y, 0);
    EXPECT_TRUE(w.is_focused(search.id()));
    EXPECT_EQ(query(), "lo");
}

// Escape does one thing per press. The first clears the text, the shifted one passes through
// unused, the next plain one ends the tour, and the last finds neither text nor tour and passes
// through. The count of keys let past therefore reads 1, 1 and 2.
TEST_F(StartNavigation, EscapeClearsTheSearchThenEndsTheTourThenLetsTheKeyGo) {
    gui::Window& w = show();
    settle(w);
    app.update(state().tour, [&](ui::components::tour::Tour& t, gui::Context<ui::components::tour::Tour>& cx) {
        t.start({{"start-tasks", "Tasks", "Pick one."}}, w, cx);
    });
    settle(w);
    const gui::FocusHandle search = app.read(state().search_input).focus_handle();
    w.focus(search);
    set_query("  ");  // no search, but text all the same
    settle(w);
    const auto running = [&] { return app.read(state().tour).current().has_value(); };
    ASSERT_TRUE(running());

    drive::key(w, "escape");
    settle(w);
    EXPECT_EQ(query(), "");
    // The tour must outlive the first Escape, because clearing the text comes before ending the
    // tour.
    EXPECT_TRUE(running());
    drive::key(w, "escape", {.shift = true});  // not handled
    EXPECT_TRUE(running());
    EXPECT_EQ(keys_past("escape"), 1);
    drive::key(w, "escape");
    settle(w);
    EXPECT_FALSE(running());
    EXPECT_EQ(keys_past("escape"), 1);
    w.focus(search);
    drive::key(w, "escape");
    EXPECT_EQ(keys_past("escape"), 2);
}

TEST_F(StartNavigation, TabMovesTheKeyboardAlongTheRailAndStopsThere) {
    gui::Window& w = show();
    settle(w);
    click(w, "nav-Home");
    drive::key(w, "tab");
    settle(w);
    EXPECT_TRUE(record(w, "nav-Templates").focused);
    drive::key(w, "tab", {.shift = true});
    settle(w);
    EXPECT_TRUE(record(w, "nav-Home").focused);
    // Both Tab presses are used up by the screen, so nothing outside it sees them and moves the
    // focus a second time.
    EXPECT_EQ(keys_past("tab"), 0);
}

TEST_F(StartNavigation, DraggedFilesBorderTheScreenWithoutNarrowingItAndDroppedOnesOpen) {
    gui::Window& w = show();
    settle(w);
    const float measured = state().measured_width;
    const gui::Bounds sidebar = bounds_of(w, "nav-Home");
    const ui::Palette& palette = ui::current_palette(app);
    const auto bordered = [&] {
        const gui::Bounds root = bounds_of(w, "start-screen");
        for (const gui::QuadPrimitive& q : ui::testing::painted_in<gui::QuadPrimitive>(w, root)) {
            // A match needs a quad with exactly the root's bounds, a border of 2 on all four sides
            // and the palette's primary colour. Borders of inner elements therefore cannot be
            // mistaken for the drop border.
            if (q.bounds == root && q.border.left == 2 && q.border.top == 2 && q.border.right == 2 &&
                q.border.bottom == 2 && q.border_color == palette.primary)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(bordered());
    const gui::Point middle = bounds_of(w, "start-scroll").center();
    drive::drag_files_over(w, middle, {"/in/clip.mov"});
    // The drag has to ask for a redraw by itself. This is read before settle, which draws the
    // pending frame.
    EXPECT_TRUE(w.dirty());
    settle(w);
    EXPECT_TRUE(bordered());
    // A border that took room in the layout would cost 2 on each side, so the measured width would
    // fall by 4 and the rail would shift.
    EXPECT_EQ(state().measured_width, measured);
    EXPECT_EQ(bounds_of(w, "nav-Home"), sidebar) << "nothing inside moves";
    drive::drag_files_out(w);
    EXPECT_TRUE(w.dirty());
    settle(w);
    EXPECT_FALSE(bordered());

    drive::drop_files(w, middle, {"/in/notes.txt", "/in/clip.mov", "/in/still.png"});
    settle(w);
    // The outer list has a single entry, so the two media files arrive together in one request and
    // in the order they were dropped. The text file is left out of it.
    EXPECT_EQ(content.opened, (std::vector<std::vector<std::filesystem::path>>{{"/in/clip.mov", "/in/still.png"}}));
    EXPECT_EQ(content.opened_in, w.handle());
    EXPECT_FALSE(bordered());
}

TEST_F(StartNavigation, AWidthChangeOfMoreThanHalfAPixelDrawsAgain) {
    // This width is set apart from the window's 1300, so the steps below can change what the
    // screen measures without resizing the window.
    width = 1000;
    gui::Window& w = show({1300, 700});
    settle(w);
    ASSERT_EQ(state().measured_width, 1000);
    struct Step {
        float width;
        bool redraws;
    };
    // From one step to the next the width moves by 0.4, 0.4, 0.6 and 0.6. Only the last two exceed
    // half a pixel and ask for another frame.
    const Step steps[] = {{1000.4f, false}, {1000.0f, false}, {1000.6f, true}, {1000.0f, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.width);
        width = step.width;
        w.refresh();
        // Just one frame is drawn here, so a redraw requested while measuring is still pending
        // when dirty() is read.
        w.draw_now();
        // The new width is stored even when the change is too small to cause a redraw.
        EXPECT_FLOAT_EQ(state().measured_width, step.width);
        EXPECT_EQ(w.dirty(), step.redraws);
        settle(w);
    }
}

TEST_F(StartNavigation, ThePlaceholderIsChosenOnceWhenTheScreenIsMade) {
    // The field's record is named after the id of its input entity. The id is looked up on each
    // call, so the lambda still finds the field after the screen has been replaced.
    const auto placeholder = [&](gui::Window& w) {
        return record(w, "input:" + std::to_string(state().search_input.id())).label;
    };
    // With no size tiles and no templates the screen picks the short text. A template added later
    // leaves that text in place, because it is not chosen again while the screen lives.
    content.size_items.clear();
    gui::Window& w = show();
    settle(w);
    EXPECT_EQ(placeholder(w), start_text(StartText::SearchPlaceholderShort));
    content.template_items = {testing::counted_item("title", "Title", "A title.", "icons/type.svg", size_runs)};
    w.refresh();
    settle(w);
    EXPECT_EQ(placeholder(w), start_text(StartText::SearchPlaceholderShort));

    screen.reset();  // a new screen looks again
    w.refresh();
    settle(w);
    EXPECT_EQ(placeholder(w), start_text(StartText::SearchPlaceholder));
}

}  // namespace
}  // namespace shell::home::view
