// Pointer and key sequences on the editor window's body on a real window of an X display,
// drawn on the CPU, each from a small project of its own: the pen and the text tool in the
// viewer, and scrubbing, dragging a key and dragging an ease handle on the timeline. After
// each sequence the project holds what the sequence makes; each step's screen is saved for
// people to look at, and the typed text's compared with its stored picture within two 8-bit
// levels per channel (KINEMA_UPDATE_GOLDENS=1 writes it anew).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "animation/kind_functions.hpp"
#include "document/history/document_session.hpp"
#include "document/layer_builders.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"
#include "document/templates/template_fields.hpp"
#include "editor/commands/editor_tick.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/commands/value_graph_layout.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/new_editor.hpp"
#include "editor_screen.hpp"
#include "event_driver.hpp"
#include "model/new_layer.hpp"
#include "startup/key_bindings.hpp"
#include "test_app.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

using namespace std::chrono_literals;
namespace drive = gui::testing;

constexpr std::uint64_t kSolid = 1;
constexpr std::uint64_t kTitle = 2;

// A solid 800 x 600 at half size with its corner at (300, 200).
model::Layer small_solid() {
    return editor::testing::placed(editor::testing::solid_layer(kSolid, 800, 600), 300, 200, 0.5);
}

// Composition 1 (1920 x 1080, 30 fps, 10 s): `solid` under a text layer near the bottom right,
// which is the template field `title_field` when one is named.
model::Project small_project(model::Layer solid = small_solid(), std::string_view title_field = {}) {
    model::Composition comp = editor::testing::comp(1);
    comp.layers.push_back(std::move(solid));
    model::Layer title = document::new_text_layer(comp, "Kinema", "Helvetica Neue");
    title.id = kTitle;
    title.transform = model::transform_at(1300, 850);
    if (!title_field.empty()) document::mark_template_field(title, title_field);
    comp.layers.push_back(std::move(title));
    return editor::testing::project_of({std::move(comp)});
}

constexpr const char* kOpacity = "/transform/opacity";

// The small project with the solid fading by two smooth keys, from 100 % at 1 s to 20 % at
// 3 s.
model::Project keyed_project() {
    model::Layer solid = small_solid();
    solid.transform.opacity.value =
        model::AnimNumber(*animation::track_from_keys_number({animation::key_at(1.0, 1.0, animation::Interp::Bezier),
                                                              animation::key_at(3.0, 0.2, animation::Interp::Bezier)}));
    return small_project(std::move(solid));
}

// The solid's opacity keys.
std::vector<animation::Key<double>> opacity_keys(const model::Layer& layer) {
    const animation::Track<double>* track = layer.transform.opacity.value.track();
    return track ? track->keys() : std::vector<animation::Key<double>>{};
}

class EditorPointerScreen : public ::testing::Test {
protected:
    EditorPointerScreen()
        : app((::shell::testing::test_app(), gui::make_platform())),
          editor(app.new_entity<Editor>([this](gui::Context<Editor>& cx) {
              controller::NewEditor setup;
              setup.host = std::make_unique<controller::AppEditorHost>(app, cx.weak_entity());
              return controller::make_editor(cx, std::move(setup));
          })),
          canvas(testing::attach_cpu_canvas(app, editor)) {
        app.bind_keys(startup::bind_keys());
        testing::use_stand_in_icons(app);
    }

    void SetUp() override {
        window = testing::open_editor_window(app, editor);
        ASSERT_NE(window, nullptr);
    }

    const Editor& read() { return app.read(editor); }
    const document::DocumentSession& session() { return *document::current_session(read().documents); }
    const model::Composition& comp() { return *document::comp_in_view(read().documents); }
    const model::Layer* layer(std::uint64_t id) {
        for (const model::Layer& l : comp().layers)
            if (l.id == id) return &l;
        return nullptr;
    }
    std::string last_step() { return std::string(session().history.steps.back().label.text()); }

