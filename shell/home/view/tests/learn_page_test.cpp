/*
 * Checks that the Learn page embeds its guide panel at the right width and that opening a guide
 * resets the scroll position.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fake_guides.hpp"
#include "start_fixture.hpp"

namespace shell::home::view {
namespace {

class LearnPage : public testing::StartScreenTest {};

TEST_F(LearnPage, EmbedsThePanelAtTheScreensWidthAndScrollsTheArticleToTheTop) {
    content.guide_items = {learn::testing::guide("start", std::nullopt, "Start a project", "A short guide."),
                           learn::testing::guide("export", std::nullopt, "Export your animation", "A short guide.")};
    gui::Window& w = show({1400, 700});
    change([](StartScreen& s) { s.page = StartPage::Learn; });
    settle(w);
    redraw(w);
    // The panel gets 1000 of the window's 1400, so it must not lay itself out by the window's
    // width.
    EXPECT_EQ(app.read(state().learn_panel).embedded_width, 1000.0f);
    ASSERT_NE(w.find("start-learn/learn-list"), nullptr);
    // Scrolled away first; otherwise the zero offset expected below would prove nothing.
    state().main_scroll->offset = {0, 40};
    click(w, "learn-export");
    EXPECT_EQ(app.read(state().learn_panel).current_guide, "export");
    EXPECT_EQ(state().main_scroll->offset, gui::Point{});
    EXPECT_NE(w.find("start-learn/learn-article"), nullptr);
}

}  // namespace
}  // namespace shell::home::view
