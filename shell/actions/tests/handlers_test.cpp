// The shell's handlers on the headless platform, driven by real key events where a key is
// bound: quitting through the host after the dispatch, hiding every window, and the title
// bar's minimise, zoom and support mail.

#include <gtest/gtest.h>

#include "gui_fixture.hpp"
#include "shell/actions/app_action_handlers.hpp"
#include "shell/actions/shell_bindings.hpp"
#include "shell/actions/url_opener.hpp"
#include "shell/actions/window_action_handlers.hpp"
#include "shell/host.hpp"
#include "shell/main_window.hpp"
#include "shell/update/updates.hpp"
#include "test_app.hpp"

namespace {

using namespace gui;
namespace drive = gui::testing;

// Records the order in which the quit reaches it.
class FakeHost final : public shell::Host {
public:
    // Keeps a reference to the test's vector, which must therefore outlive every `request_quit`
    // call.
    explicit FakeHost(std::vector<std::string>& log) : log_(log) {}
    void request_quit(App&) override { log_.push_back("request_quit"); }
    // Goes on at once, as if the user had no unsaved work to confirm.
    void confirm_unsaved_then(WindowHandle window, std::function<void(WindowHandle, App&)> then, App& app) override {
        then(window, app);
    }
    bool keeps_recent_files() const override { return false; }
    bool has_recent_files(App&) const override { return false; }
    void clear_recent_files(App&) override {}
    std::vector<shell::SettingsSection> settings_sections() const override { return {}; }
    shell::AppContent* content() override { return nullptr; }
    std::vector<AnyElement> settings_section_rows(const shell::SettingsPage&, App&) override { return {}; }

private:
    std::vector<std::string>& log_;
};

// Binds the shell's keys and subscribes its application handlers before each test, so a key event
// travels the whole way from keystroke through binding to handler.
class ShellHandlers : public gui::testing::GuiTest {
protected:
    ShellHandlers() {
        app.bind_keys(shell::shell_key_bindings());
        handlers = shell::handle_app_actions(app);
    }

    // A window whose content registers the title bar's handlers.
    Window& open_with_title_bar() {
        FocusHandle focus = app.focus_handle();
        Window& w = open([focus](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
            return div()
                .size_full()
                .track_focus(focus)
                .on_action<shell::Minimize>(&shell::minimize_window)
                .on_action<shell::ZoomWindow>(&shell::zoom_window)
                .on_action<shell::ContactSupport>(&shell::contact_support);
        });
        // The element's handlers take an action only while it lies on the focus path, so the
        // tracked handle gets the focus and the window is drawn before a test sends anything.
        w.focus(focus);
        frame(w);
        return w;
    }

    // Keeps the application handlers subscribed for the whole test; as a member of the derived
    // fixture it is destroyed before anything the GuiTest base holds.
    std::vector<Subscription> handlers;
};

TEST_F(ShellHandlers, CtrlQReachesTheHostOnceAfterTheDispatch) {
    std::vector<std::string> log;
    // The deferred quit looks the host up through this global, so it is set before the key is
    // sent.
    app.set_global(shell::HostGlobal{std::make_shared<FakeHost>(log)});
    // A later handler of the same action runs within the dispatch.
    Subscription witness = app.on_action<shell::Quit>([&](const shell::Quit&, App&) { log.push_back("dispatch"); });
    Window& w = open_with_title_bar();
    drive::key(w, "q", Modifiers{.control = true});
    // The fixture's own Quit handler only defers the request, so the witness logs first although
    // it was subscribed later. Exactly two entries also show that one key press asks the host
    // once.
    EXPECT_EQ(log, (std::vector<std::string>{"dispatch", "request_quit"}));
}

TEST_F(ShellHandlers, CtrlHMinimisesEveryWindowAndCtrlMOnlyTheFocusedOne) {
    Window& first = open_with_title_bar();
    Window& second = open_with_title_bar();
    // Ctrl+M is taken by the focused element's handler, which gets just the window the key went
    // to, so `first` stays as it was.
    drive::key(second, "m", Modifiers{.control = true});
    drive::pump();
    EXPECT_TRUE(drive::is_minimized(second));
    EXPECT_FALSE(drive::is_minimized(first));
    // The element has no handler for Hide, so the action reaches the application's handler, which
    // goes through all windows. `second` is minimised already and must stay so.
    drive::key(second, "h", Modifiers{.control = true});
    drive::pump();
    EXPECT_TRUE(drive::is_minimized(first));
    EXPECT_TRUE(drive::is_minimized(second));
}

TEST_F(ShellHandlers, ZoomMaximisesAndRestores) {
    Window& w = open_with_title_bar();
    // No key is bound to ZoomWindow, so the action is dispatched directly. The same action is sent
    // twice: the first maximises, the second restores.
    w.dispatch_action(shell::ZoomWindow{});
    drive::pump();
    EXPECT_TRUE(w.is_maximized());
    w.dispatch_action(shell::ZoomWindow{});
    drive::pump();
    EXPECT_FALSE(w.is_maximized());
}

TEST_F(ShellHandlers, ContactSupportOpensTheSupportMailLink) {
    std::vector<std::string> opened;
    // With this opener set, `open_url` returns before it would start xdg-open, so the test
    // launches no program.
    app.set_global(shell::UrlOpener{[&](const std::string& url) { opened.push_back(url); }});
    Window& w = open_with_title_bar();
    w.dispatch_action(shell::ContactSupport{});
    // Checked without pumping, because the handler calls the opener within the dispatch. The
    // address is the default one, so the expectation holds only for a build that does not set its
    // own.
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:support@kinema.works"}));
}

TEST_F(ShellHandlers, HideOthersTakesItsKeyAndDoesNothing) {
    // Counts key-down events that get past the key binding; it stays at 0 when the empty
    // HideOthers handler has taken the action.
    int fell_through = 0;
    FocusHandle focus = app.focus_handle();
    Window& w = open([&](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().size_full().track_focus(focus).on_key_down(
            [&](const KeyDownEvent&, Window&, App&) { ++fell_through; });
    });
    w.focus(focus);
    frame(w);
    drive::key(w, "h", Modifiers{.control = true, .alt = true});
    drive::pump();
    EXPECT_EQ(fell_through, 0);
    EXPECT_FALSE(drive::is_minimized(w));
}

TEST_F(ShellHandlers, CheckForUpdatesRunsTheCheckOnRequestAfterTheDispatch) {
    shell::testing::test_app();
    shell::update::Checker checker;
    // Having no update source makes the check on request answer with a fixed message instead of
    // looking for an update.
    checker.source = [] { return std::optional<shell::update::UpdateSource>(); };
    shell::update::start_update_checks(app, std::move(checker));
    Window& w = open_with_title_bar();
    app.set_global(shell::MainWindow{w.handle()});
    std::optional<drive::AlertText> during;
    // Looks for an alert while the action is still being dispatched; the check is deferred, so
    // none may be open yet.
    Subscription witness = app.on_action<shell::CheckForUpdates>(
        [&](const shell::CheckForUpdates&, App&) { during = drive::open_alert(); });
    w.dispatch_action(shell::CheckForUpdates{});
    EXPECT_EQ(during, std::nullopt);
    const auto after = drive::open_alert();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->message, "This version doesn\u2019t check for updates.");
    // Answers the alert so that it is not left open when the test ends.
    drive::answer_alert(0);
}

}  // namespace
