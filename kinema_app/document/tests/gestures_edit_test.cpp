/*
 * Checks the drag gestures and the expression edit on one fixture project that holds a layer for
 * each kind of target. A gesture gets a session, a step label, its arguments and a time, and
 * either commits to the history or returns a refusal text. The tables run each case on a new
 * session: the first reads the changed property back, the second expects the state untouched. The
 * last two tests cover how events join into one undo step and the limits of the camera orbit.
 */
#include "document/gestures/gestures.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/key_value_services.hpp"
#include "document/history/edit_history.hpp"
#include "document_fixtures.hpp"
#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"

namespace document {
namespace {

using namespace std::chrono_literals;
using animation::Interp;
using animation::Refusal;
using animation::Vec2;
using animation::Vec3;
using fixtures::solid_layer;
using model::UiRow;

const EditClock::time_point kT0{100s};

std::string_view step_label(UiRow row) { return model::ui_strings().text(row); }
// +y becomes −x. The inverse, which takes a drag into the space of a parent turned this way, maps
// (10, 0) to (0, −10).
const Affine2 kTurned90{0, 1, -1, 0, 0, 0};  // +x becomes +y

// Keys `value` at times a and b, both holding what it shows at a.
void key_vec3(animation::Animated<Vec3>& value, double a, double b) {
    (void)animation::toggle_animation_vec3(value, Interp::Linear, false, a);
    (void)animation::set_value_at_vec3(value, animation::animated_value_at(value, a), Interp::Linear, b);
}

// Composition 1: 1 a solid at (100, 100) with position keys at 0 and 1; 2 locked; 3 a child of 4,
// which is turned 90°; 5 a camera starting at 0.5 s, keyed at (0, 0, −100) at layer times 0 and
// 1, looking at the origin; 6 a solid starting at 1 s with one triangular mask and a puppet pin
// (both keyed at layer times 0 and 2) then a blur; 7 a shape layer holding a group with a
// triangular path, then a fill; 8 a text layer; 9 a solid starting at 0.5 s whose anchor,
// position, scale and rotation are keyed at layer times 0 and 1.
model::Project fixture() {
    // The layers' start times differ from 0 where a test must tell layer time from composition
    // time: composition time 1 is layer time 0.5 for layers 5 and 9, and composition time 2 is
    // layer time 1 for layer 6.
    model::Composition comp = fixtures::comp(1, 200, 200);
    model::Layer moving = solid_layer(1);
    moving.transform.position.value = Vec3{100, 100, 7};
    (void)animation::toggle_animation_vec3(moving.transform.position.value, Interp::Linear, false, 0);
    (void)animation::set_value_at_vec3(moving.transform.position.value, {100, 100, 7}, Interp::Linear, 1);
    model::Layer locked = solid_layer(2);
    locked.locked = true;
    model::Layer child = solid_layer(3);
    child.parent = 4;
    model::Layer parent = solid_layer(4);
    parent.transform.rotation.value = animation::Angle{90};
    model::Layer camera = render::testing::layer_of(5, model::Camera{});
    camera.start = 0.5;
    camera.transform.position.value = Vec3{0, 0, -100};
    // Both keys hold the same position, so the camera stands still until a gesture adds a key
    // between them.
    key_vec3(camera.transform.position.value, 0, 1);
    model::Layer masked = solid_layer(6);
    masked.start = 1;
    masked.masks.resize(1);
    animation::Path triangle;
    // The two tangents differ from each other, so a drag that swapped or moved them would be
    // noticed.
    for (const Vec2 p : {Vec2{0, 0}, Vec2{10, 0}, Vec2{0, 10}}) triangle.vertices.push_back({p, {1, 1}, {2, 2}});
    masked.masks[0].path = triangle;
    (void)animation::toggle_animation_path(masked.masks[0].path, Interp::Linear, 0);
    (void)animation::set_value_at_path(masked.masks[0].path, triangle, Interp::Linear, 2);
    // The pin's target, (3, 4), is what gets keyed and dragged.
    model::PuppetPin pin{{0, 0}, Vec2{3, 4}};
    (void)animation::toggle_animation_vec2(pin.to, Interp::Linear, false, 0);
    (void)animation::set_value_at_vec2(pin.to, {3, 4}, Interp::Linear, 2);
    model::effects::Puppet puppet;
    puppet.pins.push_back(pin);
    // The tests name effects by place: 0 is the puppet, 1 the blur that a puppet drag must refuse.
    masked.effects = {{true, puppet}, {true, model::effects::Blur{}}};
    model::Group group;
    // Item paths go down the tree by index: {0, 0} is this path inside the group, and {1} is the
    // fill beside the group.
    group.items.push_back({model::shape::Path{triangle}});
    model::content::Shape shape;
    shape.items = {{std::move(group)}, {model::FillItem{}}};
    model::Layer shaped = render::testing::layer_of(7, std::move(shape));
    model::Layer text = render::testing::layer_of(8, model::TextLayer{});
    model::Layer keyed = solid_layer(9);
    keyed.start = 0.5;
    model::Transform3& tr = keyed.transform;
    // The z values of 7 here and 5 in the scale must come through drags that only work in x and y.
    tr.position.value = Vec3{50, 60, 7};
    tr.scale.value = Vec3{2, 2, 5};
    tr.rotation.value = animation::Angle{90};
    // Each property holds one value from key to key. A new key at layer time 0.5 then shows there,
    // while the old value at 1 proves that the drag did not shift the whole animation.
    for (auto* v : {&tr.anchor.value, &tr.position.value, &tr.scale.value}) key_vec3(*v, 0, 1);
    (void)animation::toggle_animation_angle(tr.rotation.value, Interp::Linear, 0);
    (void)animation::set_value_at_angle(tr.rotation.value, animation::Angle{90}, Interp::Linear, 1);
    comp.layers = {moving, locked, child, parent, camera, masked, shaped, text, keyed};
    return fixtures::project_of(std::move(comp));
}

DocumentSession opened() { return new_document_session(std::make_shared<const model::Project>(fixture())); }

// Looks in the first composition and expects the id to be there; the result refers into the
// session's current project, so it is read before the next edit.
const model::Layer& layer(const DocumentSession& s, std::uint64_t id) {
    const model::Layers& layers = current_project(s).comps[0].layers;
    return layers[model::position_of(layers, id)];
}
// Here and in the readers below, t is the layer's own time, not the composition's.
Vec3 position(const DocumentSession& s, std::uint64_t id, double t) {
    return animation::animated_value_at(layer(s, id).transform.position.value, t);
}
Vec3 anchor(const DocumentSession& s, std::uint64_t id, double t) {
    return animation::animated_value_at(layer(s, id).transform.anchor.value, t);
}
Vec3 scale(const DocumentSession& s, std::uint64_t id, double t) {
    return animation::animated_value_at(layer(s, id).transform.scale.value, t);
}
double rotation(const DocumentSession& s, std::uint64_t id, double t) {
    return animation::animated_value_at(layer(s, id).transform.rotation.value, t).degrees;
}
// Matrices, sines and cosines leave small rounding errors, so exact comparison would be too
// strict.
void expect_near(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
}

using Gesture = std::function<CommitResult(DocumentSession&)>;
using Check = std::function<void(const DocumentSession&)>;

// The keyed cases read the property at two times: where the drag took place, and at an old key
// that must keep its value.
TEST(GesturesEdit, EachGestureChangesItsPropertyInOneStep) {
    struct Case {
        const char* name;
        Gesture run;
        Check check;
    };
    const Case cases[] = {
        {"move keys the animated position at the layer time",
         [](DocumentSession& s) {
             // The 1 is composition time. Layer 9 starts at 0.5, so the key goes to layer time
             // 0.5.
             return drag_move_layers(s, step_label(UiRow::StepMove), {{{9, Affine2{}}}, 1, {10, -5}, Interp::Linear},
                                     kT0);
         },
         [](const DocumentSession& s) {
             // (50, 60) moved by (10, −5).
             expect_near(position(s, 9, 0.5), {60, 55, 7});
             expect_near(position(s, 9, 1), {50, 60, 7});
         }},
        {"move maps the drag into a turned parent's space",
         [](DocumentSession& s) {
             // The parent's matrix comes with the layer's id in the arguments, which is why the
             // turn is given here again.
             return drag_move_layers(s, step_label(UiRow::StepMove), {{{3, kTurned90}}, 0, {10, 0}, Interp::Linear},
                                     kT0);
         },
         [](const DocumentSession& s) {
             expect_near(position(s, 3, 0), {0, -10, 0});
         }},
        {"pivot moves the anchor in layer space and the position in the parent's",
         [](DocumentSession& s) {
             // The drag is divided by the layer's scale for the anchor, so 10 units become 5. For
             // the position it goes through the inverse of the parent's turn and becomes (0, −10),
             // which takes y from 60 to 50.
             const Affine2 doubled{2, 0, 0, 2, 0, 0};
             return drag_move_pivot(s, step_label(UiRow::StepMovePivot),
                                    {9, 1, doubled, {10, 0}, kTurned90, Interp::Linear}, kT0);
         },
         [](const DocumentSession& s) {
             expect_near(anchor(s, 9, 0.5), {5, 0, 0});
             expect_near(position(s, 9, 0.5), {50, 50, 7});
             expect_near(anchor(s, 9, 1), {0, 0, 0});
             expect_near(position(s, 9, 1), {50, 60, 7});
         }},
        {"resize scales the start scale, keeping z",
         [](DocumentSession& s) {
             // The start scale (2, 3) comes from the arguments and wins over the layer's own (2,
             // 2): y becomes 3 × 1.5 = 4.5, where the layer's value would give 3. Only z is taken
             // from the layer.
             return drag_resize_layer(s, step_label(UiRow::StepResize), {9, 1, {2, 3}, 1.5, Interp::Linear}, kT0);
         },
         [](const DocumentSession& s) {
             expect_near(scale(s, 9, 0.5), {3, 4.5, 5});
             expect_near(scale(s, 9, 1), {2, 2, 5});
         }},
        {"rotate adds to the current angle",
         [](DocumentSession& s) {
             return drag_rotate_layer(s, step_label(UiRow::StepRotate), {9, 1, -30, Interp::Linear}, kT0);
         },
         [](const DocumentSession& s) {
             EXPECT_DOUBLE_EQ(rotation(s, 9, 0.5), 60);
             EXPECT_DOUBLE_EQ(rotation(s, 9, 1), 90);
         }},
        {"orbit turns the camera around its point of interest",
         [](DocumentSession& s) {
             // A quarter turn of yaw at radius 100 takes the camera from (0, 0, −100) to (100, 0,
             // 0); the last angle, the pitch, stays 0.
             return drag_orbit_camera(s, step_label(UiRow::StepOrbitCamera),
                                      {5, 1, std::numbers::pi / 2, 0, Interp::Linear}, kT0);
         },
         [](const DocumentSession& s) {
             expect_near(position(s, 5, 0.5), {100, 0, 0});
             expect_near(position(s, 5, 1), {0, 0, -100});
         }},
        {"mask point moves its vertex at the layer time, tangents kept",
         [](DocumentSession& s) {
             // After the layer id come the composition time, the mask index and the vertex index.
             // Time 2 is layer time 1, halfway between the path's keys.
             return drag_mask_point(s, step_label(UiRow::StepChangeMaskShape), {6, 2, 0, 1, {5, 5}, Interp::Linear},
                                    kT0);
         },
         [](const DocumentSession& s) {
             // A path is keyed as a whole, so the new key holds all three vertices and only vertex
             // 1 may differ: (10, 0) + (5, 5) = (15, 5).
             const auto& path = layer(s, 6).masks[0].path;
             const animation::Path p = animation::animated_value_at(path, 1);
             EXPECT_EQ(p.vertices[1].point, (Vec2{15, 5}));
             EXPECT_EQ(p.vertices[1].in_tangent, (Vec2{1, 1}));
             EXPECT_EQ(p.vertices[1].out_tangent, (Vec2{2, 2}));
             EXPECT_EQ(p.vertices[0].point, (Vec2{0, 0}));
             EXPECT_EQ(animation::animated_value_at(path, 2).vertices[1].point, (Vec2{10, 0}));
         }},
        {"puppet pin target moves at the layer time",
         [](DocumentSession& s) {
             // The two zeros are the effect's place in the layer and the pin's place in the
             // puppet.
             return drag_puppet_pin(s, step_label(UiRow::StepMovePin), {6, 2, 0, 0, {1, -1}, Interp::Linear}, kT0);
         },
         [](const DocumentSession& s) {
             const auto& puppet = std::get<model::effects::Puppet>(layer(s, 6).effects[0].effect);
             EXPECT_EQ(animation::animated_value_at(puppet.pins[0].to, 1), (Vec2{4, 3}));
             EXPECT_EQ(animation::animated_value_at(puppet.pins[0].to, 2), (Vec2{3, 4}));
         }},
        {"shape point moves a vertex of a path inside a group",
         [](DocumentSession& s) {
             // {0, 0} is the way to the path through the group; the 2 picks the vertex at (0, 10),
             // which moves to (5, 10).
             return drag_shape_point(s, step_label(UiRow::StepMoveShapePoint),
                                     {{0, 0}, 7, 0, 2, {5, 0}, Interp::Linear}, kT0);
         },
         [](const DocumentSession& s) {
             const auto& shape = std::get<model::content::Shape>(layer(s, 7).content);
             const auto& path = std::get<model::shape::Path>(std::get<model::Group>(shape.items[0].v).items[0].v);
             EXPECT_EQ(animation::animated_value_at(path.path, 0).vertices[2].point, (Vec2{5, 10}));
         }},
        {"position key moves the key at its layer time",
         [](DocumentSession& s) {
             // The time here is that of the key, in layer time. Read as composition time it would
             // mean 0.5, where there is no key.
             return drag_position_key(s, step_label(UiRow::StepMoveKeyframes), {9, 1, {-1, 2}, Interp::Linear}, kT0);
         },
         [](const DocumentSession& s) {
             expect_near(position(s, 9, 1), {49, 62, 7});
             expect_near(position(s, 9, 0), {50, 60, 7});
             // Two keys, as before: the drag changed the value of the existing key and added none.
             EXPECT_EQ(animation::cloned_keys_vec3(layer(s, 9).transform.position.value).size(), 2u);
         }},
        {"layers in time move their start, in and out points",
         [](DocumentSession& s) {
             // The same amount is added to all three times of each layer, so its length and its
             // offset from the start stay as they were.
             return drag_move_layers_in_time(s, step_label(UiRow::StepMoveLayer), {{1, 6}, 0.5}, kT0);
         },
         [](const DocumentSession& s) {
             EXPECT_DOUBLE_EQ(layer(s, 1).start, 0.5);
             EXPECT_DOUBLE_EQ(layer(s, 1).out_point, 10.5);
             EXPECT_DOUBLE_EQ(layer(s, 6).start, 1.5);
             EXPECT_DOUBLE_EQ(layer(s, 6).in_point, 0.5);
         }},
        {"keys in time shift a property's selected keys together, leaving out keys of no property row",
         [](DocumentSession& s) {
             // One at a time, the first would land on the second and remove it.
             const SelectedKey first{"/transform/position", 1, 0};
             const SelectedKey second{"/transform/position", 1, 1};
             const SelectedKey gone_layer{"/transform/position", 42, 0};
             const SelectedKey no_property{"/transform/nothing", 1, 0};
             const SelectedKey no_row{"/transform/scale", 5, 0};  // stored, but no row of a camera
             // Keys whose layer or property row can't be found are skipped and the others still
             // move. A locked layer, in contrast, refuses the whole gesture, as the next test
             // shows.
             return drag_move_keys_in_time(s, step_label(UiRow::StepMoveKeyframes),
                                           {{gone_layer, first, no_property, no_row, second}, 1}, kT0);
         },
         [](const DocumentSession& s) {
             // The keys at 0 and 1 both move by 1. Two must be left, since moving one onto the
             // other would lose a key.
             const auto keys = animation::cloned_keys_vec3(layer(s, 1).transform.position.value);
             ASSERT_EQ(keys.size(), 2u);
             EXPECT_DOUBLE_EQ(keys[0].time, 1);
             EXPECT_DOUBLE_EQ(keys[1].time, 2);
         }},
        {"expression sets the property's expression",
         [](DocumentSession& s) {
             // The path, the layer id and the kind of value together name the property; the source
             // text is kept as typed.
             return commit_expression_edit(s, step_label(UiRow::StepExpression), SetExpression{"time * 10"},
                                           "/transform/opacity", 4, animation::Kind::Number, kT0);
         },
         [](const DocumentSession& s) {
             ASSERT_TRUE(layer(s, 4).transform.opacity.expr);
             EXPECT_EQ(layer(s, 4).transform.opacity.expr->source, "time * 10");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentSession s = opened();
        const CommitResult r = c.run(s);
        ASSERT_TRUE(r.has_value()) << r.error();
        // True means that the project changed and the view needs a refresh.
        EXPECT_TRUE(*r);
        ASSERT_EQ(s.history.steps.size(), 2u);
        c.check(s);
    }
}

// Some cases are wrong in two ways at once. They fix which check comes first, and so which text is
// shown.
TEST(GesturesEdit, RefusalsShowTheirTextAndLeaveTheHistory) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Gesture run;
        Refusal want;
    };
    const Case cases[] = {
        {"composition gone",
         [](DocumentSession& s) {
             s.comp_in_view = 9;
             return drag_rotate_layer(s, step_label(UiRow::StepRotate), {1, 0, 5, Interp::Linear}, kT0);
         },
         Refusal::NoComp},
        {"composition gone, with no layer to look up",
         [](DocumentSession& s) {
             // With no layers there is nothing to look up, but the composition must still exist:
             // an empty move is not taken as a success.
             s.comp_in_view = 9;
             return drag_move_layers(s, step_label(UiRow::StepMove), {{}, 0, {1, 1}, Interp::Linear}, kT0);
         },
         Refusal::NoComp},
        {"non-finite time change, before the composition lookup",
         [](DocumentSession& s) {
             // Both the composition and the time are bad, and Invalid is expected: the number is
             // checked before anything is looked up.
             s.comp_in_view = 9;
             return drag_move_layers_in_time(s, step_label(UiRow::StepMoveLayer),
                                             {{1}, std::numeric_limits<double>::infinity()}, kT0);
         },
         Refusal::Invalid},
        {"layer gone",
         [](DocumentSession& s) {
             return drag_resize_layer(s, step_label(UiRow::StepResize), {99, 0, {1, 1}, 2, Interp::Linear}, kT0);
         },
         Refusal::NoLayer},
        {"a locked layer stops the whole move",
         [](DocumentSession& s) {
             // Layer 1 comes first and could move. The unchanged state at the end shows that it
             // was not moved before layer 2 refused.
             return drag_move_layers(s, step_label(UiRow::StepMove),
                                     {{{1, Affine2{}}, {2, Affine2{}}}, 0, {1, 1}, Interp::Linear}, kT0);
         },
         Refusal::Locked},
        {"move under a parent at scale 0",
         [](DocumentSession& s) {
             // A parent at scale 0 sends every point to (5, 5), so no move in its space gives the
             // wanted drag and the matrix has no inverse.
             const Affine2 flat{0, 0, 0, 0, 5, 5};
             return drag_move_layers(s, step_label(UiRow::StepMove), {{{3, flat}}, 0, {1, 1}, Interp::Linear}, kT0);
         },
         Refusal::Invalid},
        {"pivot of a layer at scale 0",
         [](DocumentSession& s) {
             // The layer's matrix is the flat one and the parent's is the identity; the anchor
             // needs the inverse of the first.
             const Affine2 flat{0, 0, 0, 0, 0, 0};
             return drag_move_pivot(s, step_label(UiRow::StepMovePivot),
                                    {9, 1, flat, {1, 0}, Affine2{}, Interp::Linear}, kT0);
         },
         Refusal::Invalid},
        {"pivot under a parent at scale 0",
         [](DocumentSession& s) {
             // Here the fault is in the parent's matrix, which keeps x and loses y. The drag runs
             // along x only and is refused all the same, since the matrix as a whole can't be
             // inverted.
             const Affine2 flat{1, 0, 0, 0, 0, 0};
             return drag_move_pivot(s, step_label(UiRow::StepMovePivot),
                                    {9, 1, Affine2{}, {1, 0}, flat, Interp::Linear}, kT0);
         },
         Refusal::Invalid},
        {"orbit of a layer that is no camera",
         [](DocumentSession& s) {
             // Layer 1 exists and is unlocked, but it is a solid, so there is nothing to orbit.
             return drag_orbit_camera(s, step_label(UiRow::StepOrbitCamera), {1, 0, 1, 0, Interp::Linear}, kT0);
         },
         Refusal::Nothing},
        {"mask index past the masks",
         [](DocumentSession& s) {
             // Layer 6 has a single mask, so index 1 is the first one past the end.
             return drag_mask_point(s, step_label(UiRow::StepChangeMaskShape), {6, 0, 1, 0, {1, 1}, Interp::Linear},
                                    kT0);
         },
         Refusal::Nothing},
        {"point index past the mask's points",
         [](DocumentSession& s) {
             // The mask is a triangle with vertices 0 to 2.
             return drag_mask_point(s, step_label(UiRow::StepChangeMaskShape), {6, 0, 0, 3, {1, 1}, Interp::Linear},
                                    kT0);
         },
         Refusal::Nothing},
        {"mask point by a non-finite vector",
         [nan](DocumentSession& s) {
             // Layer, time, mask and vertex are those of the successful drag above, which leaves
             // the NaN as the only reason to refuse.
             return drag_mask_point(s, step_label(UiRow::StepChangeMaskShape), {6, 2, 0, 1, {1, nan}, Interp::Linear},
                                    kT0);
         },
         Refusal::Invalid},
        {"puppet drag on an effect that is no puppet",
         [](DocumentSession& s) {
             // Effect 1 of layer 6 exists but is the blur. The effect's type is checked, not just
             // its index.
             return drag_puppet_pin(s, step_label(UiRow::StepMovePin), {6, 3, 1, 0, {1, 1}, Interp::Linear}, kT0);
         },
         Refusal::Nothing},
        {"puppet pin index past the pins",
         [](DocumentSession& s) {
             // The effect is the puppet this time, but it has only pin 0.
             return drag_puppet_pin(s, step_label(UiRow::StepMovePin), {6, 3, 0, 1, {1, 1}, Interp::Linear}, kT0);
         },
         Refusal::Nothing},
        {"puppet drag by a non-finite vector",
         [nan](DocumentSession& s) {
             // One NaN coordinate is enough, though the other is a usable number.
             return drag_puppet_pin(s, step_label(UiRow::StepMovePin), {6, 3, 0, 0, {nan, 1}, Interp::Linear}, kT0);
         },
         Refusal::Invalid},
        {"shape point on a text layer",
         [](DocumentSession& s) {
             return drag_shape_point(s, step_label(UiRow::StepMoveShapePoint),
                                     {{0, 0}, 8, 0, 0, {1, 1}, Interp::Linear}, kT0);
         },
         Refusal::NotShape},
        {"shape point by a non-finite vector, before the layer kind",
         [nan](DocumentSession& s) {
             // The same text layer as in the case before. It would give NotShape, so Invalid shows
             // that the vector is checked earlier.
             return drag_shape_point(s, step_label(UiRow::StepMoveShapePoint),
                                     {{0, 0}, 8, 0, 0, {nan, 1}, Interp::Linear}, kT0);
         },
         Refusal::Invalid},
        {"shape point index past the path's points",
         [](DocumentSession& s) {
             // The path in the group is the same triangle, so vertex 3 is one too many.
             return drag_shape_point(s, step_label(UiRow::StepMoveShapePoint),
                                     {{0, 0}, 7, 0, 3, {1, 1}, Interp::Linear}, kT0);
         },
         Refusal::Nothing},
        {"shape point on a path naming a fill",
         [](DocumentSession& s) {
             // The item is found, but a fill has no vertices to move.
             return drag_shape_point(s, step_label(UiRow::StepMoveShapePoint), {{1}, 7, 0, 0, {1, 1}, Interp::Linear},
                                     kT0);
         },
         Refusal::Nothing},
        {"shape point with an empty item path",
         [](DocumentSession& s) {
             // An empty item path names no item, not the first one or the whole layer.
             return drag_shape_point(s, step_label(UiRow::StepMoveShapePoint), {{}, 7, 0, 0, {1, 1}, Interp::Linear},
                                     kT0);
         },
         Refusal::Nothing},
        {"non-finite time change, before the layer lookups",
         [nan](DocumentSession& s) {
             return drag_move_layers_in_time(s, step_label(UiRow::StepMoveLayer), {{9}, nan}, kT0);
         },
         Refusal::Invalid},
        {"keys in time where a later property's layer is locked",
         [](DocumentSession& s) {
             // The key on layer 1 could move by itself. The refusal must come before it is
             // committed, or the drag would be left half done.
             const SelectedKey moved{"/transform/position", 1, 0};
             const SelectedKey locked{"/transform/position", 2, 0};
             return drag_move_keys_in_time(s, step_label(UiRow::StepMoveKeyframes), {{moved, locked}, 1}, kT0);
         },
         Refusal::Locked},
        {"expression on a path that is no property",
         [](DocumentSession& s) {
             return commit_expression_edit(s, step_label(UiRow::StepExpression), SetExpression{"1"},
                                           "/transform/nothing", 1, animation::Kind::Number, kT0);
         },
         Refusal::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentSession s = opened();
        // Kept from before the gesture, so the comparison below covers the state itself and not
        // just the number of steps.
        const auto before = current_state(s);
        const CommitResult r = c.run(s);
        ASSERT_FALSE(r.has_value());
        // The error is the text shown to the user, so the expected Refusal is turned into its text
        // before comparing.
        EXPECT_EQ(r.error(), animation::refusal_text(c.want));
        EXPECT_EQ(s.history.steps.size(), 1u);
        EXPECT_EQ(current_state(s), before);
    }
}

// Events join while the pause since the event before stays short. The third comes 600 ms after the
// first but only 300 ms after the second, so it still belongs to the same step.
TEST(GesturesEdit, ADragOfSeveralEventsIsOneUndoStep) {
    DocumentSession s = opened();
    // Layer 4 has no parent, so its matrix is the identity and each delta is added to the position
    // as it is.
    const auto move = [&s](Vec2 delta, EditClock::time_point at, std::string_view label) {
        return drag_move_layers(s, label, {{{4, Affine2{}}}, 0, delta, Interp::Linear}, at);
    };
    ASSERT_TRUE(move({1, 0}, kT0, step_label(UiRow::StepMove)).has_value());
    ASSERT_TRUE(move({1, 0}, kT0 + 300ms, "Other").has_value());
    ASSERT_TRUE(move({0, 2}, kT0 + 600ms, "Other").has_value());
    ASSERT_EQ(s.history.steps.size(), 2u);
    // The joined step keeps the label of its first event; the later "Other" is dropped.
    EXPECT_EQ(s.history.steps[1].label.text(), step_label(UiRow::StepMove));
    // The deltas add up: (1, 0) + (1, 0) + (0, 2) = (2, 2).
    expect_near(position(s, 4, 0), {2, 2, 0});

    // An event that changes nothing makes no step and needs no refresh.
    const CommitResult still = move({0, 0}, kT0 + 700ms, step_label(UiRow::StepMove));
    ASSERT_TRUE(still.has_value());
    // A success that holds false: nothing was refused, but nothing changed either.
    EXPECT_FALSE(*still);

    // A pause of 0.6 s or more starts a new step.
    ASSERT_TRUE(move({1, 0}, kT0 + 1400ms, step_label(UiRow::StepMove)).has_value());
    // The opening state, the joined drag and the new move.
    EXPECT_EQ(s.history.steps.size(), 3u);
}

// Without the two limits the camera could sit on the point it looks at, or pass over the top,
// where the yaw has no clear value.
TEST(GesturesEdit, OrbitKeepsRadiusAtLeastOneAndPitchWithinBounds) {
    struct Case {
        const char* name;
        Vec3 from;
        double pitch;
        Vec3 want;
    };
    // The pitch is held between −1.4 and 1.4 radians, a little short of straight up or down. At
    // radius 100 the upper bound gives y ≈ 98.5 and z ≈ −17.0, however large the drag.
    const double top = std::sin(1.4);
    const double side = std::cos(1.4);
    const Case cases[] = {
        // D is (0, 0, 0) and atan2(0, −0) is π: the camera lands one unit past the point.
        {"at the point of interest: radius 1", {0, 0, 0}, 0, {0, 0, 1}},
        {"pitched far up stops at the bound", {0, 0, -100}, 10, {0, 100 * top, -100 * side}},
        {"pitched far down stops at the bound", {0, 0, -100}, -10, {0, -100 * top, -100 * side}},
        // Straight above: asin(−1) is clamped to −1.4 before the change, giving −1.3; yaw is π.
        {"from straight above, the start pitch is clamped first",
         {0, -100, 0},
         0.1,
         {0, 100 * std::sin(-1.3), 100 * std::cos(-1.3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Project p = fixture();
        // Index 4 is the camera, id 5. The plain value takes the place of its keys, so the
        // position read at layer time 0 is the dragged one although the drag happens at
        // composition time 0, before the layer starts.
        model::mut(model::mut(p.comps, 0).layers, 4).transform.position.value = c.from;
        DocumentSession s = new_document_session(std::make_shared<const model::Project>(std::move(p)));
        // The yaw change is 0, so only the pitch and the limits move the camera.
        const CommitResult r =
            drag_orbit_camera(s, step_label(UiRow::StepOrbitCamera), {5, 0, 0, c.pitch, Interp::Linear}, kT0);
        ASSERT_TRUE(r.has_value()) << r.error();
        expect_near(position(s, 5, 0), c.want);
    }
}

}  // namespace
}  // namespace document
