// Box edits of one layer and aligning the selected layers' drawn boxes.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/key_value_services.hpp"
#include "animation/kind_functions.hpp"
#include "editor/commands/box_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {
namespace {

using animation::Angle;
using animation::Interp;
using animation::Vec3;
using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Checks center_anchor, fit_to_comp, reset_transform and align_layers through the transforms, undo
// steps, labels and toasts they leave behind. A test typically builds its layers, opens them as a
// project, selects some, gives them drawn boxes with draw and then runs the command. The boxes
// come from the test, so a layer without a draw call counts as not drawn. The first three commands
// work on one layer's content box, while aligning compares boxes in the composition and turns each
// shift into the layer's own time and its parent's space.
model::Layer placed(std::uint64_t id, Vec3 position) {
    model::Layer l = solid_layer(id);
    l.transform.position.value = position;
    return l;
}

// A one-key position track at layer time 0.
model::Layer keyed(model::Layer l) {
    (void)animation::toggle_animation_vec3(l.transform.position.value, Interp::Linear, false, 0);
    return l;
}

// Keys are stored in layer time, so the start is taken off first: composition time 3 on a layer
// that starts at 1 reads the track at 2.
Vec3 position_now(const model::Layer& l, double comp_time) {
    return animation::animated_value_at_vec3(l.transform.position.value, comp_time - l.start);
}

std::size_t position_keys(const model::Layer& l) {
    return animation::cloned_keys_vec3(l.transform.position.value).size();
}

struct BoxCommandsTest : EditorFixture {
    // A drawn layer: content box (x, y, w, h) placed by translate(e, f).
    void draw(std::uint64_t id, double w, double h, double e = 0, double f = 0, double x = 0, double y = 0) {
        // The placement comes before the content corner in the arguments: draw(2, 10, 10, 310, 0,
        // 20) has content from x = 20, placed at 310, and so covers 330 to 340.
        add_drawn_box({.x = x, .y = y, .width = w, .height = h, .e = e, .f = f, .layer = id});
    }
    // Back to no document, nothing drawn and no toast, for the next case of a table.
    void reset() {
        editor.documents = {};
        editor.layer_boxes.clear();
        host.documents.toasts.clear();
    }
    void expect_refused(const std::string& text) {
        EXPECT_EQ(steps(), 0u);
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), text);
    }
};

TEST_F(BoxCommandsTest, MovePivotCentresTheAnchorAndKeepsThePicture) {
    struct Case {
        double rotation;
        Vec3 position;
    };
    // The anchor goes from (0, 0) to the box centre (100, 50), and the position must move by that
    // offset as the rotation turns it. Unrotated, (100, 100) becomes (200, 150); at 90 degrees the
    // offset turns into (-50, 100), which gives (50, 200).
    for (const Case& c : {Case{0, {200, 150, 5}}, Case{90, {50, 200, 5}}}) {
        SCOPED_TRACE(c.rotation);
        reset();
        model::Layer l = placed(1, {100, 100, 5});
        l.transform.rotation.value = Angle{c.rotation};
        (void)animation::toggle_animation_vec3(l.transform.anchor.value, Interp::Linear, false, 0);
        open(project_with({l}));
        select({1});
        draw(1, 200, 100);
        center_anchor(editor, host);
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(last_label(), "Move pivot");
        // The anchor had a key before, and the expected value has none: the command leaves a plain
        // value.
        EXPECT_EQ(layer(1).transform.anchor.value, (animation::Animated<Vec3>(Vec3{100, 50, 0})));
        const Vec3 p = position_now(layer(1), 0);
        EXPECT_NEAR(p.x, c.position.x, 1e-9);
        EXPECT_NEAR(p.y, c.position.y, 1e-9);
        EXPECT_EQ(p.z, 5);
    }
}

TEST_F(BoxCommandsTest, MovePivotKeysAnAnimatedPositionWithTheEasePreference) {
    open(project_with({keyed(placed(1, {100, 100, 0}))}));
    select({1});
    session().playhead = 2;
    host.ease = 0;
    draw(1, 200, 100, 0, 0, 20, 10);  // content box (20, 10) to (220, 110)
    center_anchor(editor, host);
    // The centre is (20 + 100, 10 + 50). The position takes the same offset, but as a new key at
    // the playhead, so the key at time 0 stays.
    EXPECT_EQ(layer(1).transform.anchor.value, (animation::Animated<Vec3>(Vec3{120, 60, 0})));
    const auto keys = animation::cloned_keys_vec3(layer(1).transform.position.value);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].time, 2);
    EXPECT_EQ(keys[1].value, (Vec3{220, 160, 0}));
    EXPECT_EQ(keys[1].interp_out, Interp::Linear);
}

