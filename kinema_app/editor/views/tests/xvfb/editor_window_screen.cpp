// The editor window on a real window of an X display: the demo project at 1440 x 900 with the
// frame at 2 seconds in the viewer and its top layer selected, drawn on the CPU: the body in
// the light and the dark appearance, and the whole window with its title bar, with the demo
// project and with no current document. What the screen shows is saved for people to look at and
// compared with the stored pictures within two 8-bit levels per channel;
// KINEMA_UPDATE_GOLDENS=1 writes them anew.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "counting_store.hpp"
#include "demo_frame.hpp"
#include "document/demo/demo_project.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/editor_shell_host.hpp"
#include "editor/controller/window_start_screen.hpp"
#include "editor_screen.hpp"
#include "event_driver.hpp"
#include "shell/host.hpp"
#include "shell/preference_store.hpp"
#include "test_app.hpp"
#include "ui/appearance.hpp"

namespace editor::views {
namespace {

using kinema_app::editor::gpu_view::ViewerFrame;

// The demo project in an editor at the frame at 2 seconds, its top layer selected, the
// viewer canvas drawing on the CPU.
struct DemoEditor {
    explicit DemoEditor(gui::App& app)
        : editor(testing::make_app_host_editor(app)), canvas(testing::attach_cpu_canvas(app, editor)) {
        const auto project = std::make_shared<const model::Project>(document::demo_project());
        EXPECT_TRUE(controller::update_editor(app, editor.downgrade(), [&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(project, std::nullopt, "Dancing lights.bkinema"),
                                   255);
        }));
        const model::Composition& comp = *document::comp_in_view(app.read(editor).documents);
        const render::RenderResult frame = testing::demo_frame(project, comp.id, 2 * comp.rate.num / comp.rate.den, 1);
        EXPECT_TRUE(frame.pixels) << frame.error.value_or("no frame");
        if (!frame.pixels || frame.outlines.empty()) return;
        app.read(editor).viewer_frame->publish(ViewerFrame{frame.pixels, frame.covered.x, frame.covered.y,
                                                           frame.covered.width, frame.covered.height, frame.width,
                                                           frame.height});
        controller::update_editor(app, editor.downgrade(), [&](Editor& e, EditorHost&) {
            current_session(e)->playhead = 2;
            current_session(e)->selection.layers = {frame.outlines.back().layer};
            e.layer_boxes = frame.outlines;
            e.layer_boxes_of = *current_view(e);
        });
    }

    controller::EditorEntity editor;
    canvas::surface::CanvasHandle canvas;
};

TEST(EditorWindowScreen, ShowsTheDemoProjectInLightAndDark) {
    ::shell::testing::test_app();
    gui::App app(gui::make_platform());
    testing::use_stand_in_icons(app);
    const DemoEditor demo(app);
    const controller::EditorEntity& editor = demo.editor;

    gui::Window* const w = testing::open_editor_window(app, editor);
    ASSERT_NE(w, nullptr);
    for (const bool dark : {false, true}) {
        ui::apply_theme_mode(dark, app);
        app.refresh_windows();
        testing::expect_golden_screen(testing::settled_screen(app, editor, *w),
                                      dark ? "editor_window_dark" : "editor_window_light");
    }
}

// The whole window under its title bar, which leads with the app's menus: with the demo
// project (the menus folded into one button beside the document's title), then with no
// current document (one button per menu) over the start screen.
TEST(EditorWindowScreen, ShowsTheTitleBarOverTheDocumentAndOverTheStartScreen) {
    ::shell::testing::test_app();
    gui::App app(gui::make_platform());
    testing::use_stand_in_icons(app);
    ::shell::install_host(app, std::make_shared<controller::EditorShellHost>());
    // A user welcomed before: the start screen itself, without its first-start sheet.
    ::shell::ShellPrefs welcomed;
    welcomed.welcomed = true;
    app.set_global(::shell::PreferencesGlobal{
        std::make_shared<::shell::testing::CountingStore>(welcomed, std::make_shared<int>(0))});
    testing::show_menu_names(app);
    const DemoEditor demo(app);
    gui::Window* const w = testing::open_editor_window<testing::WindowRoot>(app, demo.editor);
    ASSERT_NE(w, nullptr);
    app.update(demo.editor, [&](Editor& e, gui::Context<Editor>& cx) {
        controller::attach_start_screen(e, *w, cx, static_cast<controller::AppEditorHost&>(*e.host).parts());
    });
    ui::apply_theme_mode(false, app);
    app.refresh_windows();
    testing::expect_golden_screen(testing::settled_screen(app, demo.editor, *w), "editor_frame_document");

    controller::update_editor(app, demo.editor.downgrade(),
                              [](Editor& e, EditorHost& host) { document::show_start_screen(e.documents, host); });
    app.refresh_windows();
    testing::expect_golden_screen(testing::settled_screen(app, demo.editor, *w), "editor_frame_start_screen");
}

}  // namespace
}  // namespace editor::views
