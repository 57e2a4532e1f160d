// The editor window: its title, the title bar's document title, history buttons, export
// progress, mode switch, help and export, how the bar folds when narrow, the toasts over
// the window, and the start screen as its body while no document is current.

#include "editor/views/editor_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "component_fixture.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/controller/window_start_screen.hpp"
#include "editor/controller/window_tour.hpp"
#include "editor/views/title_bar.hpp"
#include "editor/views/title_bar_texts.hpp"
#include "event_driver.hpp"
#include "fake_content.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/host.hpp"
#include "shell/settings/state_queries.hpp"
#include "shell/toasts.hpp"
#include "test_app.hpp"
#include "ui/appearance.hpp"
#include "ui/components/tour.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;

struct PercentCase {
    const char* name;
    float progress;
    int percent;
};

struct ExportPercentTest : ::testing::TestWithParam<PercentCase> {};

// The halves show the rule: 0.125 gives exactly 12.5, which goes to the even 12, where rounding
// halves up would give 13. The other half depends on float arithmetic: 0.425f lies slightly above
// 0.425, yet its float product with 100 is exactly 42.5 and so goes to 42. The same product in
// double stays just above 42.5 and would round to 43.
TEST_P(ExportPercentTest, RoundsToTheNearestWholePercentAHalfToEven) {
    EXPECT_EQ(export_percent(GetParam().progress), GetParam().percent);
}

// Besides the two halves, the cases fix the edges: 0.999 is 99.9 percent and already reads 100, a
// progress past 1 is held at 100, and a NaN comes out as 0 instead of reaching an integer
// conversion, which would be undefined.
INSTANTIATE_TEST_SUITE_P(Cases, ExportPercentTest,
                         ::testing::Values(PercentCase{"FortyTwoAndAHalf", 0.425f, 42},
                                           PercentCase{"TwelveAndAHalf", 0.125f, 12},
                                           PercentCase{"AlmostDone", 0.999f, 100}, PercentCase{"Start", 0.0f, 0},
                                           PercentCase{"BeyondTheEnd", 1.5f, 100},
                                           PercentCase{"NotANumber", std::nanf(""), 0}),
                         editor::testing::case_name<PercentCase>);

