// Drags on the viewer: the edit each move makes, the undo steps, the pointer readout, the
// refusals, and what the release makes of drawn shapes and regions.

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "animation/path_builders.hpp"
#include "command_feedback.hpp"
#include "document/templates/template_origin.hpp"
#include "editor/commands/drawn_shape.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/held_drag.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/viewer_drag.hpp"
#include "editor/commands/viewer_press.hpp"

namespace editor::commands {
namespace {

using animation::Vec3;
using testing::box_of;
using testing::EditorFixture;
using testing::layer_of;
using testing::locked;
using testing::project_with;
using testing::solid_layer;
using namespace std::chrono_literals;

model::Layer with_scale(model::Layer layer, double s) {
    layer.transform.scale.value = Vec3{s, s, 1};
    return layer;
}

model::Layer child_of(model::Layer layer, std::uint64_t parent) {
    layer.parent = parent;
    return layer;
}

model::Layer at(model::Layer layer, Vec3 position) {
    layer.transform.position.value = position;
    return layer;
}

// The layer with a puppet effect holding one pin at `p`.
model::Layer with_pin(model::Layer layer, animation::Vec2 p) {
    model::effects::Puppet puppet;
    puppet.pins.push_back({p, model::AnimVec2(p)});
    layer.effects.push_back({true, model::Effect{std::move(puppet)}});
    return layer;
}

// Builds linear keys, so a value between two of them can be worked out by hand. The track is
// dereferenced unchecked, so callers must pass keys that make a valid track.
animation::Animated<Vec3> keyed_positions(const std::vector<std::pair<double, Vec3>>& keys) {
    std::vector<animation::Key<Vec3>> built;
    for (const auto& [t, v] : keys) built.push_back(animation::key_at(t, v, animation::Interp::Linear));
    return animation::Animated<Vec3>(*animation::track_from_keys_vec3(std::move(built)));
}

// The time is the layer's own, not the playhead's; for an unkeyed position it makes no difference.
Vec3 position_of(const model::Layer& layer, double t) {
    return animation::animated_value_at(layer.transform.position.value, t);
}

void expect_near(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
}

// Feeds the drag handlers synthetic pointer events and reads back the project, the undo steps and
// the toasts. Many tests loop over cases within one fixture, so state that outlives a case has to
// be reset or counted from a baseline.
struct ViewerDragTest : EditorFixture {
    // Opens the layers on a laid-out viewer that shows composition units as window pixels,
    // with a template tour running.
    void open_layers(std::vector<model::Layer> layers) {
        // A fresh editor drops any drag, tool or region an earlier case in the same loop left
        // behind, and the tour list is emptied for the same reason.
        editor = Editor{};
        host.documents.tour_steps.clear();
        model::Project project = project_with(std::move(layers));
        // Assets 3 and 7 give image and audio layers something to refer to; the drawn-shape cases
        // use both ids.
        model::Asset picture = testing::movie_asset(3);
        picture.kind = model::AssetKind::Image;
        project.assets.push_back(picture);
        model::Asset sound = testing::movie_asset(7);
        sound.kind = model::AssetKind::Audio;
        project.assets.push_back(sound);
        open(std::move(project));
        session().template_origin = document::template_origin_of(document::TemplateKind::Logo);
        // With the origin at zero and a default view, window and composition coordinates are
        // equal, so the numbers in the cases can be read as either. The viewport is large enough
        // that only deliberate points fall outside it.
        host.canvas_origin = ViewerPoint{0, 0};
        host.view = canvas::surface::ViewTransform{};
        host.viewport = ViewerPoint{4000, 4000};
    }
    // With `held` false the event carries no pressed button, which is how a plain hover reaches
    // the handler.
    void move_to(float x, float y, bool held = true) {
        gui::MouseMoveEvent event;
        event.position = {x, y};
        if (held) event.pressed_button = gui::MouseButton::Left;
        viewer_drag_move(editor, host, event);
    }
    void release() { viewer_drag_end(editor, host, gui::MouseUpEvent{}); }
    // Runs a whole drag from start to release. The clock advances 100 ms after each move, which is
    // below the 0.6 s pause that would split the undo step, so a drag through several points still
    // counts as one.
    void drag_through(CanvasDrag drag, const std::vector<gui::Point>& moves) {
        start_drag(editor, std::move(drag));
        for (const gui::Point& p : moves) {
            move_to(p.x, p.y);
            host.documents.clock += 100ms;
        }
        release();
    }
    // Keeps only the second half of each recorded pair, the name of the step taken.
    std::vector<std::string> tour() {
        std::vector<std::string> taken;
        for (const auto& step : host.tour_steps()) taken.push_back(step.second);
        return taken;
    }
};

// Each case drags one kind of handle and checks the resulting value, the step count and the label.
// Most of the layers carry a scale of 2 somewhere, so a delta applied in the wrong space shows up
// as a wrong number.
TEST_F(ViewerDragTest, EachDragEditsItsLayerAsOneLabelledStep) {
    model::Layer masked = solid_layer(1);
    masked.masks.push_back({});
    masked.masks[0].path = animation::rect_path(0, 0, 100, 100);

    model::Group group;
    group.transform.scale = model::Vec2{2, 2};
    group.items.push_back({model::shape::Path{animation::rect_path(0, 0, 10, 10)}});
    const model::Layer shape = layer_of(1, model::content::Shape{{model::ShapeItem{group}}});

    model::Camera camera;
    // The camera starts 1000 units from the origin along z; the orbit case expects that distance
    // to be kept.
    const model::Layer camera_layer = at(layer_of(1, camera), {0, 0, -1000});

    // Layer 2 hangs under layer 1, which the case scales by 2, so its keys are stored in units
    // twice the size of a composition unit.
    model::Layer keyed = child_of(solid_layer(2), 1);
    keyed.transform.position.value = keyed_positions({{0, {0, 0, 0}}, {1, {100, 0, 0}}});

    // The press angle for a point 100 left of the pivot and 10 below it, just short of a half
    // turn. The move then goes to 10 above, where atan2 jumps to a negative angle.
    const double behind = std::atan2(10.0, -100.0);
    struct Case {
        const char* name;
        std::vector<model::Layer> layers;
        CanvasDrag drag;
        std::vector<gui::Point> moves;
        const char* label;
        std::function<void(ViewerDragTest&)> check;
    };
    const Case cases[] = {
        {"move layers through a scaled parent",
         {with_scale(solid_layer(1), 2), at(child_of(solid_layer(2), 1), {10, 10, 5})},
         drag::MoveLayers{{100, 100}, {2}},
         {{110, 100}, {120, 120}},
         "Move",
         [](ViewerDragTest& t) {
             // The pointer travels (20, 20) from the press in total, which is (10, 10) in the
             // parent scaled by 2. Added to (10, 10) that makes (20, 20), and z stays 5.
             expect_near(position_of(t.layer(2), 0), {20, 20, 5});
         }},
        {"move pivot keeps the picture in place",
         {with_scale(solid_layer(1), 2)},
         drag::MovePivot{1, {0, 0}},
         {{20, 10}},
         "Move pivot",
         [](ViewerDragTest& t) {
             // The anchor is in layer units, so (20, 10) on screen is (10, 5) at scale 2. The
             // position moves by the full (20, 10), and 20 - 2 * 10 = 0 shows that the picture has
             // not shifted.
             expect_near(animation::animated_value_at(t.layer(1).transform.anchor.value, 0), {10, 5, 0});
             expect_near(position_of(t.layer(1), 0), {20, 10, 0});
         }},
        {"resize by the reach from the pivot, z kept",
         {solid_layer(1)},
         drag::Resize{1, {0, 0}, {100, 0}, {1, 1}},
         {{50, 0}, {0, 200}},
         "Resize",
         [](ViewerDragTest& t) {
             // The press is 100 from the pivot and the last move is 200 from it, so the start
             // scale doubles on both axes. Only the distance counts: the pointer has also swung
             // from the x axis to the y axis.
             expect_near(animation::animated_value_at(t.layer(1).transform.scale.value, 0), {2, 2, 1});
         }},
        {"rotate a quarter turn",
         {solid_layer(1)},
         drag::Rotate{1, 0, {0, 0}},
         {{100, 100}, {0, 100}},
         "Rotate",
         [](ViewerDragTest& t) {
             // The press angle is 0 and (0, 100) lies at 90 degrees from the pivot, with the first
             // move passing through 45 on the way.
             EXPECT_NEAR(animation::animated_value_at(t.layer(1).transform.rotation.value, 0).degrees, 90, 1e-9);
         }},
        {"rotate across the half turn behind the pivot turns the short way",
         {solid_layer(1)},
         drag::Rotate{1, behind, {200, 200}},
         {{100, 190}},
         "Rotate",
         [](ViewerDragTest& t) {
             // Press and move are each atan(0.1), about 5.7 degrees, from the half turn on
             // opposite sides, so the short way is about 11.4 degrees. A plain difference of the
             // two angles would give about -348.6.
             EXPECT_NEAR(animation::animated_value_at(t.layer(1).transform.rotation.value, 0).degrees,
                         2 * std::atan(0.1) * 180 / std::numbers::pi, 1e-9);
         }},
        {"orbit turns the camera 0.004 radians a pixel",
         {camera_layer},
         drag::OrbitCamera{1, {0, 0}},
         {{100, 0}},
         "Orbit camera",
         [](ViewerDragTest& t) {
             // 100 pixels at 0.004 radians each is 0.4 radians. The camera swings around the
             // origin at its distance of 1000, so x and z change together.
             expect_near(position_of(t.layer(1), 0), {1000 * std::sin(0.4), 0, -1000 * std::cos(0.4)});
         }},
        {"mask point moves in the drawn layer's units",
         {masked},
         drag::MaskPoint{1, 0, 2, {0, 0}},
         {{20, 10}},
         "Change mask shape",
         [](ViewerDragTest& t) {
             // The drawn box has scale 2, so (20, 10) on the viewer moves the corner (100, 100) by
             // (10, 5). The neighbouring vertex is checked to prove that only the dragged one
             // moved.
             const auto path = animation::animated_value_at(t.layer(1).masks[0].path, 0);
             EXPECT_EQ(path.vertices[2].point, (animation::Vec2{110, 105}));
             EXPECT_EQ(path.vertices[1].point, (animation::Vec2{100, 0}));
         }},
        {"shape point moves in the space of its group",
         {shape},
         drag::ShapePoint{1, {0, 0}, 1, {0, 0}},
         {{20, 10}},
         "Move shape point",
         [](ViewerDragTest& t) {
             // The path sits inside a group, so two variants are unpacked. The layer has scale 1
             // and the group scale 2, so (20, 10) becomes (10, 5) and vertex 1 goes from (10, 0)
             // to (20, 5). The drawn box's scale of 2 does not enter, or the delta would be halved
             // twice.
             const auto& items = std::get<model::content::Shape>(t.layer(1).content).items;
             const auto& path = std::get<model::shape::Path>(std::get<model::Group>(items[0].v).items[0].v);
             EXPECT_EQ(animation::animated_value_at(path.path, 0).vertices[1].point, (animation::Vec2{20, 5}));
         }},
        {"a pin moves in the layer's units through its scaled parent",
         {with_scale(solid_layer(1), 2), with_pin(child_of(solid_layer(2), 1), {10, 10})},
         drag::Pin{2, 0, 0, {0, 0}},
         {{20, 10}},
         "Move a pin",
         [](ViewerDragTest& t) {
             // The parent's scale halves (20, 10) to (10, 5), which takes the pin's target from
             // (10, 10) to (20, 15).
             const auto& puppet = std::get<model::effects::Puppet>(t.layer(2).effects[0].effect);
             EXPECT_EQ(animation::animated_value_at(puppet.pins[0].to, 0), (animation::Vec2{20, 15}));
             // The rest point must stay where it is: the distance between `from` and `to` is what
             // the drag changes.
             EXPECT_EQ(puppet.pins[0].from, (animation::Vec2{10, 10}));
         }},
        {"a path key moves in the parent's space",
         {with_scale(solid_layer(1), 2), keyed},
         drag::PathKeys{2, 1.0, {0, 0}},
         {{20, 0}},
         "Move keyframes",
         [](ViewerDragTest& t) {
             // 20 pixels are 10 units under the scaled parent, so the key at time 1 goes from 100
             // to 110. The key at time 0 is not part of the drag and keeps its value.
             expect_near(position_of(t.layer(2), 1), {110, 0, 0});
             expect_near(position_of(t.layer(2), 0), {0, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_layers(c.layers);
        // The mask point case takes its scale from this box, which shows layer 1 at twice its
        // size.
        add_drawn_box(box_of(1, 2, 2));
        drag_through(c.drag, c.moves);
        EXPECT_EQ(toasts(), std::vector<std::string>{});
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(last_label(), c.label);
        c.check(*this);
        // The release must clear the held drag, or later moves would go on editing.
        EXPECT_FALSE(editor.drag);
    }
}

// Moving a layer whose position has keys adds a key instead of shifting the whole track. An ease
// of 0 gives a linear key and 2 a hold, while 9 ends up as Bezier.
TEST_F(ViewerDragTest, AnAnimatedPositionIsKeyedAtThePlayheadWithTheEasePreference) {
    struct Case {
        std::uint8_t ease;
        animation::Interp out;
    };
    for (const Case c :
         {Case{0, animation::Interp::Linear}, Case{2, animation::Interp::Hold}, Case{9, animation::Interp::Bezier}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        model::Layer layer = testing::spanning(solid_layer(1), 0, 10, 0.5);
        // At layer time 1 the linear track is halfway from 0 to 200, at x = 100. A drag of (0, 30)
        // from there gives the new key (100, 30, 0), which sorts between the two old ones.
        layer.transform.position.value = keyed_positions({{0, {0, 0, 0}}, {2, {200, 0, 0}}});
        open_layers({layer});
        host.ease = c.ease;
        session().playhead = 1.5;  // layer time 1
        drag_through(drag::MoveLayers{{0, 0}, {1}}, {{0, 30}});
        const auto* track = this->layer(1).transform.position.value.track();
        ASSERT_TRUE(track);
        const std::vector<animation::Key<Vec3>> keys = track->keys();
        ASSERT_EQ(keys.size(), 3u);
        EXPECT_EQ(keys[1].time, 1.0);
        expect_near(keys[1].value, {100, 30, 0});
        EXPECT_EQ(keys[1].interp_out, c.out);
    }
}

// The final position is 30 in all three cases, so splitting a drag into steps must not lose or
// repeat any movement. Only the number of undo steps differs.
TEST_F(ViewerDragTest, MovesCoalesceUntilTheReleaseOrAPause) {
    struct Case {
        const char* name;
        bool release_between;
        std::chrono::milliseconds pause;
        std::size_t steps;
    };
    const Case cases[] = {
        {"one drag", false, 300ms, 1},
        {"a release between two quick drags", true, 100ms, 2},
        {"a pause of more than 0.6 s within a drag", false, 700ms, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_layers({solid_layer(1)});
        start_drag(editor, drag::MoveLayers{{0, 0}, {1}});
        move_to(10, 0);
        move_to(20, 0);
        // The second drag starts at x = 20, where the first stopped. Only 100 ms pass here, so it
        // is the release, not the pause, that separates the steps.
        if (c.release_between) {
            release();
            start_drag(editor, drag::MoveLayers{{20, 0}, {1}});
        }
        host.documents.clock += c.pause;
        move_to(30, 0);
        release();
        EXPECT_EQ(steps(), c.steps);
        expect_near(position_of(layer(1), 0), {30, 0, 0});
    }
}

TEST_F(ViewerDragTest, ResizingBackToThePressRestoresTheScaleExactly) {
    model::Layer layer = solid_layer(1);
    layer.transform.scale.value = Vec3{0.37, 1.9, 0.7};
    open_layers({layer});
    drag_through(drag::Resize{1, {3.25, 7.5}, {100.5, 0.25}, {0.37, 1.9}}, {{301, 17}, {100.5f, 0.25f}});
    EXPECT_EQ(animation::animated_value_at(this->layer(1).transform.scale.value, 0), (Vec3{0.37, 1.9, 0.7}));
}

// A refusal must not end the drag or repeat its toast for each move, yet the next drag has to
// report it anew. Each case runs five moves, a release, and then a second drag of the same kind.
TEST_F(ViewerDragTest, ARefusedDragShowsOneToastAndGoesOn) {
    struct Case {
        const char* name;
        model::Layer layer;
        std::uint64_t comp_in_view;
        CanvasDrag drag;
        const char* text;
    };
    const Case cases[] = {
        {"locked layer", locked(solid_layer(1)), 1, drag::MoveLayers{{0, 0}, {1}},
         "This layer is locked. Unlock it to change it."},
        {"layer gone", solid_layer(1), 1, drag::Rotate{9, 0, {0, 0}}, "Select a layer first."},
        {"composition gone before the locked layer", locked(solid_layer(1)), 5, drag::MovePivot{1, {0, 0}},
         "That composition is gone."},
        {"orbit of a solid", solid_layer(1), 1, drag::OrbitCamera{1, {0, 0}}, "There is nothing to do here."},
        {"shape point of a solid", solid_layer(1), 1, drag::ShapePoint{1, {0}, 0, {0, 0}},
         "Select a shape layer first."},
        {"pin of a layer at scale 0", with_pin(with_scale(solid_layer(1), 0), {0, 0}), 1, drag::Pin{1, 0, 0, {0, 0}},
         "That value cannot be used."},
        {"pivot of a layer at scale 0", with_scale(solid_layer(1), 0), 1, drag::MovePivot{1, {0, 0}},
         "That value cannot be used."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_layers({c.layer});
        // Set before the drag starts, so the missing composition is met as a refusal and not as a
        // view that changed mid-drag.
        session().comp_in_view = c.comp_in_view;
        // The address is kept because an edit would put a new project in place; an unchanged
        // address shows that nothing was committed, not even an equal copy.
        const model::Project* before = &project();
        start_drag(editor, c.drag);
        const testing::Feedback said = testing::feedback_of(host, [&] {
            for (int i = 1; i <= 5; ++i) move_to(10.0f * float(i), 20);
        });
        EXPECT_EQ(said.toasts, std::vector<std::string>{c.text});
        EXPECT_EQ(said.log_records, 0u);
        EXPECT_EQ(&project(), before);
        EXPECT_EQ(steps(), 0u);
        // The drag is still held after the refusal, and it is still the same kind of drag.
        ASSERT_TRUE(editor.drag);
        EXPECT_EQ(editor.drag->index(), c.drag.index());
        release();
        start_drag(editor, c.drag);
        EXPECT_EQ(testing::feedback_of(host, [&] { move_to(10, 20); }).toasts, std::vector<std::string>{c.text})
            << "the next drag shows its refusal again";
    }
}

// A parent at scale 0 has no inverse, so a pointer movement cannot be turned into the parent's
// units. Both the move and the path key drag must refuse it, or infinite or NaN positions would
// end up in the project.
TEST_F(ViewerDragTest, AChildOfALayerAtScaleZeroIsNotMoved) {
    model::Layer keyed = child_of(solid_layer(2), 1);
    keyed.transform.position.value = keyed_positions({{0, {10, 10, 0}}, {1, {100, 0, 0}}});
    for (const CanvasDrag& drag :
         {CanvasDrag{drag::MoveLayers{{0, 0}, {2}}}, CanvasDrag{drag::PathKeys{2, 0, {0, 0}}}}) {
        SCOPED_TRACE(drag.index());
        open_layers({with_scale(solid_layer(1), 0), keyed});
        const model::Project* before = &project();
        // The toasts of the first pass are still listed in the second, so the count is compared
        // with the one before the drag. Two moves add just one toast.
        const std::size_t toasts_before = toasts().size();
        drag_through(drag, {{10, 0}, {20, 5}});
        EXPECT_EQ(toasts().size(), toasts_before + 1);
        EXPECT_EQ(toasts().back(), "That value cannot be used.");
        EXPECT_EQ(&project(), before);
        expect_near(position_of(layer(2), 0), {10, 10, 0});
    }
}

// The first move has no button held, the second is left of the viewer and the third is below its
// height of 4000. None of them may advance `last`, or the next good move would start from the
// wrong point.
TEST_F(ViewerDragTest, MovesWithoutTheButtonOrOffTheViewerLeaveTheDrag) {
    open_layers({solid_layer(1)});
    const CanvasDrag pressed = drag::MoveLayers{{0, 0}, {1}};
    start_drag(editor, pressed);
    move_to(10.5f, 10.5f, false);
    move_to(-5, 10);
    move_to(50, 4500);
    EXPECT_EQ(std::get<drag::MoveLayers>(*editor.drag).last, (CompPoint{0, 0}));
    EXPECT_EQ(steps(), 0u);
    EXPECT_TRUE(host.pans.empty());
}

// The readout is rounded down to whole units and notifies only on a change: (10.9, 10.1) still
// reads (10, 10). Leaving the viewer clears it with one notification, and moving on outside is
// silent. The steps build on each other, so their order matters.
TEST_F(ViewerDragTest, ThePointerReadoutNotifiesOnlyWhenItsWholePixelChanges) {
    open_layers({});
    struct Step {
        gui::Point at;
        std::optional<CompPoint> readout;
        bool notified;
    };
    const Step walk[] = {
        {{10.2f, 10.7f}, CompPoint{10, 10}, true}, {{10.9f, 10.1f}, CompPoint{10, 10}, false},
        {{11.0f, 10.1f}, CompPoint{11, 10}, true}, {{-1, 10}, std::nullopt, true},
        {{-2, 10}, std::nullopt, false},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(::testing::Message() << s.at.x << ", " << s.at.y);
        const std::size_t before = host.documents.notified;
        move_to(s.at.x, s.at.y, false);
        EXPECT_EQ(editor.pointer_position, s.readout);
        EXPECT_EQ(host.documents.notified != before, s.notified);
    }
}

// The pan is the window point less where the pressed point lands after zoom and turn. At zoom 2,
// (10, 10) lands at (20, 20), so the pan is (20, 40). Turned a quarter it lands at (-20, 20), so
// the pan is (60, 40).
TEST_F(ViewerDragTest, APanKeepsThePressedPointUnderThePointer) {
    struct Case {
        const char* name;
        canvas::surface::ViewTransform view;
        ViewerPoint pan;  // of the move from (10, 10) to window (40, 60)
    };
    const Case cases[] = {
        {"zoomed", {0, 0, 2, 0}, {20, 40}},
        {"zoomed and turned a quarter", {0, 0, 2, std::numbers::pi / 2}, {60, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_layers({});
        host.pans.clear();
        host.view = c.view;
        // The pressed point is given in composition units, unlike the window point of the move
        // below.
        start_drag(editor, drag::Pan{{10, 10}});
        move_to(40, 60);
        ASSERT_EQ(host.pans.size(), 1u);
        EXPECT_NEAR(host.pans[0].x, c.pan.x, 1e-9);
        EXPECT_NEAR(host.pans[0].y, c.pan.y, 1e-9);
        release();
    }
}

// The moves add up to (20, 30) from the press, and just the point named by the handle takes them:
// (100, 100) becomes (120, 130). With mode 255 no point moves. The setup belongs to the editor, so
// no undo step is made.
TEST_F(ViewerDragTest, FollowHandlesMoveTheMarkedArea) {
    struct Case {
        const char* name;
        std::uint8_t mode;
        std::size_t handle;
        CompPoint square, first;  // points 0 and 1 afterwards
    };
    const Case cases[] = {
        {"the square", 1, 0, {120, 130}, {200, 200}},
        {"the first further point", 1, 1, {100, 100}, {220, 230}},
        {"nothing marked", 255, 1, {100, 100}, {200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_layers({});
        editor.tracker = TrackerSetup{1, 30, {CompPoint{100, 100}, CompPoint{200, 200}, {}, {}}, c.mode, {}};
        drag_through(drag::FollowHandle{c.handle, {0, 0}}, {{10, 20}, {20, 30}});
        EXPECT_EQ(editor.tracker->points[0], c.square);
        EXPECT_EQ(editor.tracker->points[1], c.first);
        EXPECT_EQ(editor.tracker->size, 30);
        EXPECT_EQ(steps(), 0u);
    }
}

// A NaN pivot makes both the distance and the angle NaN. The move is dropped without a toast or an
// undo step, so the NaN never reaches the layer.
TEST_F(ViewerDragTest, AResizeOrTurnThatIsNotANumberEditsNothing) {
    const double nan = std::nan("");
    for (const CanvasDrag& d :
         {CanvasDrag{drag::Resize{1, {nan, 0}, {100, 0}, {1, 1}}}, CanvasDrag{drag::Rotate{1, 0, {nan, 0}}}}) {
        SCOPED_TRACE(d.index());
        open_layers({solid_layer(1)});
        drag_through(d, {{50, 50}});
        EXPECT_EQ(toasts(), std::vector<std::string>{});
        EXPECT_EQ(steps(), 0u);
    }
}

// Layer 2 lies in compositions 1 and 2; the drag starts in 1, and 2 comes into view before
// the next move.
TEST_F(ViewerDragTest, ADragOfAViewNoLongerShownIsDroppedUnapplied) {
    // The same layer id in both compositions is the point of the setup: looking up the id alone
    // would find a layer in the new view and move the wrong one.
    model::Project project = project_with({solid_layer(2)});
    model::Composition other = testing::comp(2);
    other.layers.push_back(solid_layer(2));
    project.comps.push_back(std::move(other));
    for (const CanvasDrag& d : {CanvasDrag{drag::MoveLayers{{0, 0}, {2}}}, CanvasDrag{drag::Rotate{2, 0, {0, 0}}}}) {
        SCOPED_TRACE(d.index());
        editor = Editor{};
        open(model::clone_project(project));
        host.canvas_origin = ViewerPoint{0, 0};
        host.view = canvas::surface::ViewTransform{};
        start_drag(editor, d);
        move_to(30, 30);
        // The first move has to land while composition 1 is in view, so that there is an open
        // gesture for the drop to end.
        ASSERT_EQ(steps(), 1u);
        session().comp_in_view = 2;
        const model::Layer before = layer(2);
        move_to(60, 90);
        EXPECT_FALSE(editor.drag);
        release();
        EXPECT_EQ(layer(2), before);
        EXPECT_EQ(steps(), 1u);
        // Dropping the drag also closes its gesture, so a later edit cannot be merged into the
        // step already made.
        EXPECT_FALSE(session().history.last_gesture);
    }
}

TEST_F(ViewerDragTest, APressThatReplacesAHeldDragEndsItsUndoStep) {
    open_layers({solid_layer(1)});
    // The box gives the press at (50, 50) something to hit, so that it starts a move of layer 1.
    add_drawn_box(box_of(1));
    start_drag(editor, drag::MoveLayers{{0, 0}, {1}});
    move_to(10, 0);
    // No release came: the next press starts a drag of its own, which is a step of its own.
    viewer_press(editor, host, gui::MouseDownEvent{.position = {50, 50}});
    ASSERT_TRUE(editor.drag && std::holds_alternative<drag::MoveLayers>(*editor.drag));
    move_to(60, 50);
    release();
    // The clock never advances here, so the two moves would have joined into one step if the press
    // had not ended the first drag. Each moves the layer by 10, which makes 20.
    EXPECT_EQ(steps(), 2u);
    expect_near(position_of(layer(1), 0), {20, 0, 0});
}

// The sides must be greater than 4, not equal: from x = 10 to 14 is refused, as is a height of 3.
// The second case drags from the lower right corner and must give the same rectangle as the first.
TEST_F(ViewerDragTest, ARegionNeedsMoreThanFourPixelsEachWay) {
    struct Case {
        CompPoint start, end;
        std::optional<render::FrameRect> region;
    };
    const Case cases[] = {
        {{10, 20}, {30, 50}, render::FrameRect{10, 20, 20, 30}},
        {{30, 50}, {10, 20}, render::FrameRect{10, 20, 20, 30}},
        {{10, 20}, {14, 50}, std::nullopt},
        {{10, 20}, {30, 23}, std::nullopt},
    };
    for (const Case& c : cases) {
        open_layers({});
        // An old region is set first to show that a drag too small clears it instead of leaving it
        // in place. Region mode ends either way.
        editor.region = render::FrameRect{1, 1, 100, 100};
        editor.region_mode = true;
        drag_through(drag::DrawRegion{c.start, c.start}, {{static_cast<float>(c.end.x), static_cast<float>(c.end.y)}});
        EXPECT_EQ(editor.region, c.region);
        EXPECT_FALSE(editor.region_mode);
        EXPECT_EQ(steps(), 0u);
    }
}

// The one group of a shape layer's contents at `index`.
const model::Group& group_at(const model::Layer& layer, std::size_t index) {
    // Both lookups throw on a layer that is not a shape, a missing index or an item that is not a
    // group, so a wrong result fails the test. The reference points into `layer`, which must
    // outlive it.
    return std::get<model::Group>(std::get<model::content::Shape>(layer.content).items.at(index).v);
}

// The focused layer decides the result: a drawn image or solid gets a mask, a drawn shape layer
// gets a group, and everything else a new shape layer. Each case also takes the "shape" step of
// the tour once.
TEST_F(ViewerDragTest, ADrawnShapeBecomesALayerAMaskOrAGroupByTheFocusedLayer) {
    model::Group kept;
    kept.name = "kept";
    const model::Layer shape_layer =
        at(with_scale(layer_of(1, model::content::Shape{{model::ShapeItem{kept}}}), 2), {100, 100, 0});
    const model::Layer image = layer_of(1, model::content::Image{3});
    struct Case {
        const char* name;
        std::vector<model::Layer> layers;
        bool selected;
        bool drawn;
        Tool tool;
        CompPoint start, end;
        const char* label;
        std::function<void(ViewerDragTest&)> check;
    };
    const Case cases[] = {
        {"a click on nothing makes a 200 x 200 rectangle layer",
         {},
         false,
         false,
         Tool::Rectangle,
         {500, 400},
         {500, 400},
         "New shape",
         [](ViewerDragTest& t) {
             EXPECT_EQ(t.layer_ids(), std::vector<std::uint64_t>{1});
             EXPECT_EQ(t.layer(1).name, "Rectangle");
             EXPECT_EQ(t.session().selection, only_layer(1));
             const model::Group& g = group_at(t.layer(1), 0);
             // A click has no size, so the default 200 x 200 is used, centred on the clicked
             // point.
             EXPECT_EQ(g.transform.position, model::AnimVec2(model::Vec2{500, 400}));
             EXPECT_EQ(std::get<model::shape::Rect>(g.items.at(0).v).size, model::AnimVec2(model::Vec2{200, 200}));
         }},
        {"a thin star drag is a click centred between its ends",
         {},
         false,
         false,
         Tool::Star,
         {100, 100},
         {300, 102},
         "New shape",
         [](ViewerDragTest& t) {
             const model::Group& g = group_at(t.layer(1), 0);
             EXPECT_EQ(t.layer(1).name, "Star");
             // The drag is 200 wide but only 2 high, too thin to give a size. The star takes the
             // default radius of 100, half of 200, and sits midway between the ends at (200, 101).
             EXPECT_EQ(g.transform.position, model::AnimVec2(model::Vec2{200, 101}));
             EXPECT_EQ(std::get<model::shape::Star>(g.items.at(0).v).outer_radius, model::AnimNumber(100.0));
         }},
        {"a rectangle over a drawn image masks it in its units",
         {image},
         true,
         true,
         Tool::Rectangle,
         {300, 250},
         {100, 50},
         "New mask",
         [](ViewerDragTest& t) {
             ASSERT_EQ(t.layer(1).masks.size(), 1u);
             model::Mask want;
             // The box starts at (100, 50) with scale 2, so (300, 250) maps to (100, 100) and
             // (100, 50) to (0, 0). The drag runs backwards, and the mask must still equal one
             // drawn forwards.
             want.path = animation::rect_path(0, 0, 100, 100);
             EXPECT_EQ(t.layer(1).masks[0], want);
             // The new mask takes the focus, and no layer is added beside the image.
             EXPECT_EQ(t.session().selection.focus, (std::optional<document::MaskFocus>{document::MaskFocus{1, 0}}));
             EXPECT_EQ(t.layer_ids().size(), 1u);
         }},
        {"an ellipse over a drawn solid masks it with an ellipse",
         {solid_layer(1)},
         true,
         true,
         Tool::Ellipse,
         {100, 50},
         {300, 250},
         "New mask",
         [](ViewerDragTest& t) {
             ASSERT_EQ(t.layer(1).masks.size(), 1u);
             // Uses the same corners as the image case, so the ellipse fills the same 100 x 100
             // square in layer units.
             EXPECT_EQ(t.layer(1).masks[0].path, model::AnimPath(animation::ellipse_path(0, 0, 100, 100)));
         }},
        {"a rectangle over an audio layer makes a shape layer",
         {layer_of(1, model::content::Audio{7})},
         true,
         true,
         Tool::Rectangle,
         {0, 0},
         {100, 100},
         "New shape",
         [](ViewerDragTest& t) {
             // An audio layer has no picture to mask, so even selected and with a drawn box it is
             // passed over, and the new layer is selected in its place.
             EXPECT_EQ(t.layer_ids(), (std::vector<std::uint64_t>{1, 2}));
             EXPECT_EQ(t.session().selection, only_layer(2));
         }},
        {"a solid that is not drawn gets a shape layer",
         {solid_layer(1)},
         true,
         false,
         Tool::Rectangle,
         {0, 0},
         {100, 100},
         "New shape",
         [](ViewerDragTest& t) {
             EXPECT_TRUE(t.layer(1).masks.empty());
             EXPECT_EQ(t.layer_ids().size(), 2u);
         }},
        {"a drawn shape layer gets the group first, in its own space",
         {shape_layer},
         true,
         true,
         Tool::Polygon,
         {100, 100},
         {300, 200},
         "Add shape",
         [](ViewerDragTest& t) {
             EXPECT_EQ(t.layer_ids().size(), 1u);
             EXPECT_EQ(t.session().selection, only_layer(1));
             const model::Group& g = group_at(t.layer(1), 0);
             EXPECT_EQ(g.name, "Polygon");
             // The drag is centred on (200, 150). Taking off the layer's position (100, 100) and
             // halving for its scale gives (50, 25). The drawn box's offset of (100, 50) would
             // have given (50, 50), so the layer's own transform is used.
             EXPECT_EQ(g.transform.position, model::AnimVec2(model::Vec2{50, 25}));
             // The shorter side is 100, so the radius is 50 on the viewer and 25 in the layer's
             // units.
             EXPECT_EQ(std::get<model::shape::Star>(g.items.at(0).v).outer_radius, model::AnimNumber(25.0));
             // The group that was there moves to index 1, so the new shape goes in ahead of it.
             EXPECT_EQ(group_at(t.layer(1), 1).name, "kept");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_layers(c.layers);
        if (c.selected) select({1});
        if (c.drawn) add_drawn_box(box_of(1, 2, 2, 100, 50));
        editor.tool = Tool::Hand;  // changed since the press: the drag holds its shape
        drag_through(drag::DrawShape{shape_kind(c.tool), c.start, c.start},
                     {{static_cast<float>(c.end.x), static_cast<float>(c.end.y)}});
        EXPECT_EQ(toasts(), std::vector<std::string>{});
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(last_label(), c.label);
        EXPECT_EQ(tour(), std::vector<std::string>{"shape"});
        c.check(*this);
    }
}

// These refusals come from the release, when the shape is applied, so they are compared as a whole
// with what the edit frame reports.
TEST_F(ViewerDragTest, DrawnShapeRefusalsAreReportedByTheEditFrame) {
    model::Layer full = solid_layer(1);
    // 64 masks are accepted as the most a layer can hold, so the one drawn here is the first to be
    // refused.
    full.masks.resize(64);
    struct Case {
        const char* name;
        model::Layer layer;
        const char* text;
    };
    const Case cases[] = {
        {"the 65th mask", full, "That value cannot be used."},
        {"a locked solid", locked(solid_layer(1)), "This layer is locked. Unlock it to change it."},
        {"a locked shape layer", locked(layer_of(1, model::content::Shape{})),
         "This layer is locked. Unlock it to change it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_layers({c.layer});
        select({1});
        add_drawn_box(box_of(1));
        // The drag already holds both its corners, so the release can apply it without any move in
        // between.
        start_drag(editor, drag::DrawShape{document::ShapeKind::Rectangle, {0, 0}, {50, 50}});
        const model::Project* before = &project();
        EXPECT_EQ(testing::feedback_of(host, [&] { release(); }), testing::frame_refusal(c.text));
        EXPECT_EQ(&project(), before);
        EXPECT_EQ(steps(), 0u);
    }
}

}  // namespace
}  // namespace editor::commands
