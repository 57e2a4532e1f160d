#pragma once
// The editor window's body on a real window of an X display, drawn on the CPU: the root that
// shows it the way the main window does, the program's icons, the viewer canvas, and the wait
// until the screen shows the window's last frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "canvas/canvas_start.hpp"
#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/actions.hpp"
#include "editor/commands/editor_tick.hpp"
#include "editor/controller/action_routes.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/canvas_observation.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/views/editor_main.hpp"
#include "editor/views/editor_window.hpp"
#include "event_driver.hpp"
#include "gpu_view/frame_view.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "icons/app_assets.hpp"
#include "screen_compare.hpp"
#include "window_golden.hpp"

namespace editor::views::testing {

// The editor's body under the main window's key context and action listeners. A press on the
// viewer or the timeline hands the keyboard to the canvas, as in the main window.
struct ScreenRoot {
    controller::EditorEntity editor;
    gui::FocusHandle focus;

    gui::AnyElement render(gui::Window& window, gui::Context<ScreenRoot>& cx) {
        gui::App& app = cx.app();
        if (app.read(editor).refocus) {
            const std::optional<gui::FocusHandle> canvas = app.update(editor, [](Editor& e, gui::Context<Editor>&) {
                e.refocus = false;
                return e.views.canvas_focus;
            });
            if (canvas) canvas->focus(window);
        }
        return controller::register_actions(
            gui::div()
                .size_full()
                .track_focus(focus)
                .key_context(std::string(kinema::kEditorKeyContext))
                .child(render_editor_main(app.read(editor), editor.downgrade(), window, app)));
    }
};

// The whole editor window as the main window draws it: the title bar, the body and what lies
// over them.
struct WindowRoot {
    controller::EditorEntity editor;
    gui::FocusHandle focus;

    gui::AnyElement render(gui::Window& window, gui::Context<WindowRoot>& cx) {
        return render_editor_window(cx.app().read(editor), editor.downgrade(), focus, window, cx.app());
    }
};

// The program's own icons, as its windows show them (once stand-ins: the name stays).
inline void use_stand_in_icons(gui::App& app) { app.set_asset_source(std::make_shared<const icons::AppAssets>()); }

// The app's menus by name, as the title bar's menu strip shows them.
inline void show_menu_names(gui::App& app) {
    app.set_menus({{"Kinema Works", false, {}},
                   {"File", false, {}},
                   {"Edit", false, {}},
                   {"Composition", false, {}},
                   {"Layer", false, {}},
                   {"Animation", false, {}},
                   {"View", false, {}},
                   {"Window", false, {}}});
}

// The viewer canvas of the editor, drawing on the CPU.
inline canvas::surface::CanvasHandle attach_cpu_canvas(gui::App& app, const controller::EditorEntity& editor) {
    const canvas::surface::CanvasHandle canvas = canvas::surface::start_canvas(
        app, tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::Off, {}}),
        std::make_shared<kinema_app::editor::gpu_view::FrameView>(app.read(editor).viewer_frame));
    app.update(editor, [&](Editor& e, gui::Context<Editor>& cx) { controller::attach_canvas(e, cx, canvas); });
    return canvas;
}

// An editor whose host is the application's, as the main window's is.
inline controller::EditorEntity make_app_host_editor(gui::App& app) {
    return app.new_entity<Editor>([&app](gui::Context<Editor>& cx) {
        Editor e;
        e.host = std::make_unique<controller::AppEditorHost>(app, cx.weak_entity());
        e.views.canvas_focus = app.focus_handle();
        return e;
    });
}

