/*
 * Runs the quit guard in an app on a headless platform, where a fake host counts the quit requests
 * that reach it. The tests put the question in three ways: by calling should_terminate, by closing
 * windows and by sending SIGTERM. A refusal reaches the host through a channel, so its count is
 * read only after the loop has been pumped, while `quitting` tells whether the app really began to
 * quit. Tests that approve a quit or expect the process to die run in a child process, because
 * those effects outlast a single app.
 */
#include "shell/quit_guard.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "fake_host.hpp"
#include "gui_fixture.hpp"
#include "shell/main_window.hpp"

namespace shell {
namespace {

using namespace std::chrono_literals;
using gui::testing::Sketch;
using shell::testing::FakeHost;
namespace drive = gui::testing;

// An app on the headless platform with a fake host, watched for the start of its quit.
struct Stage {
    // The hook captures `this`, so a Stage must stay at the address where it was built; code that
    // needs an optional one builds it in place.
    Stage() {
        quit_hook = app.on_quit([this](gui::App&) {
            quitting = true;
            return gui::Task<void>::ready(gui::Unit{});
        });
    }

    // Opens a window with an empty full-size view and keeps a handle to the view in `views`. The
    // returned reference is good only while the window is open, so a test that closes it takes the
    // window's handle first.
    gui::Window& open_window() {
        views.push_back(app.new_entity<Sketch>([](gui::Context<Sketch>&) {
            return Sketch{
                [](gui::Window&, gui::Context<Sketch>&) -> gui::AnyElement { return gui::div().size_full(); }};
        }));
        const gui::Entity<Sketch> view = views.back();
        auto handle = app.open_window({}, [view](gui::Window&, gui::App&) { return gui::AnyView(view); });
        EXPECT_TRUE(handle.has_value());
        return *app.window(*handle);
    }
    void set_unsaved(bool unsaved) {
        // Replaces the whole global, so the latest call decides what the guard is told.
        app.set_global(UnsavedWork{[unsaved](gui::App&) { return unsaved; }});
    }
    // Lets what was posted arrive, then gives the host's count.
    int requests_after_pump() {
        // Without pumping, a count of 0 could just mean that the request is still on its way, so
        // the zero expectations depend on this too.
        for (int i = 0; i < 3; ++i) drive::pump();
        return fake->quit_requests;
    }

