// A real window on an X display without a window manager: the close the window manager
// sends (WM_DELETE_WINDOW) right after an edit must ask about the unsaved work; cancelling
// keeps the app running, and answering the question the next time quits.

#include <gtest/gtest.h>

#include <chrono>

#include "event_driver.hpp"
#include "fake_host.hpp"
#include "gui/element/div.hpp"
#include "gui/element/view.hpp"
#include "shell/quit_guard.hpp"
#include "x_close.hpp"

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTitle = "quit guard close";

struct Blank {
    gui::AnyElement render(gui::Window&, gui::Context<Blank>&) { return gui::div().size_full(); }
};

TEST(WindowManagerClose, AnEditRightBeforeTheCloseAsksAboutUnsavedWork) {
    constexpr std::size_t kDontSave = 1;
    constexpr std::size_t kCancel = 2;
    gui::App app(gui::make_platform());
    const auto fake = testing::install_fake_host(app);
    bool quitting = false;
    const gui::Subscription quit_hook = app.on_quit([&quitting](gui::App&) {
        quitting = true;
        return gui::Task<void>::ready(gui::Unit{});
    });
    gui::WindowOptions options;
    options.size = {320, 240};
    options.title = kTitle;
    const gui::Entity<Blank> view = app.new_entity<Blank>([](gui::Context<Blank>&) { return Blank{}; });
    const auto handle = app.open_window(options, [view](gui::Window&, gui::App&) { return gui::AnyView(view); });
    ASSERT_TRUE(handle);
    fake->ask_in = *handle;
    bool unsaved = false;
    app.set_global(UnsavedWork{[&unsaved](gui::App&) { return unsaved; }});
    install_quit_guard(app);

    ASSERT_TRUE(app.run_until([] { return testing::x_window_shown(kTitle); }, 5s)) << "no window on the X display";
    unsaved = true;  // the edit
    ASSERT_TRUE(testing::send_wm_close(kTitle));
    ASSERT_TRUE(app.run_until([] { return gui::testing::open_alert().has_value(); }, 5s));
    EXPECT_EQ(gui::testing::open_alert()->message, testing::kUnsavedQuestion);
    EXPECT_EQ(fake->quit_requests, 1);
    EXPECT_NE(app.window(*handle), nullptr);
    EXPECT_FALSE(quitting);

    ASSERT_TRUE(gui::testing::answer_alert(kCancel));
    for (int i = 0; i < 3; ++i) gui::testing::pump();
    EXPECT_NE(app.window(*handle), nullptr);
    EXPECT_FALSE(quitting);

    ASSERT_TRUE(testing::send_wm_close(kTitle));  // the next close asks again
    ASSERT_TRUE(app.run_until([] { return gui::testing::open_alert().has_value(); }, 5s));
    EXPECT_EQ(fake->quit_requests, 2);
    ASSERT_TRUE(gui::testing::answer_alert(kDontSave));
    EXPECT_TRUE(app.run_until([&] { return quitting; }, 5s));
    EXPECT_TRUE(should_terminate(app));
}

}  // namespace
}  // namespace shell
