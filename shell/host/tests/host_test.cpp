/*
 * Checks the default host's answers, its quit step, and how a host is installed in and read from
 * the app's global slot. The answer table runs against a host whose quit step is a counter, while
 * the real quit step runs in a child process. The last two tests cover the slot before and after
 * an install.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "gui/app/task.hpp"
#include "gui_fixture.hpp"
#include "shell/default_host.hpp"
#include "shell/host.hpp"

namespace shell {
namespace {

using HostTest = gui::testing::GuiTest;

TEST_F(HostTest, DefaultHostAnswersLikeAProgramWithoutAnEditor) {
    int quits = 0;
    // The step passed in replaces quitting with a count, so request_quit can run in the test
    // process and the app stays usable.
    DefaultHost h([&](gui::App&) { ++quits; });
    struct Case {
        const char* answer;
        std::function<bool()> holds;
    };
    // The lambdas run later, in table order, on the same host and app. The last one expects
    // exactly one quit, so no other case may call request_quit.
    const Case cases[] = {
        {"keeps no recent list", [&] { return !h.keeps_recent_files(); }},
        {"has no recent files", [&] { return !h.has_recent_files(app); }},
        {"clearing leaves none",
         [&] {
             h.clear_recent_files(app);
             return !h.has_recent_files(app);
         }},
        {"no Settings pages", [&] { return h.settings_sections().empty(); }},
        {"no content", [&] { return h.content() == nullptr; }},
        {"no rows for any page",
         [&] {
             using Kind = SettingsPage::Kind;
             const SettingsPage pages[] = {{Kind::General},   {Kind::Appearance}, SettingsPage::app("Animation"),
                                           {Kind::AiConnect}, {Kind::Models},     {Kind::About}};
             return std::all_of(std::begin(pages), std::end(pages),
                                [&](const SettingsPage& p) { return h.settings_section_rows(p, app).empty(); });
         }},
        {"runs the continuation at once in its window",
         [&] {
             // Starts empty, so a continuation that is dropped or merely queued fails the
             // comparison below; only a call made before confirm_unsaved_then returns can fill it
             // with handle 7.
             std::optional<gui::WindowHandle> ran_in;
             h.confirm_unsaved_then(
                 gui::WindowHandle{7}, [&](gui::WindowHandle w, gui::App&) { ran_in = w; }, app);
             return ran_in == gui::WindowHandle{7};
         }},
        {"quits at once through its quit step",
         [&] {
             h.request_quit(app);
             return quits == 1;
         }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.holds()) << c.answer;
}

TEST_F(HostTest, DefaultQuitStepApprovesTheQuitAndQuitsTheApp) {
    // The approval is never cleared, so it is given in a child process.
    EXPECT_EXIT(
        {
            bool quit_hook_ran = false;
            const gui::Subscription hook = app.on_quit([&](gui::App&) {
                // Shows that the app itself began to quit, which the approval flag alone would not
                // prove.
                quit_hook_ran = true;
                return gui::Task<void>::ready({});
            });
            const bool before = quit_approved();
            DefaultHost().request_quit(app);
            std::_Exit(!before && quit_approved() && quit_hook_ran ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(HostTest, WithoutAnInstalledHostCallersGetADefaultOneAndNothingIsInstalled) {
    const std::shared_ptr<Host> fallback = host(app);
    EXPECT_NE(dynamic_cast<DefaultHost*>(fallback.get()), nullptr);
    EXPECT_FALSE(app.has_global<HostGlobal>());
}

TEST_F(HostTest, InstallingNotifiesAndTheHostStays) {
    int notified = 0;
    const gui::Subscription watching = app.observe_global<HostGlobal>([&](gui::App&) { ++notified; });
    const auto installed = std::make_shared<DefaultHost>([](gui::App&) {});
    install_host(app, installed);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(host(app), installed);
    // A second host and a null one are both ignored: the count stays at 1 and the first pointer is
    // still returned.
    install_host(app, std::make_shared<DefaultHost>([](gui::App&) {}));
    install_host(app, nullptr);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(host(app), installed);
}

}  // namespace
}  // namespace shell
