// The editor's shell host: every quit from outside (the Quit action, the main window's
// close, SIGTERM) asks about the modified documents through the editor's host and quits
// only once they are answered; the recent files and the Settings pages.
#include "editor/controller/editor_shell_host.hpp"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app_host_fixture.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "platform/scope_guard.hpp"
#include "platform/ui_language.hpp"
#include "shell/actions/app_action_handlers.hpp"
#include "shell/actions/shell_bindings.hpp"
#include "shell/main_window.hpp"
#include "shell/quit_guard.hpp"
#include "shell/recent_files.hpp"
#include "shell/settings/settings_window.hpp"

namespace editor::controller {
namespace {

using namespace std::chrono_literals;
using gui::testing::Sketch;
using testing::AppHostTest;
namespace drive = gui::testing;

// Questions are answered by the index of the button: 1 is "Don't save", and the cancel test uses 2
// to cancel.
constexpr std::size_t kDontSave = 1;

// Adds a document named `name` to the editor; modified, it holds work no file keeps.
void add_document_to(gui::App& app, const EditorEntity& editor, const std::string& name, bool modified) {
    update_editor(app, editor.downgrade(), [&](Editor& e, EditorHost& host) {
        document::DocumentSession session =
            document::new_document_session(std::make_shared<const model::Project>(), std::nullopt, name);
        // A new session starts out as saved; dropping its saved step is what makes it count as
        // modified, without any edit to the project.
        if (modified) session.saved_step.reset();
        document::add_document(e.documents, host, std::move(session), 255);
    });
}

// The cast is unchecked, so `editor` must come from make_fake_host_editor. The editor in the
// AppHostTest case has its own host and must not be passed here. The reference is good as long as
// the editor lives.
editor::testing::FakeEditorHost& fake_host_of(gui::App& app, const EditorEntity& editor) {
    return static_cast<editor::testing::FakeEditorHost&>(*app.read(editor).host);
}

// The program's quit set-up around an editor whose host records its questions: the main
// window, the editor's shell host, the quit guard, the application's handlers and keys.
struct QuitStage {
    // Without an editor neither `editor` nor the EditorHandle global is set, which shows how the
    // shell host quits when there is nobody to ask.
    explicit QuitStage(bool with_editor) {
        view = app.new_entity<Sketch>([](gui::Context<Sketch>&) {
            return Sketch{
                [](gui::Window&, gui::Context<Sketch>&) -> gui::AnyElement { return gui::div().size_full(); }};
        });
        // The window's builder captures this copy of the handle, so it does not depend on the
        // optional member.
        const gui::Entity<Sketch> shown = *view;
        main_window = *app.open_window({}, [shown](gui::Window&, gui::App&) { return gui::AnyView(shown); });
        app.window(main_window)->draw_now();
        app.set_global(shell::MainWindow{main_window});
        if (with_editor) {
            editor = testing::make_fake_host_editor(app);
            app.set_global(EditorHandle{editor->downgrade()});
        }
        shell::install_host(app, std::make_shared<EditorShellHost>());
        shell::install_quit_guard(app);
        // The function by which the quit guard learns whether there is unsaved work; it decides
        // between asking and letting a close or SIGTERM through.
        app.set_global(shell::UnsavedWork{&editor_has_unsaved_work});
        app.bind_keys(shell::shell_key_bindings());
        handlers = shell::handle_app_actions(app);
        // The hook just notes the quit and returns a finished task, so the test can go on
        // inspecting the state afterwards. It captures `this`, so a stage must stay where it was
        // built.
        quit_hook = app.on_quit([this](gui::App&) {
            quitting = true;
            return gui::Task<void>::ready(gui::Unit{});
        });
    }

    // The questions still waiting for an answer; an answered one leaves the list. Needs a stage
    // built with an editor.
    std::vector<document::testing::FakeHost::Prompt>& prompts() { return fake_host_of(app, *editor).documents.prompts; }
    // Pumps several times because work done in one turn can put off more work to the next. Tests
    // call it before they check that something did not happen.
    void settle() {
        for (int i = 0; i < 3; ++i) drive::pump();
    }