// Runs the real window view over an editor with a fake host. A test alters the editor through
// change() or a click, redraws, then reads the result from the window's element records, its
// painted texts or the fake host's counters.
class EditorWindowTest : public ui::testing::ComponentTest {
protected:
    EditorWindowTest()
        : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()), focus(app.focus_handle()) {
        ::shell::testing::test_app();
        app.set_global(controller::EditorHandle{weak});  // where the editor's actions go
    }

    // Runs `step` on the editor and its host. It draws nothing, so a test calls redraw() before it
    // looks at the window again.
    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    // The cast is unchecked and holds only because the constructor builds the editor with a fake
    // host.
    editor::testing::FakeEditorHost& host() {
        return static_cast<editor::testing::FakeEditorHost&>(*app.read(editor).host);
    }
    // Opens a never saved document named "Logo.bkinema".
    void open_document() {
        change([](Editor& e, EditorHost& h) {
            document::DocumentSession opened = document::new_document_session(
                std::make_shared<const model::Project>(editor::testing::project_of({editor::testing::comp(1)})));
            // The name has to be set before the next line moves the session into the list.
            opened.name = "Logo.bkinema";
            document::add_document(e.documents, h, std::move(opened), 255);
        });
    }
    // An edit of the current document labelled `label`.
    void edit(std::string_view label) {
        // Needs a current document, since the session pointer is dereferenced directly.
        change([label](Editor& e, EditorHost&) {
            document::DocumentSession& s = *current_session(e);
            // The new step holds the same state as the one before it. Only the history moves on,
            // which is enough for the save state and for undo and redo to react.
            document::push_history_step(s, document::StepLabel::fixed(label), document::current_state(s), {}, {});
        });
    }

    // The editor knows `w` as its window and has the tour's overlay, whose slots fill `parts`.
    void attach_tour(gui::Window& w, controller::WindowParts& parts) {
        app.update(editor, [&](Editor& e, gui::Context<Editor>& cx) {
            e.views.window = w.handle();
            controller::attach_tour(e, cx, parts);
        });
    }
    // The render callback reads the editor anew for each frame, so a later redraw() shows whatever
    // a test has changed since. The default size leaves the bar wide enough to show its items
    // unfolded; tests of the folding pass a narrower one.
    gui::Window& show(gui::Size size = {1440, 900}) {
        gui::Window& shown =
            open([this](gui::Window& w, auto&) { return render_editor_window(app.read(editor), weak, focus, w, app); },
                 size);
        shown.focus(focus);  // as the main window does, so that the bar's actions reach the editor
        return shown;
    }
    // Draws frames until none is due: the bar measures its items and fits them a frame later.
    static void redraw(gui::Window& w) {
        w.refresh();
        settle(w);
    }
    // Redraws after the click, so that the next lookup sees its effect and not the frame that was
    // clicked on.
    void click(gui::Window& w, std::string_view path) {
        click_on(w, path);
        redraw(w);
    }
    // The texts painted inside the element at `path`, one after another.
    std::string painted_in(gui::Window& w, std::string_view path) {
        // Texts are picked by the element's area and joined without a separator, so an expected
        // string runs label and shortcut together, as in "Undo⌘Z".
        std::string all;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, bounds_of(w, path)))
            all += gui::testing::painted_text(t);
        return all;
    }
    // The texts of the tip shown while the pointer rests on `path`, one after another; empty
    // when none shows. The tip is drawn last, after the texts drawn without it.
    std::string tip_texts(gui::Window& w, std::string_view path) {
        // The pointer first rests near the bottom edge, away from the bar, so that the tip of an
        // earlier call is gone before the texts are counted.
        drive::mouse_move(w, {w.viewport_size().width / 2, w.viewport_size().height - 2});
        redraw(w);
        // This count is where the tip's texts will begin. With 20 texts painted before and 22 once
        // the tip is up, entries 20 and 21 are the tip's. It holds only while hovering adds no
        // other text to the window.
        const std::size_t before = painted_texts(w).size();
        drive::mouse_move(w, bounds_of(w, path).center());
        // The tip does not come up at once, so the app runs until the window reports one, for two
        // seconds at most.
        if (!app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(2))) return {};
        // The tooltip is known to the window by now but still has to be painted; without this
        // frame the list below would lack it.
        frame(w);
        const std::vector<std::string> texts = painted_texts(w);
        std::string tip;
        for (std::size_t i = before; i < texts.size(); ++i) tip += texts[i];
        return tip;
    }
    // The texts of the whole viewport in the order they were painted, which tip_texts() relies on
    // to tell the tip from the rest.
    std::vector<std::string> painted_texts(gui::Window& w) {
        std::vector<std::string> texts;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, w.viewport_size()}))
            texts.push_back(gui::testing::painted_text(t));
        return texts;
    }
    // A missing element yields "no " and its path, so a failed comparison names what was not found
    // instead of dereferencing null.
    std::string label_of(gui::Window& w, std::string_view path) {
        const gui::ElementRecord* r = w.find(path);
        return r ? r->label : "no " + std::string(path);
    }
    // False both for an element that is absent and for one that is recorded but hidden. Tests that
    // need an element to be gone altogether compare find() with null instead.
    bool shown(gui::Window& w, std::string_view path) {
        const gui::ElementRecord* r = w.find(path);
        return r && r->visible;
    }
    // The index of the current history step: 0 right after opening, 1 after one edit.
    std::size_t current_step() { return document::current_session(app.read(editor).documents)->history.current; }

    // Members are initialised in this order, and `weak` is made from `editor`, so `editor` has to
    // stay first.
    controller::EditorEntity editor;
    controller::WeakEditor weak;
    gui::FocusHandle focus;
};

