// The editor window's body on a real window of an X display: the demo project at 1440 x 900
// with the frame at 2 seconds in the viewer and its top layer selected, in the light and the
// dark appearance, drawn on the CPU. What the screen shows is saved for people to look at and
// compared with the stored pictures within two 8-bit levels per channel;
// KINEMA_UPDATE_GOLDENS=1 writes them anew.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "canvas/canvas_start.hpp"
#include "demo_frame.hpp"
#include "document/demo/demo_project.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/canvas_observation.hpp"
#include "editor/views/editor_main.hpp"
#include "event_driver.hpp"
#include "gpu_view/frame_view.hpp"
#include "gui/element/div.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "screen_compare.hpp"
#include "test_app.hpp"
#include "test_icons.hpp"
#include "ui/appearance.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

using namespace std::chrono_literals;
namespace surface = canvas::surface;
using kinema_app::editor::gpu_view::FrameView;
using kinema_app::editor::gpu_view::ViewerFrame;

struct Root {
    controller::EditorEntity editor;
    gui::AnyElement render(gui::Window& window, gui::Context<Root>& cx) {
        gui::App& app = cx.app();
        return gui::div()
            .size_full()
            .key_context("KinemaEditor")
            .child(render_editor_main(app.read(editor), editor.downgrade(), window, app));
    }
};

TEST(EditorWindowScreen, ShowsTheDemoProjectInLightAndDark) {
    ::shell::testing::test_app();
    gui::App app(gui::make_platform());
    // Where the test set has no icon, a square stands in, so that each icon's place shows.
    app.set_asset_source([](std::string_view path) -> std::optional<std::string> {
        if (std::optional<std::string> icon = ui::testing::test_icon(path)) return icon;
        return ui::testing::line_icon(R"(<rect x="5" y="5" width="14" height="14" rx="3"/>)");
    });
    const controller::EditorEntity editor = app.new_entity<Editor>([&app](gui::Context<Editor>& cx) {
        Editor e;
        e.host = std::make_unique<controller::AppEditorHost>(app, cx.weak_entity());
        e.views.canvas_focus = app.focus_handle();
        return e;
    });
    const surface::CanvasHandle canvas =
        surface::start_canvas(app, tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::Off, {}}),
                              std::make_shared<FrameView>(app.read(editor).viewer_frame));
    app.update(editor, [&](Editor& e, gui::Context<Editor>& cx) { controller::attach_canvas(e, cx, canvas); });

    const auto project = std::make_shared<const model::Project>(document::demo_project());
    ASSERT_TRUE(controller::update_editor(app, editor.downgrade(), [&](Editor& e, EditorHost& host) {
        document::add_document(e.documents, host, document::new_document_session(project), 255);
    }));
    const model::Composition& comp = *document::comp_in_view(app.read(editor).documents);
    const render::RenderResult frame = testing::demo_frame(project, comp.id, 2 * comp.rate.num / comp.rate.den, 1);
    ASSERT_TRUE(frame.pixels) << frame.error.value_or("no frame");
    ASSERT_FALSE(frame.outlines.empty());
    app.read(editor).viewer_frame->publish(ViewerFrame{frame.pixels, frame.covered.x, frame.covered.y,
                                                       frame.covered.width, frame.covered.height, frame.width,
                                                       frame.height});
    controller::update_editor(app, editor.downgrade(), [&](Editor& e, EditorHost&) {
        current_session(e)->playhead = 2;
        current_session(e)->selection.layers = {frame.outlines.back().layer};
        e.layer_boxes = frame.outlines;
        e.layer_boxes_of = *current_view(e);
    });

    gui::WindowOptions options;
    options.size = {1440, 900};
    options.title = "editor window";
    const gui::Entity<Root> root = app.new_entity<Root>([&](gui::Context<Root>&) { return Root{editor}; });
    const auto handle = app.open_window(options, [root](gui::Window&, gui::App&) { return gui::AnyView(root); });
    ASSERT_TRUE(handle);
    gui::Window& w = *app.window(*handle);
    ASSERT_EQ(w.scale_factor(), 1.0f) << "the pictures take one device pixel per logical pixel";
    app.update(editor, [&](Editor& e, gui::Context<Editor>&) { e.views.window = *handle; });
    const char* dir = std::getenv("KINEMA_SCREENSHOT_DIR");
    const std::string folder = dir ? dir : ".";

    for (const bool dark : {false, true}) {
        const std::string name = dark ? "editor_window_dark" : "editor_window_light";
        ui::apply_theme_mode(dark, app);
        app.refresh_windows();
        std::optional<gui::BgraImage> screen;
        // Drawn once the fit has run and nothing more is due, and the screen shows that frame.
        ASSERT_TRUE(app.run_until(
            [&] {
                if (w.dirty() || app.read(editor).fit_pending) return false;
                screen = w.grab_screen();
                return screen && gui::testing::differing_pixels(*screen, w.render_image()) == 0;
            },
            60s))
            << name << " never reached the screen";
        EXPECT_TRUE(gui::testing::save_png(*screen, folder + "/" + name + ".png"));
        raster_core::testing::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + name + ".png",
                                                    gui::testing::rgba_of(*screen), 2);
    }
}

}  // namespace
}  // namespace editor::views
