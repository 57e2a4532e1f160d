// Presses on the viewer: what each tool starts, the Select tool's hit order and how a
// press picks and selects layers.

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/viewer_press.hpp"

namespace editor::commands {
namespace {

using testing::box_at;
using testing::EditorFixture;
using testing::layer_of;
using testing::placed;
using testing::project_with;
using testing::solid_layer;

model::Layer text_layer(std::uint64_t id, std::string text) {
    model::TextLayer content;
    content.text = std::move(text);
    return layer_of(id, std::move(content));
}

// A shape layer whose first item is a group holding a fill, then a path.
model::Layer shape_with_path(std::uint64_t id) {
    // The group is item 0 of the shape and the path is item 1 inside it, behind the fill, so tests
    // address this path as {0, 1}. Its last vertex, (40, 30), is point 2.
    animation::Path path;
    path.vertices = {{{0, 0}, {}, {}}, {{40, 0}, {}, {}}, {{40, 30}, {}, {}}};
    model::Group group;
    group.transform.position = animation::Vec2{10, 20};
    group.items.push_back({model::FillItem{}});
    group.items.push_back({model::shape::Path{path}});
    model::content::Shape shape;
    shape.items.push_back({std::move(group)});
    return layer_of(id, std::move(shape));
}

// Shape contents whose one path has its first vertex where layer 1 of the point tests puts
// the composition point (x, y).
model::content::Shape shape_at(double x, double y) {
    // The layer maps a local point p to 100 + 2 * p, and this undoes it: for (300, 100) the vertex
    // is (100, 0). The second vertex lands at (100, 200), well away from the pressed point, so
    // only the first can be grabbed.
    animation::Path path;
    path.vertices = {{{(x - 100) / 2, (y - 100) / 2}, {}, {}}, {{0, 50}, {}, {}}};
    model::content::Shape shape;
    shape.items.push_back({model::shape::Path{path}});
    return shape;
}

// A position with a linear key per (time, point).
animation::Animated<animation::Vec3> keyed_position(const std::vector<std::pair<double, animation::Vec3>>& keys) {
    // Keys go into the track in the order given. Callers list them with rising times, 0 then 1,
    // and the result is dereferenced at once, so a list from which no track can be built must not
    // be passed.
    std::vector<animation::Key<animation::Vec3>> built;
    for (const auto& key : keys) built.push_back(animation::key_at(key.first, key.second, animation::Interp::Linear));
    return animation::Animated<animation::Vec3>(*animation::track_from_keys_vec3(std::move(built)));
}

// With the canvas origin at zero and the default view, window coordinates equal composition
// coordinates, so tests can press at the numbers they gave their boxes. The wide viewport keeps
// presses such as (500, 500) on the viewer. Tests that need another zoom, origin or viewport
// overwrite these fields after construction.
struct ViewerPressTest : EditorFixture {
    ViewerPressTest() {
        host.canvas_origin = ViewerPoint{0, 0};
        host.view = canvas::surface::ViewTransform{};
        host.viewport = ViewerPoint{4000, 4000};
    }
    // Goes through viewer_press as a real left button event, so tool choice, focus and hit order
    // are all exercised. Coordinates narrow to float; the tests use whole numbers and halves,
    // which survive that exactly and let points be compared with plain equality.
    void press(double x, double y, int clicks = 1, gui::Modifiers modifiers = {}) {
        viewer_press(editor, host,
                     gui::MouseDownEvent{
                         gui::MouseButton::Left, {static_cast<float>(x), static_cast<float>(y)}, modifiers, clicks});
    }
    template <class Kind>
    const Kind* drag_as() {
        // Null means either no drag or a drag of another kind. A test that must show that nothing
        // started checks editor.drag itself.
        return editor.drag ? std::get_if<Kind>(&*editor.drag) : nullptr;
    }
    std::vector<std::uint64_t> selected() { return session().selection.layers; }
};

// The flags are given by position: the first is control and the third is shift. Reordering the
// fields of gui::Modifiers would silently change which key these two constants hold down.
const gui::Modifiers kControl{true, false, false, false, false};
const gui::Modifiers kShift{false, false, true, false, false};

// Boxes are tried from the last drawn to the first, and a box holds its top left edges but not its
// right and bottom ones: a 100 wide box at 0 covers 0 up to, but not including, 100. A press on an
// unselected layer replaces the selection, control appends to it, and a press on a selected layer
// keeps the whole list in its order so that the group moves together.
TEST_F(ViewerPressTest, PickingTakesTheTopmostBoxAndKeepsOrExtendsTheSelection) {
    struct Case {
        const char* name;
        std::vector<std::uint64_t> before;
        bool control;
        CompPoint at;
        std::vector<std::uint64_t> after;
        std::optional<std::vector<std::uint64_t>> moved;  // none: no drag
    };
    // Only box 2 covers (140, 140), since it runs from 50 to 150. At (160, 160) box 3 was drawn
    // after box 4 but has no width, so the press falls through to layer 4.
    const Case cases[] = {
        {"top left edge holds", {}, false, {0, 0}, {1}, {{1}}},
        {"right edge does not", {}, false, {100, 10}, {}, std::nullopt},
        {"bottom edge does not", {1}, false, {10, 100}, {}, std::nullopt},
        {"overlap: later box wins", {}, false, {75, 75}, {2}, {{2}}},
        {"another layer replaces", {1}, false, {140, 140}, {2}, {{2}}},
        {"selected layer keeps the selection", {2, 1}, false, {10, 10}, {2, 1}, {{2, 1}}},
        {"control adds a layer", {1}, true, {140, 140}, {1, 2}, {{1, 2}}},
        {"control beside every layer moves the selection", {2, 1}, true, {500, 500}, {2, 1}, {{2, 1}}},
        {"control beside every layer without selection", {}, true, {500, 500}, {}, std::nullopt},
        {"flat box on top is passed over", {}, false, {160, 160}, {4}, {{4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh editor for each case keeps the drag and selection of one case from deciding the
        // next.
        editor = Editor{};
        open(project_with({solid_layer(1), solid_layer(2), solid_layer(3), solid_layer(4)}));
        // The drawing order 1, 4, 2, 3, 9 differs from the order of the ids, so the expected hits
        // follow from the boxes and not from the layer list. Box 9 is drawn last over box 1 and
        // would win at (0, 0) if boxes without a layer were not skipped.
        add_drawn_box(box_at(1, 0, 0));
        add_drawn_box(box_at(4, 150, 150, 20, 20));
        add_drawn_box(box_at(2, 50, 50));
        add_drawn_box(box_at(3, 150, 150, 0, 20));
        add_drawn_box(box_at(9, 0, 0));  // a layer gone since the frame was drawn
        select(c.before);
        press(c.at.x, c.at.y, 1, c.control ? kControl : gui::Modifiers{});
        EXPECT_EQ(selected(), c.after);
        const auto* move = drag_as<drag::MoveLayers>();
        // Stops the test before the optional below is dereferenced when a move started that the
        // case did not expect.
        ASSERT_EQ(move != nullptr, c.moved.has_value());
        if (!move) continue;
        EXPECT_EQ(move->layers, *c.moved);
        EXPECT_EQ(move->last, c.at);
    }
}

TEST_F(ViewerPressTest, BoxesDrawnForAnotherViewAreNotHit) {
    open(project_with({solid_layer(1)}));
    add_drawn_box(box_at(1, 0, 0));
    // The boxes carry the view they were drawn for. Marking them as belonging to composition 7
    // makes them stale, so (10, 10) hits nothing although layer 1's box covers it.
    editor.layer_boxes_of.comp = 7;
    press(10, 10);
    EXPECT_TRUE(selected().empty());
    EXPECT_FALSE(editor.drag);
}

// The layer 1 of every case: placed at (100, 100) at scale 2 and drawn there, 100 x 100 of
// its own units, so that its box runs from (100, 100) to (300, 300).
TEST_F(ViewerPressTest, SelectToolGrabsPointsBeforeLayersInOrder) {
    // Each case presses one point and checks which target took it. The order shown by the stacked
    // cases is follow square, mask point, shape point, box handle, position key, and last the
    // layer itself.
    struct Case {
        const char* name;
        std::function<void(ViewerPressTest&, model::Layer&)> setup;  // before and after opening
        CompPoint at;
        double zoom;
        std::function<void(ViewerPressTest&)> check;
    };
    // Four follow points far outside the layer's box, so a miss cannot turn into a layer move. The
    // second is at (600, 600): a press 17 units to its right grabs it, one 19 units away does not.
    const auto follow = [](ViewerPressTest& t, model::Layer&) {
        t.editor.tracker = TrackerSetup{1, 20, {{{500, 500}, {600, 600}, {700, 700}, {800, 800}}}, 1, {}};
    };
    // The empty first mask shifts the real one to index 1, which shows that the focused mask is
    // used and not simply the first. Its points (10, 10) and (90, 10) are drawn at (120, 120) and
    // (280, 120), so a press at (281, 121) is one unit off point 1 on both axes.
    const auto masked = [](ViewerPressTest&, model::Layer& l) {
        model::Mask mask;
        mask.path = animation::Path{{{{10, 10}, {}, {}}, {{90, 10}, {}, {}}}, true};
        l.masks = {model::Mask{}, mask};
    };
    // The key at time 1 puts a path point at (150, 170), inside the layer's box. A press at (152,
    // 168) must therefore find the key before the layer beneath it.
    const auto keyed = [](ViewerPressTest&, model::Layer& l) {
        l.transform.position.value = keyed_position({{0, {100, 100, 0}}, {1, {150, 170, 0}}});
    };
    // Targets stacked on one point: the box's top right corner (300, 100), where the mask's
    // second vertex and the second key of the position lie too.
    const auto stacked_mask = [](ViewerPressTest&, model::Layer& l) {
        // The second point is (100, 0) in layer units, which is drawn at 100 + 2 * 100 = 300
        // across and 100 + 2 * 0 = 100 down.
        model::Mask mask;
        mask.path = animation::Path{{{{10, 10}, {}, {}}, {{100, 0}, {}, {}}}, true};
        l.masks = {model::Mask{}, mask};
    };
    const auto stacked_key = [](ViewerPressTest&, model::Layer& l) {
        l.transform.position.value = keyed_position({{0, {100, 100, 0}}, {1, {300, 100, 0}}});
    };
    const auto is_mask_point = [](ViewerPressTest& t) { EXPECT_TRUE(t.drag_as<drag::MaskPoint>()); };
    const Case cases[] = {
        {"follow square over a mask point",
         [&](ViewerPressTest& t, model::Layer& l) {
             stacked_mask(t, l);
             // Laid over the stacked mask, so the same press could take the follow square, the
             // mask point or the corner handle.
             t.editor.tracker = TrackerSetup{1, 20, {{{300, 100}, {600, 600}, {}, {}}}, 1, {}};
         },
         {300, 100},
         1,
         [](ViewerPressTest& t) { EXPECT_TRUE(t.drag_as<drag::FollowHandle>()); }},
        {"mask point over a shape point and a box handle",
         [&](ViewerPressTest& t, model::Layer& l) {
             stacked_mask(t, l);
             l.content = shape_at(300, 100);
         },
         {300, 100},
         1,
         is_mask_point},
        {"shape point over a box handle",
         [](ViewerPressTest&, model::Layer& l) { l.content = shape_at(300, 100); },
         {300, 100},
         1,
         [](ViewerPressTest& t) { EXPECT_TRUE(t.drag_as<drag::ShapePoint>()); }},
        {"box handle over a position key",
         stacked_key,
         {300, 100},
         1,
         [](ViewerPressTest& t) { EXPECT_TRUE(t.drag_as<drag::Resize>()); }},
        {"follow square, 2nd point, within tolerance",
         follow,
         {617, 600},
         1,
         [](ViewerPressTest& t) {
             const auto* d = t.drag_as<drag::FollowHandle>();
             // An ASSERT inside a check returns from that lambda only, so the remaining cases
             // still run.
             ASSERT_TRUE(d);
             EXPECT_EQ(d->handle, 1u);
             EXPECT_EQ(d->last, (CompPoint{617, 600}));
         }},
        {"follow square misses beyond tolerance",
         follow,
         {619, 600},
         1,
         [](ViewerPressTest& t) { EXPECT_FALSE(t.editor.drag); }},
        {"follow square of a layer not selected",
         [](ViewerPressTest& t, model::Layer&) {
             // The tracker belongs to layer 2 while layer 1 is selected, so its square is ignored
             // and the press reaches layer 1's box.
             t.editor.tracker = TrackerSetup{2, 20, {{{200, 200}}}, 0, {}};
         },
         {200, 200},
         1,
         [](ViewerPressTest& t) { EXPECT_TRUE(t.drag_as<drag::MoveLayers>()); }},
        {"follow square of another composition",
         [](ViewerPressTest& t, model::Layer&) {
             // The view names composition 9 outright, so the loop below leaves it alone and the
             // square counts as drawn elsewhere. Nothing else lies at (500, 500), hence no drag.
             t.editor.tracker = TrackerSetup{1, 20, {{{500, 500}}}, 0, {}, CompView{0, 9}};
         },
         {500, 500},
         1,
         [](ViewerPressTest& t) { EXPECT_FALSE(t.editor.drag); }},
        {"focused mask point through the drawn box",
         masked,
         {281, 121},
         1,
         [](ViewerPressTest& t) {
             const auto* d = t.drag_as<drag::MaskPoint>();
             ASSERT_TRUE(d);
             EXPECT_EQ(d->layer, 1u);
             EXPECT_EQ(d->mask, 1u);
             EXPECT_EQ(d->point, 1u);
         }},
        {"box handle: right centre",
         nullptr,
         {306, 200},
         1,
         [](ViewerPressTest& t) {
             // The handle is at (300, 200) and the press 6 units to its right. The drag keeps the
             // pressed point rather than the handle's, together with the layer's scale at that
             // moment. The pivot equals the layer's position, here also the box's top left corner.
             const auto* d = t.drag_as<drag::Resize>();
             ASSERT_TRUE(d);
             EXPECT_EQ(d->layer, 1u);
             EXPECT_EQ(d->pivot, (CompPoint{100, 100}));
             EXPECT_EQ(d->press, (CompPoint{306, 200}));
             EXPECT_EQ(d->scale, (CompPoint{2, 2}));
         }},
        {"box handle at zoom 4: 2 units only",
         nullptr,
         {303, 200},
         4,
         [](ViewerPressTest& t) { EXPECT_FALSE(t.editor.drag); }},
        {"box handle at zoom 0.5: 16 units",
         nullptr,
         {315, 200},
         0.5,
         [](ViewerPressTest& t) { EXPECT_TRUE(t.drag_as<drag::Resize>()); }},
        {"position key away from the playhead",
         keyed,
         {152, 168},
         1,
         [](ViewerPressTest& t) {
             const auto* d = t.drag_as<drag::PathKeys>();
             ASSERT_TRUE(d);
             EXPECT_EQ(d->layer, 1u);
             EXPECT_EQ(d->key_time, 1.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor = Editor{};
        model::Layer layer = placed(solid_layer(1), 100, 100, 2);
        // Runs once, before the project is opened, because it edits the layer that is then copied
        // into the project. Cases without a set-up pass nullptr, and calling an empty
        // std::function would throw.
        if (c.setup) c.setup(*this, layer);
        open(project_with({layer, solid_layer(2)}));
        // A set-up left without a composition was made for the document just opened.
        if (editor.tracker && editor.tracker->view.comp == 0) editor.tracker->view = *current_view(editor);
        add_drawn_box(box_at(1, 100, 100, 100, 100, 2));
        select({1});
        // Points of a mask or path are offered only for what is focused, so the focus goes into
        // the session after opening and selecting. It names layer 1 and mask 1, the non-empty one.
        if (!layer.masks.empty()) session().selection.focus = document::MaskFocus{1, 1};
        if (std::holds_alternative<model::content::Shape>(layer.content))
            session().selection.shape_item = document::ShapeItemRef{1, {0}};
        host.view = canvas::surface::ViewTransform{0, 0, c.zoom, 0};
        // Cases give composition points. With no pan and the origin at zero, the window point is
        // that times the zoom: 303 at zoom 4 is pressed at 1212.
        press(c.at.x * c.zoom, c.at.y * c.zoom);
        c.check(*this);
    }
}

// The playhead is at time 0, where the first key puts its path point at (150, 150), exactly under
// the press. Such a key yields to the layer, unlike the key at time 1 in the test above. The box
// runs from 100 to 300, which keeps its handles out of reach of that point.
TEST_F(ViewerPressTest, AKeyAtThePlayheadIsPassedOverForTheLayer) {
    model::Layer layer = placed(solid_layer(1), 0, 0);
    layer.transform.position.value = keyed_position({{0, {150, 150, 0}}, {1, {400, 400, 0}}});
    open(project_with({layer}));
    add_drawn_box(box_at(1, 100, 100, 200, 200));
    select({1});
    press(150, 150);
    const auto* move = drag_as<drag::MoveLayers>();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->layers, std::vector<std::uint64_t>{1});
}

TEST_F(ViewerPressTest, APointOfTheSelectedShapePathLiesThroughItsGroup) {
    model::Layer shape = placed(shape_with_path(1), 100, 0);
    open(project_with({shape}));
    // The large box keeps its handles away from the press while still covering it, so a missed
    // vertex would show up as a layer move. The press itself is 2 units off the vertex at (150,
    // 50) on both axes.
    add_drawn_box(box_at(1, 0, 0, 1000, 1000));
    session().selection = only_layer(1);
    session().selection.shape_item = document::ShapeItemRef{1, {0, 1}};
    press(152, 52);  // vertex (40, 30) + group (10, 20) + layer (100, 0)
    const auto* d = drag_as<drag::ShapePoint>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->layer, 1u);
    EXPECT_EQ(d->path, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(d->point, 2u);
}

TEST_F(ViewerPressTest, ADoubleClickTypesIntoTextOrPicksTheFirstShapePath) {
    model::Layer empty_shape = layer_of(3, model::content::Shape{});
    open(project_with({text_layer(1, "Hello"), shape_with_path(2), empty_shape, solid_layer(4)}));
    // Boxes start at 200, 400, 600 and 800 and are 100 wide, so none overlap and 200 * id + 10
    // lies inside layer id only.
    for (std::uint64_t id = 1; id <= 4; ++id) add_drawn_box(box_at(id, 200.0 * static_cast<double>(id), 0));
    // Set so that the check below can see the double click clear it when text editing starts.
    session().history.last_gesture = host.now();

    press(210, 10, 2);
    ASSERT_TRUE(editor.text_edit);
    // The caret stands after the five letters of "Hello".
    EXPECT_EQ(*editor.text_edit, (TextEdit{*current_view(editor), 1, 5, 0, std::nullopt}));
    EXPECT_FALSE(session().history.last_gesture);
    EXPECT_TRUE(editor.refocus);
    EXPECT_FALSE(editor.drag);
    EXPECT_EQ(selected(), std::vector<std::uint64_t>{1});

    press(410, 10, 2);
    EXPECT_FALSE(editor.drag);
    // Path {0, 1}: the search goes into the group and passes over the fill at {0, 0}.
    EXPECT_EQ(session().selection.shape_item, (document::ShapeItemRef{2, {0, 1}}));
    EXPECT_EQ(selected(), std::vector<std::uint64_t>{2});

    // A shape without a path and a solid have nothing to open on a double click, so it acts as a
    // single press and starts a move.
    for (const std::uint64_t id : {3u, 4u}) {
        press(200.0 * static_cast<double>(id) + 10, 10, 2);
        const auto* move = drag_as<drag::MoveLayers>();
        ASSERT_TRUE(move) << id;
        EXPECT_EQ(move->layers, std::vector<std::uint64_t>{id});
    }
    EXPECT_EQ(steps(), 0u);
}

// Cases compare the index of the drag's alternative, so reordering the drag variant breaks this
// table even when the tools still work. Region mode is looked at before the tool, which is why it
// also wins over the hand.
TEST_F(ViewerPressTest, EachToolStartsItsDrag) {
    model::Layer camera = layer_of(5, model::Camera{});
    struct Case {
        const char* name;
        Tool tool;
        bool region;
        std::size_t kind;  // the drag's kind
    };
    const Case cases[] = {
        {"hand", Tool::Hand, false, 1},
        {"rectangle", Tool::Rectangle, false, 7},
        {"ellipse", Tool::Ellipse, false, 7},
        {"polygon", Tool::Polygon, false, 7},
        {"star", Tool::Star, false, 7},
        {"region mode, any tool", Tool::Select, true, 8},
        {"region mode over hand", Tool::Hand, true, 8},
        {"pan behind", Tool::PanBehind, false, 3},
        {"rotate", Tool::Rotate, false, 5},
        {"orbit", Tool::Orbit, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor = Editor{};
        open(project_with({placed(solid_layer(1), 30, 40), camera}));
        add_drawn_box(box_at(1, 0, 0));
        editor.tool = c.tool;
        editor.region_mode = c.region;
        // A leftover drag and an open layer menu: the press has to replace the first and close the
        // second.
        editor.drag = drag::Scrub{};
        editor.layer_menu = LayerMenu{};
        press(60, 80);
        EXPECT_TRUE(editor.refocus);
        EXPECT_FALSE(editor.layer_menu);
        ASSERT_TRUE(editor.drag);
        EXPECT_EQ(editor.drag->index(), c.kind);
    }
    // The drags' data.
    editor.tool = Tool::Star;
    // Continues with the editor of the last case, whose region mode is off; otherwise region mode
    // would win over the tools set here.
    press(60, 80);
    ASSERT_TRUE(drag_as<drag::DrawShape>());
    EXPECT_EQ(drag_as<drag::DrawShape>()->kind, document::ShapeKind::Star);
    editor.tool = Tool::Rotate;
    press(60, 80);
    const auto* rotate = drag_as<drag::Rotate>();
    ASSERT_TRUE(rotate);
    EXPECT_EQ(rotate->layer, 1u);
    EXPECT_EQ(rotate->pivot, (CompPoint{30, 40}));
    // From the pivot (30, 40) to the press (60, 80) is 30 across and 40 down. Measured from the
    // box's corner, the angle would come out the same, so the pivot is checked separately.
    EXPECT_DOUBLE_EQ(rotate->last_angle, std::atan2(40.0, 30.0));
    EXPECT_EQ(selected(), std::vector<std::uint64_t>{1});
    editor.tool = Tool::PanBehind;
    press(60, 80);
    EXPECT_EQ(drag_as<drag::MovePivot>()->layer, 1u);
    editor.tool = Tool::Orbit;
    press(60, 80);
    EXPECT_EQ(drag_as<drag::OrbitCamera>()->camera, 5u);
}

TEST_F(ViewerPressTest, RotateAndPanBehindBesideEveryLayerStartNothing) {
    open(project_with({solid_layer(1)}));
    add_drawn_box(box_at(1, 0, 0));
    select({1});
    for (const Tool tool : {Tool::Rotate, Tool::PanBehind}) {
        editor.tool = tool;
        // The old drag is put back for both tools, so an empty drag afterwards shows that the
        // press dropped it even though it hit no layer.
        editor.drag = drag::Scrub{};
        press(500, 500);
        EXPECT_FALSE(editor.drag);
    }
    EXPECT_TRUE(selected().empty());
}

// The active camera comes first, even below another one. If there is none, or its id no longer
// exists as with 9, the camera last in the layer list is taken. With no camera at all the press
// leaves a message and no drag.
TEST_F(ViewerPressTest, TheOrbitToolFindsItsCameraOrAsksForOne) {
    const model::Layer cam2 = layer_of(2, model::Camera{});
    const model::Layer cam4 = layer_of(4, model::Camera{});
    struct Case {
        const char* name;
        std::vector<model::Layer> layers;
        std::optional<std::uint64_t> active;
        std::optional<std::uint64_t> camera;
    };
    const Case cases[] = {
        {"active camera", {cam2, solid_layer(3), cam4}, 2, 2},
        {"topmost camera", {cam2, cam4, solid_layer(3)}, std::nullopt, 4},
        {"active camera deleted", {cam2, solid_layer(3), cam4}, 9, 4},
        {"no camera", {solid_layer(3)}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor = Editor{};
        model::Project project = project_with(c.layers);
        // Has to happen before the project is moved into the editor on opening.
        model::mut(project.comps, 0).active_camera = c.active;
        open(std::move(project));
        editor.tool = Tool::Orbit;
        // Toasts are counted against this number, not against zero, so messages left by earlier
        // cases cannot disturb the check.
        const std::size_t toasts_before = toasts().size();
        press(5, 5);
        if (c.camera) {
            ASSERT_TRUE(drag_as<drag::OrbitCamera>());
            EXPECT_EQ(drag_as<drag::OrbitCamera>()->camera, *c.camera);
            EXPECT_EQ(toasts().size(), toasts_before);
        } else {
            EXPECT_FALSE(editor.drag);
            EXPECT_EQ(toasts().back(), "Add a camera first: Layer, New camera.");
        }
    }
}

// The zoom centre is the window point minus the canvas origin, (110 - 10, 220 - 20) = (100, 200);
// the view's own pan and zoom are not taken out of it. Shift turns the factor 1.5 into 1 / 1.5,
// and control changes nothing.
TEST_F(ViewerPressTest, TheZoomToolZoomsAboutThePressedViewPoint) {
    open(project_with({}));
    host.canvas_origin = ViewerPoint{10, 20};
    host.view = canvas::surface::ViewTransform{5, 6, 2, 0};
    editor.tool = Tool::Zoom;
    press(110, 220);
    press(110, 220, 1, kShift);
    press(110, 220, 1, kControl);
    using Zoom = testing::FakeEditorHost::Zoom;
    EXPECT_EQ(host.zooms,
              (std::vector<Zoom>{{true, 1.5, {100, 200}}, {true, 1 / 1.5, {100, 200}}, {true, 1.5, {100, 200}}}));
    EXPECT_FALSE(editor.drag);
}

// The hand tool would start a drag anywhere on the viewer, so the surviving Scrub shows that the
// press stopped before reaching the tool. A viewport 100 wide ends before x = 100, so its right
// edge already counts as outside.
TEST_F(ViewerPressTest, APressOffTheViewerOrBeforeItPaintedOnlyAsksForFocus) {
    open(project_with({solid_layer(1)}));
    add_drawn_box(box_at(1, 0, 0));
    editor.tool = Tool::Hand;
    editor.drag = drag::Scrub{};
    host.viewport = ViewerPoint{100, 100};
    const std::size_t notified = host.documents.notified;
    press(100, 50);  // right of the viewport
    EXPECT_TRUE(editor.refocus);
    EXPECT_TRUE(drag_as<drag::Scrub>());
    // Without a view there is no way to place the press. The point (10, 10) is inside the
    // viewport, so the missing view alone holds it back.
    host.view.reset();
    press(10, 10);
    EXPECT_TRUE(drag_as<drag::Scrub>());
    EXPECT_EQ(host.documents.notified, notified);
}

}  // namespace
}  // namespace editor::commands