    // Opens `project` with `selected` selected, and waits for its frame.
    void open_project(model::Project project, std::vector<std::uint64_t> selected) {
        ASSERT_TRUE(controller::update_editor(app, editor.downgrade(), [&](Editor& e, EditorHost& host) {
            document::add_document(
                e.documents, host,
                document::new_document_session(std::make_shared<const model::Project>(std::move(project))), 255);
            current_session(e)->selection.layers = std::move(selected);
        }));
        wait_for_frame();
    }

    // Waits until the viewer has drawn the frame at the playhead of the project as it is now,
    // with the drawn box of every layer.
    void wait_for_frame() {
        ASSERT_TRUE(app.run_until(
            [&] {
                const Editor& e = read();
                if (e.fit_pending || window->dirty() || e.layer_boxes_of != current_view(e)) return false;
                for (const model::Layer& l : comp().layers) {
                    if (std::none_of(e.layer_boxes.begin(), e.layer_boxes.end(),
                                     [&](const render::LayerOutline& o) { return o.layer == l.id; }))
                        return false;
                }
                return testing::playhead_frame_cached(e);
            },
            60s))
            << "the viewer never showed the project's frame";
    }

    // Waits until every frame the viewer prepares ahead of the playhead is stored, so that
    // the ruler's bar of prepared frames is whole in a picture, however fast they came.
    void wait_for_prefetch() {
        ASSERT_TRUE(app.run_until([&] { return testing::frames_ahead_prepared(app, editor) && !window->dirty(); }, 60s))
            << "the viewer never prepared the frames ahead";
    }

    void use_tool(Tool tool) {
        controller::update_editor(app, editor.downgrade(), [tool](Editor& e, EditorHost&) { e.tool = tool; });
    }

    // The window point that shows composition point `p`.
    gui::Point window_point(CompPoint p) {
        const gui::ElementRecord* viewer = window->find("viewer");
        EXPECT_NE(viewer, nullptr);
        const canvas::surface::ViewPoint v = canvas::surface::forward_view_point(app.read(canvas).view, p.x, p.y);
        const gui::Point origin = viewer ? viewer->bounds.origin : gui::Point{};
        return {origin.x + static_cast<float>(v.x), origin.y + static_cast<float>(v.y)};
    }

    // Clicks the middle of element `id`, then lets the window draw what follows.
    void click_element(const std::string& id) {
        const gui::ElementRecord* r = window->find(id);
        ASSERT_NE(r, nullptr) << id;
        drive::click(*window, r->bounds.center());
        settle();
    }

    // Focuses the text input named `label` with its caret at the end of its text.
    void click_end_of_input(const std::string& label) {
        for (const gui::ElementRecord& r : window->records()) {
            if (r.role != "textbox" || r.label != label) continue;
            drive::click(*window, {r.bounds.origin.x + r.bounds.size.width - 2, r.bounds.center().y});
            settle();
            return;
        }
        ADD_FAILURE() << "no input named " << label;
    }

    // Clicks composition point `p` in the viewer, then lets the window draw what follows.
    void click_at(CompPoint p) {
        drive::click(*window, window_point(p));
        settle();
    }

    void settle() {
        ASSERT_TRUE(app.run_until([&] { return !window->dirty(); }, 10s));
    }

    // Saves what the screen shows as `name`.png, and returns it.
    std::optional<gui::BgraImage> shoot(const std::string& name) {
        std::optional<gui::BgraImage> screen = testing::settled_screen(app, editor, *window);
        EXPECT_TRUE(screen) << name << " never reached the screen";
        if (screen) {
            EXPECT_TRUE(drive::save_png(*screen, testing::screenshot_folder() + "/" + name + ".png"));
        }
        return screen;
    }