    // Declared first because the fake host is installed into it during construction. Members are
    // destroyed in reverse, so the subscription and the views go before the app.
    gui::App app{gui::testing::offscreen_platform()};
    std::shared_ptr<FakeHost> fake = testing::install_fake_host(app);
    std::vector<gui::Entity<Sketch>> views;
    bool quitting = false;
    gui::Subscription quit_hook;
};

TEST(QuitGuard, AnswersFromTheUnsavedWorkAskedAtTheMoment) {
    enum class Seam { None, Empty, Clean, Unsaved };
    struct Case {
        const char* what;
        Seam seam;
        bool slot_filled;
        bool terminate;
        int requests;
    };
    // Without an answer about unsaved work the quit is allowed. The last row shows that refusing
    // does not depend on the slot: with unsaved work and no channel the answer is still no, but no
    // request reaches the host.
    const Case cases[] = {
        {"no seam", Seam::None, true, true, 0},
        {"seam without a function", Seam::Empty, true, true, 0},
        {"nothing unsaved", Seam::Clean, true, true, 0},
        {"unsaved work", Seam::Unsaved, true, false, 1},
        {"unsaved work, slot empty", Seam::Unsaved, false, false, 0},
    };
    for (const Case& c : cases) {
        // A new app for each row, since a filled slot or a global from one row would change the
        // next.
        Stage s;
        if (c.slot_filled) install_quit_guard(s.app);
        if (c.seam == Seam::Empty) s.app.set_global(UnsavedWork{});
        if (c.seam == Seam::Clean) s.set_unsaved(false);
        if (c.seam == Seam::Unsaved) s.set_unsaved(true);
        EXPECT_EQ(should_terminate(s.app), c.terminate) << c.what;
        EXPECT_EQ(s.requests_after_pump(), c.requests) << c.what;
    }
}

TEST(QuitGuard, TheUnsavedWorkIsAskedAtEachQuestion) {
    Stage s;
    install_quit_guard(s.app);
    bool unsaved = false;
    // Captures by reference, unlike set_unsaved, so the answer can change without installing a new
    // global.
    s.app.set_global(UnsavedWork{[&unsaved](gui::App&) { return unsaved; }});
    EXPECT_TRUE(should_terminate(s.app));
    unsaved = true;  // an edit right before the question
    EXPECT_FALSE(should_terminate(s.app));
    EXPECT_EQ(s.requests_after_pump(), 1);
}

TEST(QuitGuard, AnApprovedQuitAlwaysPasses) {
    // The flag is never cleared, so it is set in a child process.
    EXPECT_EXIT(
        {
            Stage s;
            install_quit_guard(s.app);
            s.set_unsaved(true);
            const bool before = quit_approved();
            approve_quit();
            const bool passed = !before && quit_approved() && should_terminate(s.app) && should_terminate(s.app);
            std::_Exit(passed && s.requests_after_pump() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(QuitGuard, RefusalsBeforeTheTaskReceivesMakeOneRequestAndTheFirstSlotStays) {
    Stage s;
    install_quit_guard(s.app);
    int second_channel = 0;
    // A rival channel with its own counter: its sender must be turned away because the guard has
    // already filled the slot, and the counter must still be 0 at the end.
    auto [sender, receiver] = QuitRequestChannel::make(s.app);
    receiver.on_receive([&second_channel](QuitRequest&&, gui::App&) { ++second_channel; });
    EXPECT_FALSE(fill_quit_request_slot(s.app, sender));
    install_quit_guard(s.app);  // the first channel stays
    s.set_unsaved(true);
    // Two closes by the window manager and a SIGTERM in one turn.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(should_terminate(s.app));
    // Three refusals before the loop runs share one pending request. Once that is received, the
    // fourth refusal makes a new one, which brings the count to 2.
    EXPECT_EQ(s.requests_after_pump(), 1);
    // The request arrived: the next refusal asks again.
    EXPECT_FALSE(should_terminate(s.app));
    EXPECT_EQ(s.requests_after_pump(), 2);
    EXPECT_EQ(second_channel, 0);
}

TEST(QuitGuard, ClosingTheLastOrTheMainWindowQuitsThroughTheGuard) {
    struct Case {
        const char* what;
        bool second_window;
        bool opened_after_guard;  // the closed window opens after the guard is installed
        bool main;  // the closed window is the main window
        bool unsaved;
        bool closes;
        bool quits;
        int requests;
    };
    // A close goes to the guard when the window is the last one or the main one; other windows
    // just close. For example, closing the main window with unsaved work while another is open
    // leaves it open, makes one request and does not quit.
    const Case cases[] = {
        {"last window, nothing unsaved", false, false, false, false, true, true, 0},
        {"last window, unsaved work", false, false, false, true, false, false, 1},
        {"another window stays open", true, false, false, true, true, false, 0},
        {"the main window, another stays, unsaved work", true, false, true, true, false, false, 1},
        {"the main window, another stays, nothing unsaved", true, false, true, false, true, true, 0},
        {"a window opened later, unsaved work", false, true, false, true, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        if (c.opened_after_guard) install_quit_guard(s.app);
        gui::Window& w = s.open_window();
        // Copied before the close, because `w` may refer to a destroyed window by the time the
        // result is checked.
        const gui::WindowHandle handle = w.handle();
        if (c.second_window) (void)s.open_window();
        // Rows that install the guard here check that it covers windows already open; the last row
        // installs it earlier and checks a window opened afterwards.
        if (!c.opened_after_guard) install_quit_guard(s.app);
        if (c.main) s.app.set_global(MainWindow{handle});
        s.set_unsaved(c.unsaved);
        w.request_close();
        EXPECT_EQ(s.requests_after_pump(), c.requests);
        EXPECT_EQ(s.app.window(handle) == nullptr, c.closes);
        EXPECT_EQ(s.quitting, c.quits);
    }
}

// Both closes come before the loop is pumped, so the second must be judged with the first already
// counted as gone. With unsaved work the first window closes, the second stays and one request is
// made; without it both close and the app quits.
TEST(QuitGuard, TwoWindowsClosedInOneTurnLeaveTheLastToTheGuard) {
    for (const bool unsaved : {true, false}) {
        Stage s;
        gui::Window& first = s.open_window();
        gui::Window& second = s.open_window();
        const gui::WindowHandle first_handle = first.handle(), second_handle = second.handle();
        install_quit_guard(s.app);
        s.set_unsaved(unsaved);
        first.request_close();
        second.request_close();
        EXPECT_EQ(s.requests_after_pump(), unsaved ? 1 : 0) << unsaved;
        EXPECT_EQ(s.app.window(first_handle), nullptr) << unsaved;
        EXPECT_EQ(s.app.window(second_handle) == nullptr, !unsaved) << unsaved;
        EXPECT_EQ(s.quitting, !unsaved) << unsaved;
    }
}

TEST(QuitGuard, SigtermQuitsOnlyWithoutUnsavedWork) {
    for (const bool unsaved : {true, false}) {
        Stage s;
        install_quit_guard(s.app);
        s.set_unsaved(unsaved);
        // Sent to the test process itself, so the test survives only because the guard handles the
        // signal.
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        if (unsaved) {
            // The signal is answered from the app's loop, so the test runs the loop until the
            // expected effect shows, for at most five seconds.
            EXPECT_TRUE(s.app.run_until([&] { return s.fake->quit_requests == 1; }, 5s));
            EXPECT_FALSE(s.quitting);
        } else {
            EXPECT_TRUE(s.app.run_until([&] { return s.quitting; }, 5s));
            EXPECT_EQ(s.fake->quit_requests, 0);
        }
    }
}

// Gives SIGTERM time to end the process; exits 0 if it does not.
[[noreturn]] void outlive_sigterm() {
    // 500 sleeps of 10 ms make about 5 seconds. Short sleeps in a loop keep the wait going even if
    // a handled signal cuts one of them short.
    for (int i = 0; i < 500; ++i) ::usleep(10'000);
    std::_Exit(0);
}

TEST(QuitGuard, SigtermEndsTheProcessOnceTheAppCannotAnswer) {
    // A fresh process each, with no routing left over from other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In each of these states no running app is left to answer, so the signal must end the process
    // instead of being swallowed.
    enum class Moment { AppGone, LoopEnded, Quitting };
    const struct {
        const char* what;
        Moment moment;
    } cases[] = {{"the app is gone", Moment::AppGone},
                 {"the app's loop has ended", Moment::LoopEnded},
                 {"the app has begun to quit", Moment::Quitting}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Death by SIGTERM is the only pass: if the signal is swallowed, outlive_sigterm exits
        // with 0 and the expectation fails.
        EXPECT_EXIT(
            {
                std::optional<Stage> s(std::in_place);
                install_quit_guard(s->app);
                if (c.moment == Moment::AppGone) s.reset();
                if (c.moment == Moment::LoopEnded) s->app.run([](gui::App& app) { app.quit(); });
                if (c.moment == Moment::Quitting) s->app.quit();
                ::kill(::getpid(), SIGTERM);
                if (s) s->requests_after_pump();
                outlive_sigterm();
            },
            ::testing::KilledBySignal(SIGTERM), "");
    }
}

TEST(QuitGuard, AChildForkedWithoutExecEndsBySigtermAndLeavesTheParentRunning) {
    Stage s;
    install_quit_guard(s.app);  // nothing unsaved: a guard run would quit
    // The child inherits the parent's signal handlers, as fork without exec keeps them, so the
    // guard's handling has to tell the two processes apart.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit, or it would go on running the tests as a second copy and
    // run the parent's exit handlers.
    if (child == 0) {
        ::sleep(5);  // a handled signal ends the sleep early
        ::_exit(0);
    }
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that handled the signal would wake from its sleep and exit with 0, so a normal exit
    // counts as a failure here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    // The parent shares state inherited across the fork with the child, so this checks that the
    // child's signal did not start a guard run here.
    EXPECT_EQ(s.requests_after_pump(), 0);
    EXPECT_FALSE(s.quitting);
}

}  // namespace
}  // namespace shell