// The editor's window, 1440 x 900 at one device pixel per logical pixel, focused, known to
// the editor as its window and to the app as its editor's, drawn by `Root` (under a kit root
// that holds the window's sheets when `under_kit_root`); null when it does not open.
template <class Root = ScreenRoot>
gui::Window* open_editor_window(gui::App& app, const controller::EditorEntity& editor, bool under_kit_root = false) {
    gui::WindowOptions options;
    options.size = {1440, 900};
    options.title = "editor window";
    const gui::Entity<Root> root = app.new_entity<Root>([&](gui::Context<Root>& cx) {
        return Root{editor, cx.app().focus_handle()};
    });
    const auto handle = app.open_window(options, [root, under_kit_root](gui::Window& w, gui::App& a) {
        return under_kit_root ? gui_kit::kit_root(gui::AnyView(root), w, a) : gui::AnyView(root);
    });
    if (!handle) return nullptr;
    gui::Window* w = app.window(*handle);
    EXPECT_EQ(w->scale_factor(), 1.0f) << "the pictures take one device pixel per logical pixel";
    app.set_global(controller::EditorHandle{editor.downgrade()});
    app.update(editor, [&](Editor& e, gui::Context<Editor>&) { e.views.window = *handle; });
    w->focus(app.read(root).focus);
    return w;
}

// Whether the viewer holds the frame at the current document's playhead as it is now.
inline bool playhead_frame_cached(const Editor& e) {
    const document::DocumentSession* s = document::current_session(e.documents);
    if (s == nullptr) return false;
    const std::uint64_t frame = document::frame_at_time(e.documents, s->playhead);
    return std::any_of(e.preview_cache.map.begin(), e.preview_cache.map.end(), [&](const auto& entry) {
        const document::PreviewFrameKey& key = entry.first;
        return key.session == s->session_number && key.content_revision == s->content_revision && key.frame == frame;
    });
}

// Whether every frame the viewer prepares ahead of the playhead is stored, so that the
// ruler's bar of prepared frames is whole.
inline bool frames_ahead_prepared(gui::App& app, const controller::EditorEntity& editor) {
    bool done = false;
    controller::update_editor(app, editor.downgrade(),
                              [&](Editor& e, EditorHost& host) { done = commands::render_plan(e, host).empty(); });
    return done;
}

// What the screen shows once the window has drawn all that is due, the viewer has fitted the
// composition it shows, `drawn` holds and the screen shows the window's frame; none after a
// minute.
inline std::optional<gui::BgraImage> settled_screen(
    gui::App& app, const controller::EditorEntity& editor, gui::Window& w,
    const std::function<bool()>& drawn = [] { return true; }) {
    using namespace std::chrono_literals;
    std::optional<gui::BgraImage> screen;
    const bool shown = app.run_until(
        [&] {
            const Editor& e = app.read(editor);
            if (w.dirty() || (e.fit_pending && document::comp_in_view(e.documents)) || !drawn()) return false;
            screen = w.grab_screen();
            return screen && gui::testing::differing_pixels(*screen, w.render_image()) == 0;
        },
        60s);
    return shown ? screen : std::nullopt;
}

// Where the pictures of the screen go: the folder the runner names, else the current one.
inline std::string screenshot_folder() {
    const char* dir = std::getenv("KINEMA_SCREENSHOT_DIR");
    return dir ? dir : ".";
}

// Saves `screen` in the screenshot folder as `name`, for people to look at.
inline void expect_saved_screen(const std::optional<gui::BgraImage>& screen, const std::string& name) {
    ASSERT_TRUE(screen) << name << " never reached the screen";
    EXPECT_TRUE(gui::testing::save_png(*screen, screenshot_folder() + "/" + name + ".png"));
}

// Saves `screen` as `name` and compares it with the program's stored picture of that name, in
// its KINEMA_GOLDEN folder, within two 8-bit levels per channel.
inline void expect_golden_screen(const std::optional<gui::BgraImage>& screen, const std::string& name) {
    expect_saved_screen(screen, name);
    if (!screen) return;
    raster_core::testing::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + name + ".png",
                                                gui::testing::rgba_of(*screen), 2);
}

}  // namespace editor::views::testing