TEST_F(BoxCommandsTest, BoxEditsUseOnlyTheFirstSelectedLayer) {
    open(project_with({placed(1, {0, 0, 0}), placed(2, {0, 0, 0})}));
    // Layer 2 comes first in the selection, so its anchor goes to its box centre, (100 + 20, 50 +
    // 10); layer 1 keeps its transform although it has a box.
    select({2, 1});
    draw(1, 10, 10);
    draw(2, 40, 20, 0, 0, 100, 50);
    reset_transform(editor, host);
    EXPECT_EQ(layer(2).transform.anchor.value, (animation::Animated<Vec3>(Vec3{120, 60, 0})));
    EXPECT_EQ(layer(1).transform, placed(1, {0, 0, 0}).transform);
}

TEST_F(BoxCommandsTest, FillCompositionScalesByTheTighterSide) {
    struct Case {
        double w, h, scale;
    };
    // The smaller ratio wins, so the content stays inside the 1920 x 1080 frame: 1920 / 960 = 2
    // against 1080 / 270 = 4 gives 2, and 1920 / 100 = 19.2 against 1080 / 400 = 2.7 gives 2.7.
    for (const Case& c : {Case{960, 270, 2}, Case{100, 400, 2.7}}) {
        SCOPED_TRACE(c.w);
        reset();
        model::Layer l = placed(1, {3, 4, 5});
        l.transform.scale.expr = animation::Expression{"value"};
        l.transform.rotation.value = Angle{30};
        (void)animation::toggle_animation_number(l.transform.opacity.value, Interp::Linear, 0);
        open(project_with({l}));
        select({1});
        draw(1, c.w, c.h);
        fit_to_comp(editor, host);
        EXPECT_EQ(last_label(), "Fill composition");
        const model::Transform3& tr = layer(1).transform;
        EXPECT_EQ(tr.anchor.value, (animation::Animated<Vec3>(Vec3{c.w / 2, c.h / 2, 0})));
        EXPECT_EQ(tr.position.value, (animation::Animated<Vec3>(Vec3{960, 540, 0})));
        EXPECT_EQ(tr.scale, (model::Prop<Vec3>{Vec3{c.scale, c.scale, 1}, {}}));
        EXPECT_EQ(tr.rotation.value, animation::Animated<Angle>(Angle{0}));
        EXPECT_TRUE(animation::animated_has_keys(tr.opacity.value));  // not its business
    }
}

TEST_F(BoxCommandsTest, AnUndrawnLayerTakesTheCompositionFrame) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double w, h;
        bool other_view;
    };
    // None of these boxes can be used, so the frame itself takes their place: the anchor lands on
    // (960, 540) and the scale is 1920 / 1920 = 1.
    const Case cases[] = {
        {"no width", 0, 40, false},
        {"infinite width", inf, 40, false},
        {"negative height", 40, -5, false},
        {"drawn for another composition", 40, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        open(project_with({placed(1, {0, 0, 0})}));
        select({1});
        draw(1, c.w, c.h);
        if (c.other_view) editor.layer_boxes_of.comp = 9;
        fit_to_comp(editor, host);
        EXPECT_EQ(layer(1).transform.anchor.value, (animation::Animated<Vec3>(Vec3{960, 540, 0})));
        EXPECT_EQ(layer(1).transform.scale.value, (animation::Animated<Vec3>(Vec3{1, 1, 1})));
    }
}

TEST_F(BoxCommandsTest, AFlatLineIsDrawnAndCannotFillTheComposition) {
    open(project_with({placed(1, {0, 0, 0}), placed(2, {0, 0, 0})}));
    select({1});
    // A height of zero still counts as drawn, unlike a width of zero in the test above, but there
    // is no height to scale, so filling is refused. For aligning, the line covers x 100 to 300.
    draw(1, 200, 0, 100, 50);
    fit_to_comp(editor, host);
    expect_refused("There is nothing to do here.");
    select({1, 2});
    draw(2, 10, 10, 20, 0);
    align_layers(editor, host, 0);  // the line's left edge is at x = 100
    EXPECT_EQ(position_now(layer(1), 0).x, -80);
}