    // Unfolds the solid's animated rows and waits for the timeline to lay out.
    void show_solid_rows() {
        controller::update_editor(app, editor.downgrade(), [](Editor& e, EditorHost&) {
            document::DocumentSession& s = *current_session(e);
            s.unfolded_rows.insert({s.comp_in_view, kSolid});
            s.reveal = document::PropertyReveal{document::PropertyReveal::Kind::Animated, {}};
        });
        settle();
        ASSERT_TRUE(read().timeline_bounds) << "the timeline panel was never laid out";
    }

    // The window point at composition time `t` on the timeline, `y` below the panel's top.
    gui::Point timeline_point(double t, double y) {
        const gui::Bounds& area = *read().timeline_bounds;
        const document::DocumentSession& s = session();
        const double x = commands::kTimelineLabelWidth + (t - s.timeline_start) * s.timeline_zoom;
        return {area.origin.x + static_cast<float>(x), area.origin.y + static_cast<float>(y)};
    }

    // Presses at `from`, drags through `through` and lets go at the last of them, drawing
    // after each step; `each` runs after the i-th move with i.
    void drag(gui::Point from, const std::vector<gui::Point>& through,
              const std::function<void(std::size_t)>& each = {}) {
        drive::mouse_down(*window, from);
        settle();
        for (std::size_t i = 0; i < through.size(); ++i) {
            drive::mouse_move(*window, through[i], true);
            settle();
            if (each) each(i);
        }
        drive::mouse_up(*window, through.empty() ? from : through.back());
        settle();
    }

    gui::App app;
    controller::EditorEntity editor;
    canvas::surface::CanvasHandle canvas;
    gui::Window* window = nullptr;
};

void expect_near(CompPoint got, CompPoint want, double within, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, within) << what;
    EXPECT_NEAR(got.y, want.y, within) << what;
}

const std::vector<CompPoint> kPenPoints = {{350, 250}, {650, 270}, {480, 470}};
const std::vector<CompPoint> kOpenPathPoints = {{900, 600}, {1200, 700}, {1000, 900}};

// Closing the path on the selected solid gives it a mask in its own units; through the box
// the viewer drew the solid with, the mask's corners lie where the clicks were.
TEST_F(EditorPointerScreen, ThePenClosesAMaskOnTheSelectedLayer) {
    ASSERT_NO_FATAL_FAILURE(open_project(small_project(), {kSolid}));
    use_tool(Tool::Pen);
    const std::size_t steps = session().history.steps.size();
    for (const CompPoint& p : kPenPoints) click_at(p);
    EXPECT_EQ(read().pen_points.size(), kPenPoints.size());
    shoot("pen_mask_drawing");
    click_at(kPenPoints.front());
    wait_for_frame();
    shoot("pen_mask_closed");

    EXPECT_TRUE(read().pen_points.empty());
    EXPECT_EQ(session().history.steps.size(), steps + 1);
    EXPECT_EQ(last_step(), "New mask");
    EXPECT_EQ(comp().layers.size(), 2u);
    const model::Layer* solid = layer(kSolid);
    ASSERT_NE(solid, nullptr);
    ASSERT_EQ(solid->masks.size(), 1u);
    const model::Mask& mask = solid->masks.front();
    EXPECT_EQ(mask.mode, model::MaskMode::Add);
    const animation::Path* path = mask.path.constant();
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->closed);
    ASSERT_EQ(path->vertices.size(), kPenPoints.size());
    const auto box = std::find_if(read().layer_boxes.begin(), read().layer_boxes.end(),
                                  [](const render::LayerOutline& o) { return o.layer == kSolid; });
    ASSERT_NE(box, read().layer_boxes.end());
    for (std::size_t i = 0; i < kPenPoints.size(); ++i) {
        const animation::Vec2 v = path->vertices[i].point;
        expect_near({box->a * v.x + box->c * v.y + box->e, box->b * v.x + box->d * v.y + box->f}, kPenPoints[i], 0.5,
                    "corner " + std::to_string(i));
    }
}