TEST_F(EditorWindowTest, TheBarLeadsWithTheAppMenusFoldedIntoOneWhenTheyDoNotFit) {
    struct Case {
        bool document;
        float width;
        bool compact;
    };
    // Each limit is tried at its exact width, where the menus still fit, and one unit below it,
    // where they fold. The cases with a document come last because the document, once opened,
    // stays open for the following rounds.
    const Case cases[] = {
        {false, kFullMenusWidth, false},
        {false, kFullMenusWidth - 1, true},
        {true, kFullMenusWidthWithDocument, false},
        {true, kFullMenusWidthWithDocument - 1, true},
    };
    // Two menus give the unfolded bar the elements "app-menu:0" and "app-menu:1"; the folded one
    // has a single "app-menu".
    app.set_menus({{"File", false, {}}, {"Edit", false, {}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << (c.document ? " with a document" : ""));
        if (c.document && !document::current_session(app.read(editor).documents)) open_document();
        gui::Window& w = show({c.width, 700});
        EXPECT_EQ(shown(w, "app-menu"), c.compact);
        EXPECT_EQ(shown(w, "app-menu:1"), !c.compact);
        // The rightmost menu element in either form, which the home button must clear.
        const char* last = c.compact ? "app-menu" : "app-menu:1";
        EXPECT_FLOAT_EQ(bounds_of(w, c.compact ? "app-menu" : "app-menu:0").left(), 12)
            << "no room is kept for window buttons";
        if (c.document) {
            EXPECT_GT(bounds_of(w, "home").left(), bounds_of(w, last).right());
            EXPECT_EQ(painted_in(w, "doc-title"), "Logo.bkinema") << "the title keeps its room";
        }
    }
}

TEST_F(EditorWindowTest, TheSaveStateFollowsTheDocument) {
    open_document();
    gui::Window& w = show();
    // Redraws before reading, so each check below sees the change made just before it. The changes
    // add up: every state starts from the one left by the previous step.
    const auto state = [&] {
        redraw(w);
        return painted_in(w, "save-state");
    };
    EXPECT_EQ(state(), "Not saved yet");
    edit("Move");
    EXPECT_EQ(state(), "Edited");
    change([](Editor& e, EditorHost&) { current_session(e)->kept_safe = true; });
    EXPECT_EQ(state(), "Edited, kept safe");
    change([](Editor& e, EditorHost&) {
        document::DocumentSession& s = *current_session(e);
        // "Saved" needs the saved step to equal the current one. `kept_safe` is still set from the
        // step before, so this also shows that being saved wins over being kept safe.
        s.path = "/films/Logo.bkinema";
        s.saved_step = s.history.current;
    });
    EXPECT_EQ(state(), "Saved");
    // Imports still under way take precedence even though the document is saved at its current
    // step.
    change([](Editor& e, EditorHost&) { current_session(e)->pending_imports = 2; });
    EXPECT_EQ(state(), "Adding files");
    EXPECT_EQ(painted_in(w, "doc-title"), "Logo.bkinema");
}

TEST_F(EditorWindowTest, TheWindowIsTitledByTheCurrentDocument) {
    gui::Window& w = show();
    EXPECT_EQ(w.title(), "Kinema Works");
    open_document();
    redraw(w);
    EXPECT_EQ(w.title(), "Logo.bkinema");
}

TEST_F(EditorWindowTest, UndoAndRedoNameTheirStepsAndAreDisabledAtTheEnds) {
    open_document();
    gui::Window& w = show();
    // With no step to undo or redo, the tips carry the bare command and its shortcut.
    EXPECT_EQ(tip_texts(w, "undo"), "Undo⌘Z");
    EXPECT_EQ(tip_texts(w, "redo"), "Redo⇧⌘Z");
    // The history holds only its first step here, so clicks on the disabled buttons must leave the
    // index at 0.
    click(w, "undo");
    click(w, "redo");
    EXPECT_EQ(current_step(), 0u) << "both are disabled right after opening";

    // The history now has steps 0 and 1 and stands at 1. Undo goes to 0, after which redo carries
    // the name "Move" and undo has none left to name; redo then returns to 1.
    edit("Move");
    redraw(w);
    EXPECT_EQ(tip_texts(w, "undo"), "Undo Move⌘Z");
    click(w, "undo");
    EXPECT_EQ(current_step(), 0u);
    EXPECT_EQ(tip_texts(w, "redo"), "Redo Move⇧⌘Z");
    EXPECT_EQ(tip_texts(w, "undo"), "Undo⌘Z");
    click(w, "redo");
    EXPECT_EQ(current_step(), 1u);
}

TEST_F(EditorWindowTest, HomeGoesBackToTheStartWithTheDocumentsOpen) {
    open_document();
    gui::Window& w = show();
    EXPECT_EQ(tip_texts(w, "home"), "Home⇧⌘HBack to the start screen. Your open files stay open.");
    click(w, "home");
    // Going home only clears which document is current; its session stays in the list.
    EXPECT_FALSE(app.read(editor).documents.current);
    EXPECT_EQ(app.read(editor).documents.sessions.size(), 1u);
    // The document's own buttons are not drawn at all, hence the check for null, while the mode
    // switch and help belong to the window and remain.
    for (const char* id : {"home", "save-state", "undo", "redo", "export"}) EXPECT_EQ(w.find(id), nullptr) << id;
    for (const char* id : {"mode-switch", "help"}) EXPECT_TRUE(shown(w, id)) << id;
}

TEST_F(EditorWindowTest, ExportOpensTheRenderSheetAndNamesTheRenderQueue) {
    open_document();
    gui::Window& w = show();
    // The tip's three parts, title with shortcut, description and other name, are painted as
    // separate texts and arrive here joined.
    EXPECT_EQ(tip_texts(w, "export"),
              "Export⇧⌘ESave the composition as a video, an animated GIF, PNG pictures or a Lottie file."
              "Also called: Render Queue");
    click(w, "export");
    // The fake host counts requests for the sheet, so exactly one must have come from the click.
    EXPECT_EQ(host().render_sheets, 1u);
}

TEST_F(EditorWindowTest, AboutOpensTheAboutDialogOverTheWindow) {
    gui_kit::init(app);
    // Opened by hand instead of through show(), because this window needs the kit's root around
    // the editor view.
    gui::Window& w = open(
        [this](gui::Window& window, auto&) { return render_editor_window(app.read(editor), weak, focus, window, app); },
        {1440, 900}, gui_kit::kit_root);
    // The action below is dispatched from the focused element, so the editor needs the focus
    // first.
    w.focus(focus);
    settle(w);
    EXPECT_EQ(w.find("about"), nullptr);
    w.dispatch_action(shell::About{});
    redraw(w);
    EXPECT_NE(w.find("about"), nullptr);
}

TEST_F(EditorWindowTest, TheModeSwitchStoresTheChosenMode) {
    open_document();
    gui::Window& w = show();
    const std::vector<std::string> simple_ids = {"home", "undo", "redo", "mode-switch", "help", "export"};
    EXPECT_EQ(tip_texts(w, "mode-switch/0"),
              "Simple / AdvancedSimple shows the tools most people need. Advanced shows every tool and panel.");
    click(w, "mode-switch/1");
    // The click is judged by what reaches the host: the advanced mode, stored exactly once.
    EXPECT_TRUE(host().advanced);
    EXPECT_EQ(host().advanced_preference_sets, 1u);

    // The mode the interface draws from is set here by the test itself; only after that must the
    // switch show its second half as selected.
    ui::set_advanced_mode(true, app);
    redraw(w);
    EXPECT_TRUE(w.find("mode-switch/1")->selected);
    for (const std::string& id : simple_ids) EXPECT_TRUE(shown(w, id)) << "advanced mode shows " << id << " too";
    click(w, "mode-switch/0");
    EXPECT_FALSE(host().advanced);
}

TEST_F(EditorWindowTest, HelpFlipsTheLearnPanelAndShowsPressed) {
    gui::Window& w = show();
    EXPECT_EQ(tip_texts(w, "help"), "Help⌘/Learn the basics, keyboard shortcuts and the user guide.");
    EXPECT_FALSE(w.find("help")->selected);
    click(w, "help");
    EXPECT_TRUE(app.read(editor).show_learn_panel);
    // The button's selected state must follow the panel's flag in both directions, so it is
    // checked after each click.
    EXPECT_TRUE(w.find("help")->selected);
    click(w, "help");
    EXPECT_FALSE(app.read(editor).show_learn_panel);
    EXPECT_FALSE(w.find("help")->selected);
}

TEST_F(EditorWindowTest, AShellToastShowsOverTheWindow) {
    install_window_toasts(app);
    open_document();
    gui::Window& w = show();
    // Shown through the shell and not through the editor; install_window_toasts() above is what
    // connects the two.
    shell::show_toast(app, "Saved as Logo.bkinema.", false);
    redraw(w);
    EXPECT_NE(w.find("toast-close"), nullptr);
    const std::vector<std::string> texts = painted_texts(w);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Saved as Logo.bkinema."), texts.end());
}

TEST_F(EditorWindowTest, TheToastStaysOnTopOfARunningTourAndClosesFromThere) {
    install_window_toasts(app);
    open_document();
    gui::Window& w = show();
    controller::WindowParts parts;
    attach_tour(w, parts);
    // The tour is started directly on its entity with a single stop, which is enough to put its
    // overlay over the window.
    app.update(*app.read(editor).views.tour,
               [&](ui::components::tour::Tour& t, gui::Context<ui::components::tour::Tour>& cx) {
                   t.start({{"viewer", "The viewer", "Your composition plays here."}}, w, cx);
               });
    shell::show_toast(app, "Saved as Logo.bkinema.", true);
    redraw(w);
    ASSERT_NE(w.find("tour"), nullptr);
    // The click lands on the centre of the close button. Were the tour's overlay above the toast,
    // it would receive the click and the toast would stay.
    click(w, "toast-close");
    EXPECT_EQ(w.find("toast-close"), nullptr) << "the tour's scrim took the click";
    EXPECT_NE(w.find("tour"), nullptr);
}

TEST_F(EditorWindowTest, TheTourShowsOverTheWindowAndTheHostEndsIt) {
    open_document();
    gui::Window& w = show();
    controller::WindowParts parts;
    attach_tour(w, parts);
    ASSERT_TRUE(app.read(editor).views.tour);
    const gui::Entity<ui::components::tour::Tour> tour = *app.read(editor).views.tour;
    // Attaching only creates the tour and fills the slots; it does not run until it is started.
    EXPECT_FALSE(parts.tour_running());
    app.update(tour, [&](ui::components::tour::Tour& t, gui::Context<ui::components::tour::Tour>& cx) {
        t.start({{"viewer", "The viewer", "Your composition plays here."}}, w, cx);
    });
    redraw(w);
    EXPECT_TRUE(parts.tour_running());
    EXPECT_NE(painted_in(w, "tour").find("The viewer"), std::string::npos);
    parts.end_tour();
    // Element records come from the last drawn frame, so the overlay can only be found missing
    // after another one.
    redraw(w);
    EXPECT_FALSE(parts.tour_running());
    EXPECT_EQ(w.find("tour"), nullptr);
}

// The task's checklist shows over the viewer while the task runs; its close button ends it.
TEST_F(EditorWindowTest, ATaskTourShowsItsChecklistUntilItIsClosed) {
    open_document();
    gui::Window& w = show();
    controller::WindowParts parts;
    attach_tour(w, parts);
    // The tour "logo" has two tasks, "text" and "play". Only the first is completed below, so the
    // tour is still running when its close button is clicked.
    parts.start_checklist_tour({"logo", "Make a logo", {{"text", "Type a name"}, {"play", "Play it"}}});
    EXPECT_EQ(::shell::tour::current_tour(app), "logo");
    EXPECT_TRUE(parts.tour_running());
    parts.advance_running_tour("logo", "text");
    // Progress is kept in the app-wide tour state, not in the editor, so that is where the
    // finished task is looked up.
    EXPECT_EQ(app.try_global<::shell::tour::TourState>()->tour->done.count("text"), 1u);
    redraw(w);
    ASSERT_NE(w.find("guide"), nullptr);
    EXPECT_NE(painted_in(w, "guide").find("Make a logo"), std::string::npos);
    click(w, "guide/close");
    redraw(w);
    // Closing has to clear the shell's current tour as well as the drawn checklist; the three
    // checks cover the state, the slot and the element.
    EXPECT_EQ(::shell::tour::current_tour(app), std::nullopt);
    EXPECT_FALSE(parts.tour_running());
    EXPECT_EQ(w.find("guide"), nullptr);
}

TEST_F(EditorWindowTest, TheStartScreenIsTheBodyWithoutADocumentAndHasTheKeysOnReturn) {
    ::shell::home::testing::FakeContent content;
    ::shell::install_host(app, std::make_shared<::shell::home::testing::ContentHost>(&content));
    gui::Window& w = show();
    controller::WindowParts parts;
    attach_tour(w, parts);
    app.update(editor, [&](Editor& e, gui::Context<Editor>& cx) { controller::attach_start_screen(e, w, cx, parts); });
    redraw(w);
    ASSERT_TRUE(app.read(editor).views.start_screen);
    // Kept from the first showing, so the last check proves that the same start screen gets the
    // keys back.
    const gui::FocusHandle start_focus = app.read(*app.read(editor).views.start_screen).focus;
    EXPECT_NE(w.find("editor-body/start-screen"), nullptr);
    EXPECT_TRUE(w.is_focused(start_focus.id()));

    open_document();
    app.notify(editor.id());  // as the window's host does after every command
    EXPECT_TRUE(app.read(editor).refocus);  // the canvas takes the keys at the next render
    redraw(w);
    EXPECT_EQ(w.find("start-screen"), nullptr);
    // Moves the focus away from the start screen; otherwise the check at the end could pass
    // without anything having given it back.
    w.focus(focus);
    app.update(*app.read(editor).views.tour,
               [&](ui::components::tour::Tour& t, gui::Context<ui::components::tour::Tour>& cx) {
                   t.start({{"viewer", "The viewer", "Your composition plays here."}}, w, cx);
               });
    ASSERT_TRUE(parts.tour_running());

    // Changes the documents only. The slot called next does the window's part, after which the
    // running tour has ended and the start screen has the focus.
    change([](Editor& e, EditorHost& h) { document::show_start_screen(e.documents, h); });
    parts.show_start_screen();  // what the window's host does on the way back
    redraw(w);
    EXPECT_FALSE(parts.tour_running());
    EXPECT_NE(w.find("editor-body/start-screen"), nullptr);
    EXPECT_TRUE(w.is_focused(start_focus.id()));
}

// An editor whose export queue runs one job at 999 of 1000 frames.
class RunningExportTest : public EditorWindowTest {
protected:
    RunningExportTest() {
        open_document();
        // The queue gets two functions in place of real work: one that would finish an export at
        // once, and one that is asked to start a job's body.
        change([this](Editor& e, EditorHost& h) {
            e.export_queue = std::make_unique<document::ExportJobs>(
                h,
                [](const auto&, const auto&, const document::ExportRequest&, document::JobProgress&) {
                    return document::JobOutcome::finished("");
                },
                [this](std::string, std::function<void()> body) -> tl::expected<void, std::string> {
                    // Stores the body instead of running it and reports success. The job therefore
                    // counts as started but never finishes, and its progress stays where the test
                    // puts it.
                    bodies.push_back(std::move(body));
                    return {};
                });
            e.export_queue->queue_export_job(
                document::CurrentDocument{std::make_shared<const model::Project>(), std::nullopt},
                document::ExportRequest{"logo.mp4", {}}, {}, {});
        });
        document::ExportJobs& queue = *app.read(editor).export_queue;
        // The queue just received its only job, so index 0 is that job and its id leads to the
        // progress the view reads.
        const std::shared_ptr<document::JobProgress> progress = queue.registry().find(*queue.jobs()[0].progress_id);
        progress->total = 1000;
        // 999 of 1000 is 0.999, which the bar rounds to "Exporting 100%" although the job is still
        // running.
        progress->done = 999;
        progress->wake();
        // Waking the progress leaves work posted on the fake host, which runs only when the test
        // calls it. The list is moved out first, so a callback that posts again cannot change the
        // vector being walked.
        std::vector<std::function<void()>> posted = std::move(host().documents.posted);
        for (const auto& post : posted) post();
    }

    // Job bodies handed over by the queue, held here and never called.
    std::vector<std::function<void()>> bodies;
};

TEST_F(RunningExportTest, TheProgressOpensTheRenderQueue) {
    gui::Window& w = show();
    EXPECT_EQ(painted_in(w, "render-progress"), "Exporting 100%");
    click(w, "render-progress");
    EXPECT_EQ(host().render_sheets, 1u);
}

TEST_F(RunningExportTest, ANarrowBarOffersTheProgressModeAndHelpInItsMoreMenuButKeepsExport) {
    gui::Window& w = show({480, 400});
    // One more round of frames, since folding follows from measurements made in an earlier frame.
    redraw(w);
    for (const char* id : {"render-progress", "mode-switch", "help"}) EXPECT_FALSE(shown(w, id)) << id;
    EXPECT_TRUE(shown(w, "export"));
    // The folded items come back as menu entries whose ids end in "-menu". The mode switch shrinks
    // from two halves to one entry, labelled "Advanced" while simple mode is on.
    click(w, "title-bar-trailing-more-button");
    EXPECT_EQ(label_of(w, "render-progress-menu"), "Exporting 100%");
    EXPECT_EQ(label_of(w, "mode-switch-menu"), "Advanced");
    EXPECT_EQ(label_of(w, "help-menu"), "Help");
    click(w, "help-menu");
    // The menu entry must do the same as the button it replaces.
    EXPECT_TRUE(app.read(editor).show_learn_panel);
}

}  // namespace
}  // namespace editor::views