TEST_F(BoxCommandsTest, ResetKeepsOnlyThePositionExpression) {
    model::Layer l = placed(1, {3, 4, 5});
    l.transform.position.expr = animation::Expression{"wiggle(1, 2)", false};
    l.transform.scale.expr = animation::Expression{"value"};
    l.transform.scale.value = Vec3{2, 2, 2};
    l.transform.rotation_x.value = Angle{10};
    l.transform.orientation.value = Vec3{1, 2, 3};
    (void)animation::toggle_animation_number(l.transform.opacity.value, Interp::Linear, 0);
    open(project_with({l}));
    select({1});
    draw(1, 200, 100);
    reset_transform(editor, host);
    EXPECT_EQ(last_label(), "Reset");
    // Comparing with a default transform covers the fields not named here: the rotations, scale
    // and orientation go back, and the opacity loses the key that fit_to_comp would have left.
    model::Transform3 expected;
    expected.anchor.value = Vec3{100, 50, 0};
    expected.position = {Vec3{960, 540, 0}, animation::Expression{"wiggle(1, 2)", false}};
    EXPECT_EQ(layer(1).transform, expected);
}

TEST_F(BoxCommandsTest, BoxEditRefusals) {
    struct Case {
        const char* name;
        void (*command)(Editor&, EditorHost&);
        bool locked;
        std::uint64_t selected;
        std::uint64_t comp_in_view;
        std::string text;
    };
    const Case cases[] = {
        {"locked", center_anchor, true, 1, 1, "This layer is locked. Unlock it to change it."},
        {"layer gone", reset_transform, false, 7, 1, "Select a layer first."},
        {"composition gone", fit_to_comp, false, 1, 9, "That composition is gone."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        model::Layer l = solid_layer(1);
        l.locked = c.locked;
        open(project_with({l}));
        select({c.selected});
        session().comp_in_view = c.comp_in_view;
        draw(1, 200, 10);
        c.command(editor, host);
        expect_refused(c.text);
    }
}

TEST_F(BoxCommandsTest, BoxEditsNeedASelectedLayer) {
    // Runs with no document open at all, then below with a document but an empty selection. Both
    // pass silently, while a selected layer that is gone brings a toast.
    center_anchor(editor, host);
    open(project_with({solid_layer(1)}));
    reset_transform(editor, host);
    EXPECT_EQ(steps(), 0u);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(BoxCommandsTest, OneLayerAlignsWithTheCompositionFrame) {
    // Drawn box (300, 200) to (400, 250) in a 1920 x 1080 composition.
    const double shifts[6][2] = {{-300, 0}, {610, 0}, {1520, 0}, {0, -200}, {0, 315}, {0, 830}};
    // Kinds 0 to 2 take left, centre and right, 3 to 5 top, middle and bottom. The box centre is
    // (350, 225), so kind 1 shifts by 960 - 350 = 610, and kind 5 shifts by 1080 - 250 = 830.
    for (std::uint8_t kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(int(kind));
        reset();
        open(project_with({placed(1, {350, 225, 7})}));
        select({1});
        draw(1, 100, 50, 300, 200);
        align_layers(editor, host, kind);
        EXPECT_EQ(last_label(), "Align");
        EXPECT_EQ(position_now(layer(1), 0), (Vec3{350 + shifts[kind][0], 225 + shifts[kind][1], 7}));
    }
}

TEST_F(BoxCommandsTest, SeveralLayersAlignWithTheirUnionAndAnAlignedOneIsUntouched) {
    model::Layer moving = keyed(placed(2, {0, 0, 0}));
    // Starting at 1, this layer sees the playhead at 3 as its own time 2, where the new key must
    // go.
    moving.start = 1;
    open(project_with({keyed(placed(1, {0, 0, 0})), moving, placed(3, {0, 0, 0})}));
    session().playhead = 3;
    host.ease = 0;
    select({1, 2, 3});
    draw(1, 10, 10, 10, 0);
    draw(2, 10, 10, 50, 0);
    // Turned a quarter: content (0, 0)-(100, 50) covers x 450..500.
    add_drawn_box({.width = 100, .height = 50, .a = 0, .b = 1, .c = -1, .d = 0, .e = 500, .layer = 3});
    // The boxes start at x = 10, 50 and 450, so the union's left edge is 10: layer 1 stays, layer
    // 2 moves by -40 and layer 3 by -440, all in one step.
    align_layers(editor, host, 0);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(position_keys(layer(1)), 1u);  // no key where nothing moves
    EXPECT_EQ(position_now(layer(2), 3).x, -40);
    const auto keys = animation::cloned_keys_vec3(layer(2).transform.position.value);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].time, 2);  // layer time of the playhead
    EXPECT_EQ(keys[1].interp_out, Interp::Linear);
    EXPECT_EQ(position_now(layer(3), 3).x, -440);
}