// Escape ends an open path with nothing selected: a stroked shape layer on top, drawn where
// the clicks were.
TEST_F(EditorPointerScreen, ThePenWithNothingSelectedEndsInAStrokedPathOnEscape) {
    ASSERT_NO_FATAL_FAILURE(open_project(small_project(), {}));
    use_tool(Tool::Pen);
    const std::size_t steps = session().history.steps.size();
    for (const CompPoint& p : kOpenPathPoints) click_at(p);
    drive::key(*window, "escape");
    settle();
    wait_for_frame();
    shoot("pen_path");

    EXPECT_TRUE(read().pen_points.empty());
    EXPECT_EQ(session().history.steps.size(), steps + 1);
    EXPECT_EQ(last_step(), "New shape");
    ASSERT_EQ(comp().layers.size(), 3u);
    const model::Layer& added = comp().layers.back();
    EXPECT_EQ(added.name, "Path");
    EXPECT_EQ(session().selection.layers, std::vector<std::uint64_t>{added.id});
    EXPECT_TRUE(added.transform == model::Transform3{}) << "the layer's units are the composition's";
    const auto* shape = std::get_if<model::content::Shape>(&added.content);
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->items.size(), 1u);
    const auto* group = std::get_if<model::Group>(&shape->items.front().v);
    ASSERT_NE(group, nullptr);
    const animation::Path* path = nullptr;
    const model::StrokeItem* stroke = nullptr;
    for (const model::ShapeItem& item : group->items) {
        if (const auto* p = std::get_if<model::shape::Path>(&item.v)) path = p->path.constant();
        if (const auto* s = std::get_if<model::StrokeItem>(&item.v)) stroke = s;
        EXPECT_FALSE(std::holds_alternative<model::FillItem>(item.v)) << "an open path is not filled";
    }
    ASSERT_NE(stroke, nullptr);
    ASSERT_NE(stroke->width.constant(), nullptr);
    EXPECT_EQ(*stroke->width.constant(), 8.0);
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(path->closed);
    ASSERT_EQ(path->vertices.size(), kOpenPathPoints.size());
    for (std::size_t i = 0; i < kOpenPathPoints.size(); ++i) {
        const animation::Vec2 v = path->vertices[i].point;
        expect_near({v.x, v.y}, kOpenPathPoints[i], 0.5, "corner " + std::to_string(i));
    }
}

// A click beside every layer starts a text layer "Text" there; what is typed next is its
// text, and its name follows the text.
TEST_F(EditorPointerScreen, TheTextToolTypesANewLayerWhereItClicked) {
    ASSERT_NO_FATAL_FAILURE(open_project(small_project(), {}));
    use_tool(Tool::Type);
    const CompPoint at{1100, 300};
    click_at(at);
    ASSERT_EQ(comp().layers.size(), 3u);
    EXPECT_EQ(comp().layers.back().name, "Text");
    drive::type(*window, "Hi");
    settle();
    wait_for_frame();
    wait_for_prefetch();
    const std::optional<gui::BgraImage> screen = shoot("text_typed");

    ASSERT_EQ(comp().layers.size(), 3u);
    const model::Layer& added = comp().layers.back();
    EXPECT_EQ(added.name, "Hi");
    const auto* text = std::get_if<model::TextLayer>(&added.content);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Hi");
    const animation::Vec3* position = added.transform.position.value.constant();
    ASSERT_NE(position, nullptr);
    expect_near({position->x, position->y}, at, 0.5, "position");
    ASSERT_TRUE(read().text_edit);
    EXPECT_EQ(read().text_edit->layer, added.id);
    if (screen) {
        raster_core::testing::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/editor_pointer_text.png",
                                                    gui::testing::rgba_of(*screen), 2);
    }
}

// The small project as a template: the text is its title, the solid its background.
model::Project template_project() {
    model::Layer solid = small_solid();
    document::mark_template_field(solid, "background");
    return small_project(std::move(solid), "title");
}

