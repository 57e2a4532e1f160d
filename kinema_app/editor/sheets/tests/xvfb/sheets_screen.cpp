// The three sheets on the editor window on a real window of an X display, drawn on the CPU:
// each opened the way its action opens it, filled in, saved as a picture and compared with
// the stored one within two 8-bit levels per channel (KINEMA_UPDATE_GOLDENS=1 writes them
// anew), then applied.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "document/demo/demo_project.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/export_commands.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/commands/testing/keyed_properties.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "editor/sheets/sheet_openers.hpp"
#include "editor_screen.hpp"
#include "event_driver.hpp"
#include "gui-kit/root.hpp"
#include "model/edit_access.hpp"
#include "test_app.hpp"
#include "window_golden.hpp"

namespace editor::sheets {
namespace {

using namespace std::chrono_literals;
namespace drive = gui::testing;
namespace screen = editor::views::testing;

constexpr const char* kOpacity = "/transform/opacity";

// The platform of the display, once the test program's application record is registered.
std::unique_ptr<gui::Platform> display_platform() {
    ::shell::testing::test_app();
    return gui::make_platform();
}

class SheetsScreen : public ::testing::Test {
protected:
    SheetsScreen() : app(display_platform()), editor(screen::make_app_host_editor(app)) {
        gui_kit::init(app);
        screen::use_stand_in_icons(app);
        canvas = screen::attach_cpu_canvas(app, editor);
        // The demo project with its first layer's opacity keyed at 0, 1 and 2 s.
        model::Project project = document::demo_project();
        model::mut(model::mut(project.comps, 0).layers, 0).transform.opacity.value =
            editor::testing::keyed({{0, 1}, {1, 0.8}, {2, 1}});
        step([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }

    bool step(const EditorStep& s) { return controller::update_editor(app, editor.downgrade(), s); }

    // The editor's window under a kit root, as the main window shows it, with the sheets'
    // openers installed.
    gui::Window* open_window() {
        gui::Window* w = screen::open_editor_window(app, editor, true);
        if (!w) return nullptr;
        step([&](Editor&, EditorHost& host) {
            install_sheet_openers(static_cast<controller::AppEditorHost&>(host), app, w->handle(), editor.downgrade());
        });
        return w;
    }

    bool wait_for(const std::function<bool()>& done) { return app.run_until(done, 20s); }
    void click(gui::Window& w, std::string_view id) {
        const gui::ElementRecord* r = w.find(id);
        ASSERT_NE(r, nullptr) << id;
        drive::click(w, r->bounds.center());
        wait_for([&] { return !w.dirty(); });
    }
    void key(gui::Window& w, const std::string& name, gui::Modifiers m = {}) {
        drive::key(w, name, m);
        wait_for([&] { return !w.dirty(); });
    }
    // What the screen shows, saved and compared with its golden.
    void expect_screen(gui::Window& w, const std::string& name) {
        const std::optional<gui::BgraImage> shown = screen::settled_screen(app, editor, w);
        ASSERT_TRUE(shown) << name << " never reached the screen";
        EXPECT_TRUE(drive::save_png(*shown, screen::screenshot_folder() + "/" + name + ".png"));
        raster_core::testing::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + name + ".png",
                                                    drive::rgba_of(*shown), 2);
    }
    const model::Composition& comp_in_view() { return *document::comp_in_view(app.read(editor).documents); }
    std::string last_label() {
        const document::DocumentSession& s = *document::current_session(app.read(editor).documents);
        return std::string(s.history.steps.back().label.text());
    }

    gui::App app;
    controller::EditorEntity editor;
    std::optional<canvas::surface::CanvasHandle> canvas;
};

TEST_F(SheetsScreen, EachSheetFilledInOnTheEditorWindowAndApplied) {
    gui::Window* const w = open_window();
    ASSERT_NE(w, nullptr);
    const auto layer_open = [&] { return w->find("dialog:0") != nullptr; };

    // Export: ProRes 4444 at half size.
    step([](Editor& e, EditorHost& h) { commands::open_render_sheet(e, h); });
    ASSERT_TRUE(wait_for(layer_open));
    click(*w, "render-format:2");
    click(*w, "render-scale/1");
    click(*w, "render-blur");
    expect_screen(*w, "sheet_export");
    click(*w, "sheet-ok");
    EXPECT_FALSE(layer_open());
    EXPECT_TRUE(wait_for([] { return drive::cancel_file_dialog(); })) << "the file prompt follows";

    // Wiggle: the opacity keys at 0 and 2 s, 7.5 times a second (0.5 and seven steps), by 20.
    step([](Editor& e, EditorHost& h) {
        const std::uint64_t layer = document::comp_in_view(e.documents)->layers[0].id;
        document::current_session(e.documents)->selection.keys = {{kOpacity, layer, 0}, {kOpacity, layer, 2}};
        commands::open_wiggler(e, h);
    });
    ASSERT_TRUE(wait_for(layer_open));
    click(*w, "wiggle-freq/track");
    key(*w, "home");
    for (int i = 0; i < 7; ++i) key(*w, "right");
    expect_screen(*w, "sheet_wiggle");
    click(*w, "sheet-ok");
    EXPECT_TRUE(wait_for([&] { return last_label() == "Wiggle keyframes"; }));

    // Composition settings: square at 25 fps.
    step([](Editor& e, EditorHost& h) { commands::open_comp_sheet(e, h, CompSheetMode::CompositionSettings); });
    ASSERT_TRUE(wait_for(layer_open));
    click(*w, "comp-preset:2");
    click(*w, "comp-rate/2");
    expect_screen(*w, "sheet_comp");
    click(*w, "sheet-ok");
    EXPECT_TRUE(wait_for([&] { return comp_in_view().width == 1080 && comp_in_view().height == 1080; }));
    EXPECT_EQ(comp_in_view().rate, (model::Rate{25, 1}));
    EXPECT_EQ(last_label(), "Composition settings");
}

}  // namespace
}  // namespace editor::sheets
