// The viewer in a test window with the editor's own host and a canvas that draws on the CPU:
// the call to action of an empty composition, the presses and the wheel, the first fit, the
// canvas's colours, and the demo's composition drawn with its overlay, compared with stored
// pictures within two 8-bit levels per channel. KINEMA_UPDATE_GOLDENS=1 writes them anew.

#include "editor/views/viewer_area.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "canvas/canvas_start.hpp"
#include "canvas/gpu_canvas.hpp"
#include "demo_frame.hpp"
#include "document/demo/demo_project.hpp"
#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/actions.hpp"
#include "editor/commands/new_layers.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/canvas_observation.hpp"
#include "event_driver.hpp"
#include "gpu_view/frame_view.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "test_app.hpp"
#include "test_icons.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
namespace surface = canvas::surface;
using kinema_app::editor::gpu_view::FrameView;
using kinema_app::editor::gpu_view::ViewerFrame;

std::optional<std::string> viewer_icon(std::string_view path) {
    if (path == "icons/type.svg") return ui::testing::line_icon(R"(<path d="M5 6V4h14v2M12 4v16M9 20h6"/>)");
    return ui::testing::test_icon(path);
}

class ViewerAreaTest : public gui::testing::GuiTest {
protected:
    ViewerAreaTest()
        : editor((::shell::testing::test_app(), app.new_entity<Editor>([this](gui::Context<Editor>& cx) {
              Editor e;
              e.host = std::make_unique<controller::AppEditorHost>(app, cx.weak_entity());
              return e;
          }))),
          weak(editor.downgrade()),
          canvas(surface::start_canvas(app, tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::Off, {}}),
                                       std::make_shared<FrameView>(app.read(editor).viewer_frame))) {
        app.set_asset_source(viewer_icon);
        app.update(editor, [this](Editor& e, gui::Context<Editor>& cx) { controller::attach_canvas(e, cx, canvas); });
    }

    void change(const EditorStep& step) { ASSERT_TRUE(controller::update_editor(app, weak, step)); }

    void open_project(model::Project project) {
        change([&](Editor& e, EditorHost& host) {
            document::add_document(
                e.documents, host,
                document::new_document_session(std::make_shared<const model::Project>(std::move(project))), 255);
        });
    }

    // The viewer `inset` pixels inside the window, in a root that notes the editor actions
    // it receives; drawn until nothing more is due.
    gui::Window& show(gui::Size size = {480, 320}, float inset = 0) {
        const auto note = [this](const gui::Action& a, gui::Window&, gui::App&) { sent.push_back(a.type()); };
        gui::Window& w = open(
            [this, note, inset](gui::Window& window, auto&) {
                return gui::div().size_full().p(inset).track_focus(focus).on_action<kinema::NewText>(note).child(
                    viewer_area(app, editor, window));
            },
            size);
        app.update(editor, [&](Editor& e, gui::Context<Editor>&) { e.views.window = w.handle(); });
        w.focus(focus);
        settle(w);
        return w;
    }

    static void settle(gui::Window& w) {
        for (int i = 0; i < 10 && w.dirty(); ++i) frame(w);
    }

    void redraw(gui::Window& w) {
        w.refresh();
        settle(w);
    }

    const surface::GpuCanvas& canvas_state() { return app.read(canvas); }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
    surface::CanvasHandle canvas;
    gui::FocusHandle focus = app.focus_handle();
    std::vector<std::type_index> sent;
};

