// Windows and prompts: close requests that may refuse, a closing window no longer found,
// appearance and its observers, maximising, alerts with up to three buttons and file prompts.

#include "expected_matchers.hpp"
#include "gui_fixture.hpp"

using platform::testing::FailsWith;

namespace {

using namespace gui;
using gui::testing::GuiTest;
using WindowTest = GuiTest;
namespace drive = gui::testing;

TEST_F(WindowTest, OpensAtItsSizeWithItsScale) {
    Window& w =
        open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full(); }, {640, 480});
    // At scale 1 a logical unit is one pixel, so the image below must measure exactly the 640 by
    // 480 asked for.
    EXPECT_EQ(w.viewport_size(), (Size{640, 480}));
    EXPECT_EQ(w.scale_factor(), 1.0f);
    const BgraImage img = w.render_image();
    EXPECT_EQ(img.width, 640u);
    EXPECT_EQ(img.height, 480u);
}

TEST_F(WindowTest, ACloseRequestMayBeRefused) {
    Window& w = open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full(); });
    const WindowHandle handle = w.handle();
    // Captured by reference, so the one handler refuses the first request and grants the second
    // once this is flipped.
    bool allow = false;
    int asked = 0;
    w.on_should_close([&](Window&, App&) {
        ++asked;
        return allow;
    });
    w.request_close();
    // Lets pending events run, so that a close wrongly under way would show before the window is
    // looked up.
    drive::pump();
    EXPECT_EQ(asked, 1);
    // Stops the test here if the window has gone, since w is used again below.
    ASSERT_NE(app.window(handle), nullptr);
    allow = true;
    w.request_close();
    // The lookup goes by handle because w must not be touched once the window is destroyed.
    EXPECT_TRUE(app.run_until([&] { return app.window(handle) == nullptr; }, std::chrono::seconds(5)));
}

// The window goes on a later turn, but is not found from the moment it is asked to close.
TEST_F(WindowTest, AWindowAskedToCloseIsNoLongerFound) {
    Window& w = open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full(); });
    const WindowHandle handle = w.handle();
    std::vector<WindowHandle> closed;
    // The subscription is held in a named variable so that it lasts until the end of the test.
    const Subscription watch = app.observe_closed_windows([&](WindowHandle h, App&) { closed.push_back(h); });
    app.close_window(handle);
    EXPECT_EQ(app.window(handle), nullptr);
    EXPECT_TRUE(app.windows().empty());
    // The handle stops resolving at once, but observers are told only when the window really goes,
    // so nothing is recorded yet.
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(app.run_until([&] { return !closed.empty(); }, std::chrono::seconds(5)));
    // Exactly one entry: the close is reported once, with the handle the window had.
    EXPECT_EQ(closed, std::vector<WindowHandle>{handle});
    EXPECT_EQ(app.window(handle), nullptr);
}

TEST_F(WindowTest, AppearanceFollowsTheSettingAndTellsObservers) {
    Window& w = open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full(); });
    std::vector<WindowAppearance> seen;
    // The observer reads the appearance from the window itself, which shows that the new value is
    // in place before observers are told.
    Subscription s = w.observe_appearance([&](Window& win, App&) { seen.push_back(win.appearance()); });
    app.set_appearance(AppAppearance::Dark);
    EXPECT_TRUE(is_dark(w.appearance()));
    app.set_appearance(AppAppearance::Light);
    EXPECT_EQ(w.appearance(), WindowAppearance::Light);
    // One entry for each change, in order; a repeated or missing notice would fail here.
    EXPECT_EQ(seen, (std::vector<WindowAppearance>{WindowAppearance::Dark, WindowAppearance::Light}));
}

TEST_F(WindowTest, ZoomMaximisesAndRestores) {
    Window& w = open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full(); });
    w.zoom();
    EXPECT_TRUE(w.is_maximized());
    // A double click on the title bar toggles the same state as zoom, so it restores the window
    // maximised above.
    w.titlebar_double_click();
    EXPECT_FALSE(w.is_maximized());
}

TEST_F(WindowTest, AlertsTakeOneToThreeButtonsAndAnswerTheChosenOne) {
    Window& w = open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement { return div().size_full(); });
    // Counts just outside the range, none and four, give an error in place of a task.
    EXPECT_THAT(w.prompt(PromptLevel::Info, "m", "", {}), FailsWith("an alert takes one to three buttons"));
    EXPECT_THAT(w.prompt(PromptLevel::Info, "m", "", {"a", "b", "c", "d"}),
                FailsWith("an alert takes one to three buttons"));
    std::optional<std::size_t> answer;
    auto task =
        w.prompt(PromptLevel::Warning, "Save changes to Intro before closing?", "", {"Save", "Don't Save", "Cancel"});
    ASSERT_TRUE(task);
    // The continuation is attached to the task moved out of the expected value, so task must not
    // be used after this.
    std::move(*task).then([&](std::size_t i, App&) { answer = i; }, app).detach();
    // Buttons count from zero in the order given, so 1 chooses "Don't Save", and the task yields
    // the same index.
    ASSERT_TRUE(drive::answer_alert(1));
    ASSERT_TRUE(app.run_until([&] { return answer.has_value(); }, std::chrono::seconds(5)));
    EXPECT_EQ(*answer, 1u);
}

TEST_F(WindowTest, ACancelledFilePromptAnswersNothing) {
    // The outer optional is set once the prompt completes; the inner one stays empty when no paths
    // were chosen. Waiting on the outer one tells a cancel from a prompt still open.
    std::optional<std::optional<std::vector<std::string>>> answer;
    app.prompt_for_paths({.files = true, .directories = false, .multiple = true})
        .then([&](std::optional<std::vector<std::string>> paths, App&) { answer = std::move(paths); }, app)
        .detach();
    ASSERT_TRUE(drive::cancel_file_dialog());
    ASSERT_TRUE(app.run_until([&] { return answer.has_value(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(answer->has_value());
}

}  // namespace

namespace {

TEST_F(WindowTest, SvgDocumentsKnowTheirSizeAndDrawScaled) {
    const auto doc = app.platform().parse_svg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20"><rect x="0" y="0" )"
        R"(width="20" height="20" fill="#ff0000"/></svg>)");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->size(), (Size{40, 20}));
    // Scale 2 makes the 40 by 20 document fill the 80 by 40 picture, so the 20 wide red square
    // covers x 0 to 40.
    const auto rgba = doc->render_rgba(80, 40, 2, {0, 0});
    ASSERT_EQ(rgba.size(), 80u * 40u * 4u);
    // Rows are 80 pixels of four bytes, so (10, 10) starts at byte (10 * 80 + 10) * 4 = 3240;
    // index 0 is red and index 3 alpha.
    const auto at = [&](std::size_t x, std::size_t y) { return &rgba[(y * 80 + x) * 4]; };
    EXPECT_EQ(at(10, 10)[0], 255);  // red, opaque, in the left half
    EXPECT_EQ(at(10, 10)[3], 255);
    EXPECT_EQ(at(60, 10)[3], 0);  // transparent in the right half
    // Text that is no SVG gives an empty result, not an empty document.
    EXPECT_FALSE(app.platform().parse_svg("not an svg"));
}

}  // namespace