// The inspectors take their edits from real clicks and keys: the template form with nothing
// selected, the text inspector once the title is focused, and the project panel's search.
TEST_F(EditorPointerScreen, TheInspectorsEditTheProjectThroughTheirControls) {
    ASSERT_NO_FATAL_FAILURE(open_project(template_project(), {}));
    ASSERT_NE(window->find("template"), nullptr);
    shoot("inspector_template");
    click_end_of_input("Title");
    drive::type(*window, "!");
    settle();
    EXPECT_EQ(std::get<model::TextLayer>(layer(kTitle)->content).text, "Kinema!");
    EXPECT_EQ(last_step(), "Type");

    controller::update_editor(app, editor.downgrade(), [](Editor& e, EditorHost& host) {
        document::Selection title;
        title.layers = {kTitle};
        document::set_selection(e.documents, host, std::move(title));
    });
    settle();
    click_element("right-tabs/1");
    ASSERT_NE(window->find("sw-caps"), nullptr) << "the Text tab shows the text inspector";
    shoot("inspector_text");
    // The caps switch sits below the fold of the inspector column.
    drive::scroll(*window, window->find("right-scroll")->bounds.center(), {0, -600});
    settle();
    shoot("inspector_text_scrolled");
    click_element("sw-caps");
    EXPECT_TRUE(std::get<model::TextLayer>(layer(kTitle)->content).style.all_caps);
    EXPECT_EQ(last_step(), "Text style");

    click_element("left-tabs/1");
    ASSERT_NE(window->find("comp-row-1"), nullptr) << "the Project tab shows the project panel";
    shoot("project_panel");
    click_end_of_input("Search compositions and files");
    drive::type(*window, "zz");
    settle();
    EXPECT_EQ(window->find("comp-row-1"), nullptr) << "no composition is called that";
    shoot("project_panel_searched");
}

// An effect clicked in the effect list goes onto the selected solid; its block then shows in
// the Effects tab, whose switch turns it off.
TEST_F(EditorPointerScreen, TheEffectListAndTheEffectsInspectorWorkTheSelectedLayer) {
    ASSERT_NO_FATAL_FAILURE(open_project(small_project(), {kSolid}));
    shoot("layer_inspector");
    click_element("left-tabs/2");
    ASSERT_NE(window->find("fx-blur"), nullptr) << "the Effects tab shows the effect list";
    click_element("fx-blur");
    ASSERT_EQ(layer(kSolid)->effects.size(), 1u);
    shoot("effect_list");
    click_element("right-tabs/1");
    ASSERT_NE(window->find("fx-on-0"), nullptr) << "the Effects tab shows the effects inspector";
    shoot("effects_inspector");
    click_element("fx-on-0");
    EXPECT_FALSE(layer(kSolid)->effects[0].enabled);
}

// The rows below the ruler: the text layer's, the solid's, then the solid's opacity row.
constexpr double kOpacityRowMiddle =
    commands::kTimelineRulerHeight + 2 * commands::kLayerRowHeight + commands::kPropertyRowHeight / 2;

// A press on the ruler scrubs: the playhead follows the pointer to the start of the frame
// under it, and nothing is edited.
TEST_F(EditorPointerScreen, DraggingOnTheRulerScrubsFrameByFrame) {
    ASSERT_NO_FATAL_FAILURE(open_project(keyed_project(), {}));
    ASSERT_NO_FATAL_FAILURE(show_solid_rows());
    const std::size_t steps = session().history.steps.size();
    const double frame = 1.0 / 30;
    struct Stop {
        double pointer;  // composition time under the pointer
        double playhead;
    };
    const Stop stops[] = {{4 + 0.6 * frame, 4}, {6.5 + 0.2 * frame, 6.5}, {0.9 * frame, 0}, {2 + 0.5 * frame, 2}};
    std::vector<gui::Point> through;
    for (const Stop& stop : stops) through.push_back(timeline_point(stop.pointer, 10));
    drag(timeline_point(1 + 0.7 * frame, 10), through,
         [&](std::size_t i) { EXPECT_NEAR(session().playhead, stops[i].playhead, 1e-9) << "stop " << i; });
    wait_for_frame();
    shoot("timeline_scrubbed");
    EXPECT_NEAR(session().playhead, 2, 1e-9);
    EXPECT_EQ(session().history.steps.size(), steps);
}

