// The start screen's keys inside the editor window, with the editor's bindings in the
// keymap: the screen's own bindings win over the editor's around it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/controller/window_start_screen.hpp"
#include "editor/controller/window_tour.hpp"
#include "editor/views/editor_window.hpp"
#include "event_driver.hpp"
#include "fake_content.hpp"
#include "fake_host_editor.hpp"
#include "gui_fixture.hpp"
#include "scripted_panels.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/host.hpp"
#include "startup/key_bindings.hpp"
#include "test_app.hpp"

namespace startup {
namespace {

using shell::home::view::StartPage;
using shell::home::view::StartScreen;

// A base class of its own because bases are built before members: the script must exist when
// GuiTest's constructor is given the platform that uses it. For the same reason it comes before
// GuiTest in the list of bases.
struct Panels {
    std::shared_ptr<gui::testing::PanelScript> panels = std::make_shared<gui::testing::PanelScript>();
};

class StartScreenKeys : public Panels, public gui::testing::GuiTest {
protected:
    // The members depend on each other in the order they are declared: the editor needs the app
    // from GuiTest, and the weak handle needs the editor. The constructor then binds the program's
    // full set of keys, so that the editor's and the start screen's bindings really compete.
    StartScreenKeys()
        : GuiTest(gui::testing::scripted_platform(panels)),
          editor(editor::controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()),
          focus(app.focus_handle()) {
        shell::testing::test_app();
        app.set_global(editor::controller::EditorHandle{weak});
        app.bind_keys(bind_keys());
        // The host gets a plain pointer to content, so the fixture must keep that object for as
        // long as the host may use it.
        shell::install_host(app, std::make_shared<shell::home::testing::ContentHost>(&content));
    }

    // The editor window without a document, its start screen holding the keyboard.
    gui::Window& show() {
        gui::Window& w =
            open([this](gui::Window& win,
                        auto&) { return editor::views::render_editor_window(app.read(editor), weak, focus, win, app); },
                 {1440, 900});
        // The editor's focus handle is focused before the start screen is attached, and settle()
        // then draws the window so that the new state is in place before a key is sent.
        w.focus(focus);
        app.update(editor, [&](editor::Editor& e, gui::Context<editor::Editor>& cx) {
            // Stored before the two attach calls; attach_tour is not given the window itself.
            e.views.window = w.handle();
            editor::controller::attach_tour(e, cx, parts);
            editor::controller::attach_start_screen(e, w, cx, parts);
        });
        settle(w);
        return w;
    }
    // Drawing may make the window dirty again, so it is drawn until it is clean, at most five
    // times so that a window which keeps asking for a redraw cannot hang the test.
    static void settle(gui::Window& w) {
        w.refresh();
        for (int i = 0; i < 5 && w.dirty(); ++i) w.draw_now();
    }
    // Valid only after show(), which attaches the start screen; before that there is nothing to
    // dereference.
    gui::Entity<StartScreen> screen() { return *app.read(editor).views.start_screen; }
    const StartScreen& state() { return app.read(screen()); }
    // An unchecked cast that relies on make_fake_host_editor having given the editor this fake
    // host.
    editor::testing::FakeEditorHost& host() {
        return static_cast<editor::testing::FakeEditorHost&>(*app.read(editor).host);
    }

    shell::home::testing::FakeContent content;
    editor::controller::EditorEntity editor;
    editor::controller::WeakEditor weak;
    gui::FocusHandle focus;
    editor::controller::WindowParts parts;
};

TEST_F(StartScreenKeys, CommandKAndFFocusTheSearchAndOpenNoSheet) {
    gui::Window& w = show();
    for (const char* key : {"k", "f"}) {
        SCOPED_TRACE(key);
        // Starts each round on another page. The first key leaves the screen on Home, so without
        // this the second round's page check would pass even if the key did nothing.
        app.update(screen(), [](StartScreen& s, gui::Context<StartScreen>& cx) {
            s.page = StartPage::Samples;
            cx.notify();
        });
        // Moves the focus off the search field, where the previous round left it, so that the
        // focus check below depends on this round's key.
        w.focus(state().focus);
        settle(w);
        gui::testing::key(w, key, {.control = true});
        settle(w);
        EXPECT_TRUE(w.is_focused(app.read(state().search_input).focus_handle().id()));
        EXPECT_EQ(state().page, StartPage::Home);
        // The editor's bindings are in the keymap as well, so an empty list shows that the key did
        // not reach the editor and open a composition sheet.
        EXPECT_TRUE(host().comp_sheets.empty());
    }
}

TEST_F(StartScreenKeys, CommandOAsksForFilesToOpenOnTheStartScreensWay) {
    gui::Window& w = show();
    // With the focus in the text field the key has to get past the field's own handling to the
    // start screen.
    w.focus(app.read(state().search_input).focus_handle());  // from the search field too
    settle(w);
    gui::testing::key(w, "o", {.control = true});
    // Exactly one file panel was asked for, and by the start screen, since the editor's own Open
    // would show up in the host's open_prompts.
    ASSERT_EQ(panels->open.size(), 1u);
    EXPECT_TRUE(panels->open.front().options.multiple);
    EXPECT_TRUE(host().open_prompts.empty()) << "not the editor's own Open";
    // Answers the waiting panel with no files chosen, so that the request does not stay open when
    // the test ends.
    EXPECT_TRUE(panels->answer_open(std::nullopt));
}

}  // namespace
}  // namespace startup