    // Declared first and so destroyed last: the view, the editor and the subscriptions below are
    // released while the app still exists.
    gui::App app{gui::testing::offscreen_platform()};
    std::optional<gui::Entity<Sketch>> view;
    gui::WindowHandle main_window{};
    std::optional<EditorEntity> editor;
    // Held for the life of the stage so that the application's action handlers stay registered.
    std::vector<gui::Subscription> handlers;
    gui::Subscription quit_hook;
    bool quitting = false;
};

// The ways a quit can come from outside the editor. They take different paths into the shell but
// must lead to the same questions.
enum class Trigger { QuitKey, CloseMainWindow, Sigterm };

// Starts the quit as the user or the session would.
void trigger(QuitStage& s, Trigger how) {
    switch (how) {
        // Sent as a key press, not as an action, so the key binding and the Quit handler are
        // tested along with the rest.
        case Trigger::QuitKey: drive::key(*s.app.window(s.main_window), "q", gui::Modifiers{.control = true}); break;
        // This asks for a close and can be refused, which is what keeps the window open after a
        // cancel.
        case Trigger::CloseMainWindow: s.app.window(s.main_window)->request_close(); break;
        // The signal goes to the test's own process. Its default effect is to end the process, so
        // the quit guard must already be installed, as it is once a stage exists.
        case Trigger::Sigterm: ::kill(::getpid(), SIGTERM); break;
    }
}

// One quit and what it should lead to. `documents` must stay empty when `with_editor` is false,
// because run_quit adds them to the editor without checking for one.
struct QuitCase {
    const char* what;
    Trigger how;
    bool with_editor;
    std::vector<std::pair<std::string, bool>> documents;  // name, modified
    std::vector<std::string> questions;  // in the order asked, each answered "Don't save"
    // Whether the quit goes through the host; with nothing unsaved, a close or SIGTERM is let
    // through by the quit guard at once (the app's on-quit hook keeps the work then).
    bool through_host = true;
};

// Runs one quit in this process; the failures, or none.
std::string run_quit(const QuitCase& c) {
    // Failures are gathered as text instead of gtest expectations because this runs in a child
    // process, whose expectations would not reach the parent.
    QuitStage s(c.with_editor);
    for (const auto& [name, modified] : c.documents) add_document_to(s.app, *s.editor, name, modified);
    trigger(s, c.how);
    std::string failures;
    const auto fail = [&failures](const std::string& what) { failures += what + "\n"; };
    for (const std::string& question : c.questions) {
        // If no question comes within five seconds the run ends here, since the checks below read
        // the first prompt.
        if (!s.app.run_until([&] { return !s.prompts().empty(); }, 5s)) {
            fail("not asked: " + question);
            return failures;
        }
        s.settle();
        // The settling gives a question asked too early time to appear. With Intro and Outro both
        // modified, Intro's question must stand alone and Outro's may follow only after the
        // answer.
        if (s.prompts().size() != 1) fail("asked " + std::to_string(s.prompts().size()) + " at once");
        if (s.prompts().front().message != question) fail("asked \"" + s.prompts().front().message + "\"");
        // Neither the app's quit nor the lasting approval may come while a question is open.
        if (s.quitting || shell::quit_approved()) fail("quit before the answer to: " + question);
        fake_host_of(s.app, *s.editor).documents.answer(kDontSave);
    }
    if (!s.app.run_until([&] { return s.quitting; }, 5s)) fail("the app was not asked to quit");
    // The editor is tested first because prompts() cannot be called without one.
    if (s.editor && !s.prompts().empty()) fail("asked again after the answers");
    // A close or SIGTERM with nothing modified ends here: the guard lets it through without the
    // host, so neither the approval nor the kept work is expected.
    if (!c.through_host) return failures;
    if (!shell::quit_approved()) fail("the quit was not approved");
    if (s.editor && !s.app.read(*s.editor).documents.unsaved_work_kept) fail("the unsaved work was not kept");
    return failures;
}

// The approval is never taken back, so each quit runs in a process of its own.
TEST(EditorShellHostQuit, EveryQuitAsksAboutTheModifiedDocumentsThenQuits) {
    // In this style the child starts the test program afresh and runs up to its own exit
    // statement, instead of carrying on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string intro = "Save changes to Intro.bkinema before closing?";
    const QuitCase cases[] = {
        {"the Quit key", Trigger::QuitKey, true, {{"Intro.bkinema", true}}, {intro}},
        {"the main window's close", Trigger::CloseMainWindow, true, {{"Intro.bkinema", true}}, {intro}},
        {"SIGTERM", Trigger::Sigterm, true, {{"Intro.bkinema", true}}, {intro}},
        {"nothing modified", Trigger::QuitKey, true, {{"Intro.bkinema", false}}, {}},
        {"a close with nothing modified", Trigger::CloseMainWindow, true, {{"Intro.bkinema", false}}, {}, false},
        {"SIGTERM with nothing modified", Trigger::Sigterm, true, {{"Intro.bkinema", false}}, {}, false},
        {"two modified around a clean one",
         Trigger::QuitKey,
         true,
         {{"Intro.bkinema", true}, {"Clean.bkinema", false}, {"Outro.bkinema", true}},
         {intro, "Save changes to Outro.bkinema before closing?"}},
        {"no editor", Trigger::QuitKey, false, {}, {}},
    };
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The exit code carries the verdict: 0 when run_quit returned no failures, 1 otherwise.
        // The failure texts go to stderr, which gtest shows when the check fails. _Exit ends the
        // child at once, without exit handlers or static destructors.
        EXPECT_EXIT(
            {
                const std::string failures = run_quit(c);
                std::fputs(failures.c_str(), stderr);
                std::_Exit(failures.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST(EditorShellHostQuit, CancelKeepsEverythingOpenAndTheNextQuitAsksAgain) {
    QuitStage s(true);
    add_document_to(s.app, *s.editor, "Intro.bkinema", true);
    // A cancelled quit or close leaves the window open, and the next one asks again.
    const Trigger attempts[] = {Trigger::QuitKey, Trigger::CloseMainWindow, Trigger::CloseMainWindow, Trigger::QuitKey};
    // The attempts go from a quit to a close, from one close to another and from a close back to a
    // quit, so anything a cancelled attempt leaves behind would disturb the next.
    for (int attempt = 0; attempt < 4; ++attempt) {
        trigger(s, attempts[attempt]);
        s.settle();
        // Exactly one prompt means both that the cancelled question is gone and that this attempt
        // asked again.
        ASSERT_EQ(s.prompts().size(), 1u) << attempt;
        fake_host_of(s.app, *s.editor).documents.answer(std::size_t{2});
        s.settle();
        EXPECT_FALSE(s.quitting) << attempt;
        EXPECT_NE(s.app.window(s.main_window), nullptr) << attempt;
    }
    // Cancelling must not approve the quit. An approval would also last for the rest of this
    // process and be seen by later tests.
    EXPECT_FALSE(shell::quit_approved());
    EXPECT_EQ(s.app.read(*s.editor).documents.sessions.size(), 1u);
}

TEST(EditorShellHostQuit, AQuitAskedFromInsideTheEditorsUpdateAsksOnceThatUpdateIsOver) {
    QuitStage s(true);
    add_document_to(s.app, *s.editor, "Intro.bkinema", true);
    // The editor is already being updated when the quit is requested, and asking needs an update
    // of its own. The request therefore has to be put off: no prompt inside the callback, one
    // after settling.
    update_editor(s.app, s.editor->downgrade(), [&s](Editor&, EditorHost&) {
        shell::host(s.app)->request_quit(s.app);
        EXPECT_TRUE(s.prompts().empty());
    });
    s.settle();
    EXPECT_EQ(s.prompts().size(), 1u);
    EXPECT_FALSE(s.quitting);
    // The question is still unanswered, so the step that keeps the unsaved work must not have run
    // yet.
    EXPECT_FALSE(s.app.read(*s.editor).documents.unsaved_work_kept);
}

TEST(EditorShellHostQuit, QuitsWhileTheQuestionsAreOpenAskNothingMore) {
    QuitStage s(true);
    add_document_to(s.app, *s.editor, "Intro.bkinema", true);
    // The first question stays unanswered throughout, so the later close and quit must join the
    // pending one instead of adding prompts.
    for (const Trigger t : {Trigger::QuitKey, Trigger::CloseMainWindow, Trigger::QuitKey}) {
        trigger(s, t);
        s.settle();
    }
    EXPECT_EQ(s.prompts().size(), 1u);
    EXPECT_FALSE(s.quitting);
}

// With the editor's own host the question is the window's alert, answered inside an update
// of the editor; the quit still keeps the unsaved work and ends the program.
TEST_F(AppHostTest, TheWindowsAlertAsksBeforeTheQuit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The whole scene, window included, is built in the child because the quit ends in an approval
    // that cannot be undone. The host is called directly, without a key or signal. The child exits
    // with 0 only if the alert had the right text, nothing quit before the answer, the answer led
    // to the quit and the unsaved work was kept.
    EXPECT_EXIT(
        {
            const gui::WindowHandle window = open_editor_window();
            app.set_global(shell::MainWindow{window});
            app.set_global(EditorHandle{weak});
            add_document_to(app, *editor, "Intro.bkinema", true);
            bool quitting = false;
            const gui::Subscription hook = app.on_quit([&quitting](gui::App&) {
                quitting = true;
                return gui::Task<void>::ready(gui::Unit{});
            });
            EditorShellHost shell_host;
            shell_host.request_quit(app);
            const bool asked = wait_until([] { return gui::testing::open_alert().has_value(); }) &&
                               gui::testing::open_alert()->message == "Save changes to Intro.bkinema before closing?";
            const bool waited = !quitting && !shell::quit_approved();
            const bool answered = gui::testing::answer_alert(kDontSave) && wait_until([&quitting] { return quitting; });
            const bool kept = app.read(*editor).documents.unsaved_work_kept;
            std::fprintf(stderr, "asked %d waited %d answered %d kept %d\n", asked, waited, answered, kept);
            std::_Exit(asked && waited && answered && shell::quit_approved() && kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Calls the shell host's methods directly on an editor with a fake host, without a main window or
// quit guard.
class EditorShellHostTest : public gui::testing::GuiTest {
protected:
    // The body runs after the members are initialised, so `editor` already exists here although it
    // is declared further down.
    EditorShellHostTest() { app.set_global(EditorHandle{editor.downgrade()}); }

    editor::testing::FakeEditorHost& host() { return fake_host_of(app, editor); }

    EditorEntity editor = testing::make_fake_host_editor(app);
    EditorShellHost shell_host;
};

TEST_F(EditorShellHostTest, TheContinuationRunsOnceTheModifiedDocumentsAreAnswered) {
    // No window is opened for this handle; it is a mark that the continuation must get back
    // unchanged.
    const gui::WindowHandle window{7};
    std::vector<gui::WindowHandle> continued;
    const auto record = [&](gui::WindowHandle w, gui::App& a) {
        continued.push_back(w);
        // Outside the editor's update: the continuation may quit, and the quit updates it.
        EXPECT_TRUE(update_editor(a, editor.downgrade(), [](Editor&, EditorHost&) {}));
    };

    add_document_to(app, editor, "Intro.bkinema", false);
    shell_host.confirm_unsaved_then(window, record, app);
    // With nothing modified the continuation has already run when the call returns, without a
    // prompt or a pump.
    EXPECT_EQ(continued.size(), 1u);

    add_document_to(app, editor, "Outro.bkinema", true);
    shell_host.confirm_unsaved_then(window, record, app);
    // One prompt, and for Outro: the unmodified Intro is passed over.
    ASSERT_EQ(host().documents.prompts.size(), 1u);
    EXPECT_EQ(host().documents.prompts[0].message, "Save changes to Outro.bkinema before closing?");
    // Still one call, so the continuation is waiting for the answer.
    EXPECT_EQ(continued.size(), 1u);
    host().documents.answer(kDontSave);
    // Answering runs the continuation at once, and both calls received the same handle.
    EXPECT_EQ(continued, (std::vector<gui::WindowHandle>{window, window}));

    // An empty handle stands for having no editor: there is nothing to ask, so the continuation
    // runs directly, for the third time.
    app.set_global(EditorHandle{});
    shell_host.confirm_unsaved_then(window, record, app);
    EXPECT_EQ(continued.size(), 3u);
}

TEST_F(EditorShellHostTest, ClearingTheRecentFilesStoresAnEmptyList) {
    // Declared for the whole test because the host stores the list in this folder and the test
    // reads it back from there.
    const platform::PrivateFolder data = platform::PrivateFolder::create("editor-shell-host").value();
    host().documents.data = data.path();
    EXPECT_TRUE(shell_host.keeps_recent_files());
    EXPECT_FALSE(shell_host.has_recent_files(app));
    // Set in the editor's state alone, without storing, so the list read from the file further
    // down comes from the clearing.
    app.update(editor, [](Editor& e, gui::Context<Editor>&) { e.documents.recent_files = {"/m/Intro.bkinema"}; });
    EXPECT_TRUE(shell_host.has_recent_files(app));

    const std::size_t notified = host().documents.notified;
    shell_host.clear_recent_files(app);
    EXPECT_FALSE(shell_host.has_recent_files(app));
    // The count must rise, or views that show the list would not learn that it is empty.
    EXPECT_GT(host().documents.notified, notified);
    std::ifstream file(data.path() / "recent.json");
    // Reading the file back with the shell's own parser shows that the clearing reached the disk
    // and left a valid, empty list, not just an empty one in memory.
    const auto stored = shell::recent::parse_recent_files(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->empty());

    app.set_global(EditorHandle{});
    EXPECT_FALSE(shell_host.has_recent_files(app));
    shell_host.clear_recent_files(app);  // nothing to clear
}

// The Settings window shows whether the list is empty, yet redraws only when the list
// changes, not on every change of the editor (a playing preview changes it every frame).
TEST_F(EditorShellHostTest, TheSettingsWindowIgnoresTheEditorsOtherChanges) {
    gui_kit::init(app);
    shell::install_host(app, std::make_shared<EditorShellHost>());
    shell::settings::open_settings(app);
    gui::Window& settings = *app.window(app.try_global<shell::settings::SettingsWindow>()->window);
    // A draw can itself ask for another, so the window is drawn until it stays clean. The limit of
    // ten keeps a window that never settles from hanging the test; the assertion then reports it.
    for (int i = 0; i < 10 && settings.dirty(); ++i) settings.draw_now();
    ASSERT_FALSE(settings.dirty());
    // Notifies without touching the recent files, as a frame of the preview would. A dirty window
    // afterwards would mean it follows the whole editor instead of the list.
    app.update(editor, [](Editor&, gui::Context<Editor>& cx) { cx.notify(); });
    EXPECT_FALSE(settings.dirty());
}

TEST_F(EditorShellHostTest, TheSettingsPagesAreAnimationThenPlaybackInTheUiLanguage) {
    const std::vector<shell::SettingsSection> sections = shell_host.settings_sections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].id, "Animation");
    EXPECT_EQ(sections[0].icon, "icons/diamond.svg");
    EXPECT_EQ(sections[1].id, "Playback");
    EXPECT_EQ(sections[1].icon, "icons/monitor-play.svg");
    // `label` is called at the time of display, while `id` stays the same in each language and
    // serves as the page's key.
    EXPECT_EQ(sections[1].label(), "Playback");
    platform::set_current_ui_language(1);
    // Puts language 0 back when the test ends, however it leaves this scope.
    const platform::ScopeGuard english([] { platform::set_current_ui_language(0); });
    // The same sections, fetched before the switch, must give the new text, so a label fixed at
    // creation would fail here.
    EXPECT_EQ(sections[1].label(), "Wiedergabe");
}

// Each of the editor's pages, and the shell's General page, gets the editor's rows.
TEST_F(EditorShellHostTest, TheSettingsPagesGetTheEditorsRows) {
    for (const shell::SettingsSection& section : shell_host.settings_sections())
        EXPECT_FALSE(shell_host.settings_section_rows(shell::SettingsPage::app(section.id), app).empty()) << section.id;
    // General belongs to the shell and gets exactly one entry from the editor; About gets an empty
    // list.
    EXPECT_EQ(shell_host.settings_section_rows({shell::SettingsPage::Kind::General}, app).size(), 1u);
    EXPECT_TRUE(shell_host.settings_section_rows({shell::SettingsPage::Kind::About}, app).empty());
}

}  // namespace
}  // namespace editor::controller