// Dragging a key mark moves the key by whole frames, the last offset rounded to the
// nearest frame; the whole drag is one undo step.
TEST_F(EditorPointerScreen, DraggingAKeyMovesItByWholeFramesInOneStep) {
    ASSERT_NO_FATAL_FAILURE(open_project(keyed_project(), {}));
    ASSERT_NO_FATAL_FAILURE(show_solid_rows());
    const std::size_t steps = session().history.steps.size();
    const double frame = 1.0 / 30;
    std::vector<gui::Point> through;
    for (const double frames : {5.3, 9.8, 12.4})
        through.push_back(timeline_point(1 + frames * frame, kOpacityRowMiddle));
    drag(timeline_point(1, kOpacityRowMiddle), through);
    wait_for_frame();
    shoot("timeline_key_moved");

    EXPECT_EQ(session().history.steps.size(), steps + 1);
    EXPECT_EQ(last_step(), "Move keyframes");
    const std::vector<animation::Key<double>> keys = opacity_keys(*layer(kSolid));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_NEAR(keys[0].time, 1 + 12 * frame, 1e-9);
    EXPECT_EQ(keys[0].value, 1.0);
    EXPECT_NEAR(keys[1].time, 3, 1e-9);
    EXPECT_EQ(keys[1].value, 0.2);
}

// In graph mode the outgoing handle of the first key, dragged to (1.5 s, 80 %), gives that
// side the speed and influence that put the handle there.
TEST_F(EditorPointerScreen, DraggingAnEaseHandleReshapesTheKeysEase) {
    ASSERT_NO_FATAL_FAILURE(open_project(keyed_project(), {kSolid}));
    ASSERT_NO_FATAL_FAILURE(show_solid_rows());
    controller::update_editor(app, editor.downgrade(), [](Editor& e, EditorHost&) {
        e.show_graph = true;
        e.graph_property = GraphProperty{kSolid, kOpacity};
    });
    settle();
    shoot("graph_before");
    const std::size_t steps = session().history.steps.size();
    const std::optional<commands::GraphedProperty> graphed = commands::graphed_property(read(), kSolid, kOpacity);
    ASSERT_TRUE(graphed);
    const commands::GraphLayout layout = commands::value_graph(read(), *graphed).layout;
    // A new smooth key's handles lie a third of the way to the next key, level with it.
    const gui::Point handle = timeline_point(1 + 2.0 / 3, layout.y_of(1.0));
    drag(handle, {timeline_point(1.25, layout.y_of(0.9)), timeline_point(1.5, layout.y_of(0.8))});
    wait_for_frame();
    shoot("graph_eased");

    EXPECT_EQ(session().history.steps.size(), steps + 1);
    EXPECT_EQ(last_step(), "Shape movement");
    const std::vector<animation::Key<double>> keys = opacity_keys(*layer(kSolid));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_NEAR(keys[0].ease_out.speed, (0.8 - 1.0) / 0.5, 1e-3);
    EXPECT_NEAR(keys[0].ease_out.influence, 0.5 / 2, 1e-3);
    EXPECT_EQ(keys[0].ease_in, animation::Ease{});
    EXPECT_EQ(keys[1].ease_in, animation::Ease{});
    EXPECT_EQ(keys[0].time, 1.0);
    EXPECT_EQ(keys[1].time, 3.0);
}

}  // namespace
}  // namespace editor::views