TEST_F(ViewerAreaTest, AnEmptyCompositionOffersNewTextUntilTypingStartsOrALayerIsAdded) {
    struct Case {
        const char* name;
        EditorStep step;
    };
    const Case cases[] = {
        {"typing",
         [](Editor& e, EditorHost&) {
             e.text_edit = TextEdit{*current_view(e), 1};
         }},
        {"a layer", [](Editor& e, EditorHost& host) { commands::new_solid(e, host); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_project(editor::testing::project_with({}));
        gui::Window& w = show();
        ASSERT_NE(w.find("viewer/viewer-add-text"), nullptr);
        change(c.step);
        redraw(w);
        EXPECT_EQ(w.find("viewer-add-text"), nullptr);
    }
}

// With the text tool a press on the canvas would start a text layer of its own.
TEST_F(ViewerAreaTest, TheNewTextButtonSendsItsActionAndItsPressStaysOffTheCanvas) {
    open_project(editor::testing::project_with({}));
    change([](Editor& e, EditorHost&) { e.tool = Tool::Type; });
    gui::Window& w = show();
    drive::click(w, bounds_of(w, "viewer-add-text").center());
    EXPECT_EQ(sent, std::vector<std::type_index>{typeid(kinema::NewText)});
    EXPECT_FALSE(app.read(editor).text_edit);
    EXPECT_TRUE(document::comp_in_view(app.read(editor).documents)->layers.empty());
}

TEST_F(ViewerAreaTest, PressesReachTheToolAndTheLayerMenu) {
    open_project(editor::testing::project_with({editor::testing::solid_layer(1)}));
    gui::Window& w = show();
    struct Case {
        const char* name;
        std::vector<std::uint64_t> selected;
        gui::MouseButton button;
        bool menu;
    };
    const Case cases[] = {
        {"secondary, nothing selected", {}, gui::MouseButton::Right, false},
        {"secondary on a selection", {1}, gui::MouseButton::Right, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        change([&](Editor& e, EditorHost&) {
            current_session(e)->selection.layers = c.selected;
            e.layer_menu.reset();
        });
        drive::mouse_down(w, {100, 80}, c.button);
        drive::mouse_up(w, {100, 80}, c.button);
        const std::optional<LayerMenu>& menu = app.read(editor).layer_menu;
        ASSERT_EQ(menu.has_value(), c.menu);
        if (menu) {
            EXPECT_EQ(menu->layer, 1u);
            EXPECT_EQ(menu->x, 100);
            EXPECT_EQ(menu->y, 80);
        }
    }
    // The hand tool's press grabs the view.
    change([](Editor& e, EditorHost&) { e.tool = Tool::Hand; });
    drive::mouse_down(w, {100, 80});
    ASSERT_TRUE(app.read(editor).drag);
    EXPECT_TRUE(std::holds_alternative<drag::Pan>(*app.read(editor).drag));
    drive::mouse_up(w, {100, 80});
}

// The viewer lies 40 pixels inside the window: a zoom keeps the composition point under
// the pointer where it is.
TEST_F(ViewerAreaTest, TheWheelPansByItsLinesAndZoomsAboutThePointer) {
    open_project(editor::testing::project_with({}));
    gui::Window& w = show({480, 320}, 40);
    const surface::ViewTransform before = canvas_state().view;
    w.handle_input(gui::ScrollWheelEvent{{200, 150}, {gui::ScrollDelta::Kind::Lines, {0, 3}}, {}});
    EXPECT_EQ(canvas_state().view.pan_x, before.pan_x);
    EXPECT_EQ(canvas_state().view.pan_y, before.pan_y + 48);

    const surface::ViewTransform panned = canvas_state().view;
    const surface::ViewPoint under = surface::invert_view_point(panned, 200 - 40, 150 - 40);
    gui::Modifiers command;
    command.control = true;
    w.handle_input(gui::ScrollWheelEvent{{200, 150}, {gui::ScrollDelta::Kind::Pixels, {0, 20}}, command});
    const surface::ViewTransform zoomed = canvas_state().view;
    EXPECT_NEAR(zoomed.zoom, panned.zoom * std::exp(0.1), 1e-9);
    const surface::ViewPoint still = surface::forward_view_point(zoomed, under.x, under.y);
    EXPECT_NEAR(still.x, 160, 1e-6);
    EXPECT_NEAR(still.y, 110, 1e-6);
}

// The canvas learns its size a frame after it is laid out; the fit waits for it, then runs
// without any further event.
TEST_F(ViewerAreaTest, TheFirstFitWaitsForTheCanvasToBeLaidOut) {
    open_project(editor::testing::project_with({}));
    EXPECT_TRUE(app.read(editor).fit_pending);
    settle(open([this](gui::Window& window, auto&) { return viewer_area(app, editor, window); }, {480, 320}));
    EXPECT_FALSE(app.read(editor).fit_pending);
    const surface::GpuCanvas& c = canvas_state();
    EXPECT_EQ(c.viewport_width, 480);
    const surface::ViewTransform fitted =
        surface::fit_view_rect(c.view, c.zoom_limits, c.viewport_width, c.viewport_height, 0, 0, 1920, 1080);
    EXPECT_NEAR(c.view.zoom, fitted.zoom, 1e-12);
    EXPECT_NEAR(c.view.pan_x, fitted.pan_x, 1e-9);
    EXPECT_NEAR(c.view.pan_y, fitted.pan_y, 1e-9);
}

TEST_F(ViewerAreaTest, WithoutACompositionTheFitStaysPending) {
    show();
    EXPECT_TRUE(app.read(editor).fit_pending);
    EXPECT_EQ(canvas_state().view.zoom, 1);
}

// The canvas's backdrop is the centre column's colour in either appearance; once drawn,
// an unchanged viewer asks for no more frames.
TEST_F(ViewerAreaTest, TheBackdropFollowsTheAppearanceAndAnIdleViewerStaysStill) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        ui::apply_theme_mode(dark, app);
        gui::Window& w = show({200, 100});
        EXPECT_FALSE(w.dirty());
        EXPECT_FALSE(canvas_state().presentation.redraw);
        const std::shared_ptr<const gui::BgraImage> picture = canvas_state().cpu_picture;
        ASSERT_TRUE(picture);
        const gui::Rgba want = ui::current_palette(app).sunken_strong.to_rgba();
        EXPECT_NEAR(picture->bytes[2], want.r * 255, 2);
        EXPECT_NEAR(picture->bytes[1], want.g * 255, 2);
        EXPECT_NEAR(picture->bytes[0], want.b * 255, 2);
    }
}

// The empty composition's pill, centred along the viewer's bottom edge.
TEST_F(ViewerAreaTest, DrawsTheEmptyCompositionsCallToAction) {
    open_project(editor::testing::project_with({}));
    gui::Window& w = show();
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/viewer_area_empty.png", 2);
}

// A transparent frame over the whole composition shows what lies under it: the checkerboard
// while the switch is on, one flat colour while it is off.
TEST_F(ViewerAreaTest, TheCheckerboardSwitchReachesTheCanvas) {
    open_project(editor::testing::project_with({}));
    app.read(editor).viewer_frame->publish(
        ViewerFrame{std::make_shared<const std::vector<std::uint8_t>>(4 * 4 * 4, 0), 0, 0, 1920, 1080, 4, 4});
    gui::Window& w = show();
    for (const bool checker : {true, false}) {
        SCOPED_TRACE(checker);
        change([&](Editor& e, EditorHost&) { e.show_checkerboard = checker; });
        redraw(w);
        const gui::BgraImage& picture = *canvas_state().cpu_picture;
        // The middle 100 x 50 pixels of the picture lie inside the frame.
        std::set<std::uint32_t> colours;
        for (std::uint32_t y = picture.height / 2 - 25; y < picture.height / 2 + 25; ++y) {
            for (std::uint32_t x = picture.width / 2 - 50; x < picture.width / 2 + 50; ++x) {
                const std::size_t i = (std::size_t{y} * picture.width + x) * 4;
                colours.insert(std::uint32_t(picture.bytes[i]) << 16 | std::uint32_t(picture.bytes[i + 1]) << 8 |
                               picture.bytes[i + 2]);
            }
        }
        EXPECT_EQ(colours.size(), checker ? 2u : 1u);
    }
}

class ViewerPictureTest : public ViewerAreaTest, public ::testing::WithParamInterface<bool> {};

// The demo's frame fitted in the viewer, its topmost drawn layer selected: the layer's box,
// its handles and its pivot over the picture.
TEST_P(ViewerPictureTest, DrawsTheDemoWithItsOverlay) {
    const bool dark = GetParam();
    ui::apply_theme_mode(dark, app);
    const auto project = std::make_shared<const model::Project>(document::demo_project());
    open_project(*project);
    const model::Composition& comp = *document::comp_in_view(app.read(editor).documents);
    const std::uint64_t at = 2 * comp.rate.num / comp.rate.den;
    const render::RenderResult frame = testing::demo_frame(project, comp.id, at, 2);
    ASSERT_TRUE(frame.pixels) << frame.error.value_or("no frame");
    ASSERT_FALSE(frame.outlines.empty());
    app.read(editor).viewer_frame->publish(ViewerFrame{frame.pixels, frame.covered.x, frame.covered.y,
                                                       frame.covered.width, frame.covered.height, frame.width,
                                                       frame.height});
    change([&](Editor& e, EditorHost&) {
        current_session(e)->playhead = 2;
        current_session(e)->selection.layers = {frame.outlines.back().layer};
        e.layer_boxes = frame.outlines;
        e.layer_boxes_of = *current_view(e);
    });
    gui::Window& w = show({640, 400});
    gui::testing::expect_window_matches_golden(
        w, std::string(KINEMA_GOLDEN) + (dark ? "/viewer_area_dark.png" : "/viewer_area.png"), 2);
}

INSTANTIATE_TEST_SUITE_P(Appearances, ViewerPictureTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& row) { return row.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace editor::views