TEST_F(BoxCommandsTest, AParentedLayerMovesInItsParentsSpace) {
    model::Layer parent = placed(1, {0, 0, 0});
    parent.transform.scale.value = Vec3{2, 2, 1};
    parent.transform.rotation.value = Angle{90};
    model::Layer child = placed(2, {10, 20, 0});
    child.parent = 1;
    open(project_with({parent, child}));
    select({2});
    draw(2, 100, 50, 300, 0);
    align_layers(editor, host, 0);  // 300 to the left in the composition
    const Vec3 p = position_now(layer(2), 0);
    // The parent turns by 90 degrees and doubles, so a shift of (0, 150) in its space shows as
    // (-300, 0) in the composition; x keeps its 10.
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 20 + 150, 1e-9);
}

TEST_F(BoxCommandsTest, AChildOfAnAlignedParentIsNotMovedTwice) {
    model::Layer child = placed(2, {10, 0, 0});
    child.parent = 1;
    model::Layer grandchild = placed(4, {5, 0, 0});
    grandchild.parent = 2;
    open(project_with({placed(1, {0, 0, 0}), child, placed(3, {0, 0, 0}), grandchild}));
    // The union's left edge is 100; the parent moves 200 left and carries its descendants.
    select({2, 1, 3, 4});
    draw(1, 10, 10, 300, 0);
    draw(2, 10, 10, 310, 0, 20);  // drawn at 330..340 in the composition
    draw(3, 10, 10, 100, 0);
    draw(4, 10, 10, 315, 0);
    align_layers(editor, host, 0);
    // A layer's own shift is its total less what its parent's total carries, even with the child
    // selected before the parent.
    EXPECT_EQ(position_now(layer(1), 0).x, -200);
    EXPECT_EQ(position_now(layer(2), 0).x, 10 - 30);  // 230 in all, 200 of them through its parent
    EXPECT_EQ(position_now(layer(3), 0).x, 0);
    EXPECT_EQ(position_now(layer(4), 0).x, 5 + 15);  // 215 in all, carried 230 by its parent
}

TEST_F(BoxCommandsTest, AlignRefusalsDropTheShiftsAlreadyMade) {
    struct Case {
        const char* name;
        std::function<void(model::Layers&)> arrange;
        std::vector<std::uint64_t> selected;
        std::string text;
    };
    const Case cases[] = {
        {"nothing drawn selected", [](model::Layers&) {}, {4}, "Select a layer first."},
        {"locked and moving", [](model::Layers& layers) { model::mut(layers, 1).locked = true; }, {1, 2},
         "This layer is locked. Unlock it to change it."},
        {"flat parent",
         [](model::Layers& layers) {
             // A zero scale cannot be inverted, so a shift in the composition has no matching
             // shift in this parent's space.
             model::mut(layers, 0).transform.scale.value = Vec3{0, 1, 1};
             model::mut(layers, 1).parent = 1;
         },
         {1, 2}, "That value cannot be used."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        model::Project p = project_with({placed(1, {0, 0, 0}), placed(2, {0, 0, 0}), solid_layer(4)});
        c.arrange(model::mut(p.comps, 0).layers);
        open(p);
        // Centred across their union (0..40): layer 1 moves +15 first, then layer 2 -15.
        select(c.selected);
        draw(1, 10, 10, 0, 0);
        draw(2, 10, 10, 30, 0);
        align_layers(editor, host, 1);
        // In the last two rows layer 1 has its shift by the time layer 2 refuses, and still no
        // step may remain.
        expect_refused(c.text);
    }
}

TEST_F(BoxCommandsTest, ALockedLayerThatStaysPutDoesNotRefuse) {
    model::Layer locked = placed(1, {0, 0, 0});
    locked.locked = true;
    open(project_with({locked, placed(2, {0, 0, 0})}));
    select({1, 2});
    draw(1, 10, 10, 0, 0);
    draw(2, 10, 10, 30, 0);
    // The union's left edge is the locked layer's own, 0, so its shift is zero and the lock does
    // not matter; layer 2 moves by -30.
    align_layers(editor, host, 0);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(position_now(layer(2), 0).x, -30);
}

TEST_F(BoxCommandsTest, AlignInAGoneComposition) {
    open(project_with({placed(1, {0, 0, 0})}));
    select({1});
    draw(1, 10, 10, 5, 0);
    session().comp_in_view = 9;
    align_layers(editor, host, 0);
    expect_refused("That composition is gone.");
}

}  // namespace
}  // namespace editor::commands
