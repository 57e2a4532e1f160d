#include "document/gestures/world_transform.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "animation/key_value_services.hpp"
#include "document_fixtures.hpp"
#include "model/edit_access.hpp"

namespace document {
namespace {

using fixtures::solid_layer;

void expect_near(animation::Vec2 got, animation::Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

model::Layer placed(std::uint64_t id, model::Vec3 position, model::Vec3 anchor, model::Vec3 scale, double degrees) {
    model::Layer l = solid_layer(id);
    l.transform.position.value = position;
    l.transform.anchor.value = anchor;
    l.transform.scale.value = scale;
    l.transform.rotation.value = animation::Angle{degrees};
    return l;
}

TEST(GesturesWorldTransform, MapsLayerPointsThroughTheParentChain) {
    model::Composition comp = fixtures::comp(1);
    // Layer 1: anchor (10, 0), scaled by 2 in x, rotated 90°, at (100, 50).
    comp.layers = {placed(1, {100, 50, 0}, {10, 0, 0}, {2, 1, 1}, 90),
                   // Layer 2: child of 1, moved by (5, 0) in 1's space.
                   placed(2, {5, 0, 0}, {0, 0, 0}, {1, 1, 1}, 0),
                   // Layer 3: shifted along its own timeline: at comp time 2 its position key is read at 1.
                   placed(3, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, 0)};
    model::mut(comp.layers, 1).parent = 1;
    auto& late = model::mut(comp.layers, 2);
    late.start = 1;
    (void)animation::toggle_animation_vec3(late.transform.position.value, animation::Interp::Linear, false, 0);
    (void)animation::set_value_at_vec3(late.transform.position.value, {20, 0, 0}, animation::Interp::Linear, 2);
    const model::Comps comps{comp};

    struct Case {
        std::uint64_t layer;
        animation::Vec2 point, want;
    };
    const Case cases[] = {
        {1, {10, 0}, {100, 50}},  // the anchor sits at the position
        {1, {11, 0}, {100, 52}},  // x scaled by 2, then turned to +y
        {1, {10, 1}, {99, 50}},  // y turned to −x
        {2, {0, 0}, {100, 40}},  // (5, 0) in 1's space: 5 short of its anchor, doubled, turned
        {3, {0, 0}, {10, 0}},  // halfway between the keys at layer time 1
        {99, {3, 4}, {3, 4}},  // a missing layer: identity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        expect_near(apply(layer_world_transform(comps, 1, c.layer, 2), c.point), c.want);
    }
    EXPECT_EQ(layer_world_transform(comps, 7, 1, 0), Affine2{});
    expect_near(apply(parent_world_transform(fixtures::project_of(comp), 1, 2, 0), animation::Vec2{11, 0}), {100, 52});
    EXPECT_EQ(parent_world_transform(fixtures::project_of(comp), 1, 1, 0), Affine2{});
}

TEST(GesturesWorldTransform, StopsAfterTheLayerAndSixtyFourAncestors) {
    // Each layer moves by (1, 0); a chain of 80 and a two-layer cycle both stop at 65 transforms.
    model::Composition chain = fixtures::comp(1);
    for (std::uint64_t id = 1; id <= 80; ++id) {
        model::Layer l = placed(id, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, 0);
        if (id < 80) l.parent = id + 1;
        chain.layers.push_back(l);
    }
    model::Composition cycle = fixtures::comp(2);
    model::Layer a = placed(1, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, 0);
    model::Layer b = a;
    a.parent = 2;
    b.id = 2;
    b.parent = 1;
    cycle.layers = {a, b};
    const model::Comps comps{chain, cycle};
    EXPECT_DOUBLE_EQ(layer_world_transform(comps, 1, 1, 0).e, 65);
    EXPECT_DOUBLE_EQ(layer_world_transform(comps, 1, 70, 0).e, 11);
    EXPECT_DOUBLE_EQ(layer_world_transform(comps, 2, 1, 0).e, 65);
}

TEST(GesturesWorldTransform, InverseUndoesTheTransform) {
    const Affine2 m{0, 2, -3, 0, 7, -4};  // scaled and turned, then moved
    const auto inv = invert_world_transform(m);
    ASSERT_TRUE(inv);
    expect_near(apply(*inv, apply(m, animation::Vec2{5, 6})), {5, 6});
    const std::optional<animation::Vec2> moved = inverse_linear_apply(m, {0, 2});
    ASSERT_TRUE(moved);
    expect_near(*moved, {1, 0});
    EXPECT_EQ(invert_world_transform(std::nullopt), Affine2{});
    EXPECT_EQ(invert_world_transform(Affine2{0, 0, 0, 1, 5, 5}), std::nullopt) << "squashed flat";
    const double inf = std::numeric_limits<double>::infinity();
    for (const Affine2& none : {Affine2{0, 0, 0, 1, 5, 5}, Affine2{inf, 0, 0, 1, 0, 0}, Affine2{1e-300, 0, 0, 1e-300}})
        EXPECT_EQ(inverse_linear_apply(none, {1, 1}), std::nullopt) << none.a;
}

}  // namespace
}  // namespace document
