/*
 * Samples layer transforms and combines them along parent chains into world matrices. Matrices are
 * mostly checked by moving a point through them, which shows the order of turns and moves. The
 * sampled transforms and the matrices are cached in the scope, which a fixture builds from a
 * finished composition, so the layers are set up before it. The remaining tests cover the
 * projected scale and the matrix for cameras and lights.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eval_fixtures.hpp"
#include "render/transform_sampling.hpp"
#include "render/world_matrix.hpp"

namespace {

using namespace render;
using render::testing::ScopeFixture;

void expect_point(const Mat4& m, Vec3 p, Vec3 want) {
    const Vec3 got = transform_point(m, p);
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
}

TEST(WorldMatrix, ParentChains) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint64_t, std::optional<std::uint64_t>>> layers;  // id, parent
        double want_x;  // every layer moves by 1: the x of the origin counts the chain
    };
    std::vector<std::pair<std::uint64_t, std::optional<std::uint64_t>>> long_chain;
    // Layer 1 has parent 2, and so on up to 100, whose parent 101 does not exist. The limit is
    // reached first: the layer itself plus 64 ancestors gives 65.
    for (std::uint64_t id = 1; id <= 100; ++id) long_chain.push_back({id, id + 1});
    // A missing parent or a layer that is its own parent counts as having none. The cycle stops
    // before a layer is applied twice, giving 2. With a repeated id the first layer found is used:
    // following the second one, with parent 3, would give 3.
    const Case cases[] = {
        {"no parent", {{1, std::nullopt}}, 1},
        {"missing parent", {{1, 9}}, 1},
        {"own parent", {{1, 1}}, 1},
        {"cycle of two", {{1, 2}, {2, 1}}, 2},
        {"first of a repeated id", {{1, 2}, {2, std::nullopt}, {2, 3}, {3, std::nullopt}}, 2},
        {"64 ancestors at most", long_chain, 65},
    };
    for (const Case& c : cases) {
        auto comp = render::testing::comp();
        for (const auto& [id, parent] : c.layers) {
            auto l = render::testing::solid_layer(id);
            l.transform.position.value = model::Vec3{1, 0, 0};
            l.parent = parent;
            comp.layers.push_back(l);
        }
        ScopeFixture f(comp);
        expect_point(layer_world_matrix(f.scope, 0, 0), {0, 0, 0}, {c.want_x, 0, 0});
    }
}

TEST(WorldMatrix, TwoDimensionalChildOfAThreeDimensionalParent) {
    auto comp = render::testing::comp();
    auto parent = render::testing::solid_layer(1);
    parent.three_d = true;
    parent.transform.position.value = model::Vec3{0, 0, 100};
    parent.transform.rotation_y.value = model::Angle{90};
    auto child = render::testing::solid_layer(2);
    child.parent = 1;
    // If the 50 were kept, the parent's y turn would send it to x and the point would end at (50,
    // 1, 90).
    child.transform.position.value = model::Vec3{10, 0, 50};  // z is ignored for a 2D layer
    child.transform.rotation.value = model::Angle{90};
    comp.layers = {parent, child};
    ScopeFixture f(comp);
    const Mat4 m = layer_world_matrix(f.scope, 1, 0);
    // (1, 0) turns to (0, 1) in the child, moves to (10, 1); the parent's y turn sends x to −z.
    expect_point(m, {1, 0, 0}, {0, 1, 90});
}

TEST(WorldMatrix, NonFiniteValues) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    auto comp = render::testing::comp();
    auto squashed = render::testing::solid_layer(1);
    // The NaN scale acts as 0, so x collapses while y is still doubled: (1, 1) goes to (0, 2).
    squashed.transform.scale.value = model::Vec3{nan, 2, 1};
    auto far = render::testing::solid_layer(2);
    far.transform.position.value = model::Vec3{inf, 0, 0};
    auto flat = render::testing::solid_layer(3);
    flat.transform.scale.value = model::Vec3{0, 1, 1};
    comp.layers = {squashed, far, flat};
    ScopeFixture f(comp);
    expect_point(layer_world_matrix(f.scope, 0, 0), {1, 1, 0}, {0, 2, 0});
    // The infinite position leaves the identity matrix, so no infinity reaches the result.
    EXPECT_EQ(layer_world_matrix(f.scope, 1, 0), Mat4{});
    // A scale of 0 is a valid value and is kept: x is flattened and y passes through.
    expect_point(layer_world_matrix(f.scope, 2, 0), {5, 1, 0}, {0, 1, 0});
}

TEST(WorldMatrix, CachedPerMicrosecond) {
    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1);
    comp.layers = {l};
    ScopeFixture f(comp);
    // Times are rounded to whole microseconds for the cache: 1.0000004 and 1.0000001 both become
    // 1000000 and share an entry, while 1.0000006 becomes 1000001 and adds one.
    layer_world_matrix(f.scope, 0, 1.0000004);
    layer_world_matrix(f.scope, 0, 1.0000001);
    EXPECT_EQ(f.scope.world_matrices.size(), 1u);
    EXPECT_EQ(f.scope.transforms.size(), 1u);
    layer_world_matrix(f.scope, 0, 1.0000006);
    EXPECT_EQ(f.scope.transforms.size(), 2u);
}

TEST(TransformSampling, OpacityClampedAndNonFiniteZero) {
    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1);
    l.start = 1;
    // 1.7 is limited to 1, while the NaN in the scale becomes 0 without disturbing the other
    // property.
    l.transform.opacity.value = 1.7;
    l.transform.scale.value = model::Vec3{std::nan(""), 1, 1};
    comp.layers = {l};
    ScopeFixture f(comp);
    const auto s = sample_layer_transform(f.scope, 0, 2);
    EXPECT_EQ(s.opacity, 1);
    EXPECT_EQ(s.scale.x, 0);
}

TEST(TransformSampling, EachPropertyFillsItsOwnPart) {
    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1);
    // The values all differ, so a property written to the wrong field or axis shows up.
    l.transform.anchor.value = model::Vec3{1, 2, 3};
    l.transform.position.value = model::Vec3{4, 5, 6};
    l.transform.scale.value = model::Vec3{7, 8, 9};
    l.transform.rotation.value = model::Angle{10};
    l.transform.rotation_x.value = model::Angle{11};
    l.transform.rotation_y.value = model::Angle{12};
    l.transform.orientation.value = model::Vec3{13, 14, 15};
    l.transform.opacity.value = 0.5;
    comp.layers = {l};
    ScopeFixture f(comp);
    const auto s = sample_layer_transform(f.scope, 0, 0);
    EXPECT_EQ(s.anchor, (Vec3{1, 2, 3}));
    EXPECT_EQ(s.position, (Vec3{4, 5, 6}));
    EXPECT_EQ(s.scale, (Vec3{7, 8, 9}));
    EXPECT_EQ(s.rotation, 10);
    EXPECT_EQ(s.x_rotation, 11);
    EXPECT_EQ(s.y_rotation, 12);
    EXPECT_EQ(s.orientation, (Vec3{13, 14, 15}));
    EXPECT_EQ(s.opacity, 0.5);
}

TEST(TransformSampling, ProjectedScale) {
    struct Case {
        const char* name;
        std::array<double, 9> m;
        double w, h, want;
    };
    // The scale is relative to the layer's own size, even for a width of 0.5. If x and y differ,
    // the larger one counts, here 2. In the last row dividing by 0.5 would give 2, but the result
    // falls back to 1.
    const Case cases[] = {
        {"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.5, 200, 1},
        {"doubles x", {2, 0, 0, 0, 1, 0, 0, 0, 1}, 100, 100, 2},
        {"behind", {1, 0, 0, 0, 1, 0, 0, 0, 0.5}, 100, 100, 1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(projected_scale(c.m, c.w, c.h), c.want) << c.name;
}

TEST(TransformSampling, RotationsAndCameraMatrix) {
    // A default sample has no rotation and gives the identity. The turns below are positive
    // quarter turns: about z, x goes to y; about x, y goes to z.
    LayerTransformSample s;
    EXPECT_EQ(rotation_matrix_3d(s), Mat4{});
    s.rotation = 90;
    expect_point(rotation_matrix_3d(s), {1, 0, 0}, {0, 1, 0});
    s = {};
    s.x_rotation = 90;
    expect_point(rotation_matrix_3d(s), {0, 1, 0}, {0, 0, 1});

    s = {};
    // From z = -1000 towards the origin, the view already runs along +z, so the matrix only moves:
    // 3 - 1000 = -997.
    s.position = {0, 0, -1000};
    expect_point(camera_light_matrix(s, Vec3{0, 0, 0}), {0, 0, 0}, {0, 0, -1000});
    expect_point(camera_light_matrix(s, Vec3{0, 0, 0}), {1, 2, 3}, {1, 2, -997});
    // Looking straight down: right cannot be formed from d and becomes (1, 0, 0).
    s.position = {0, 0, 0};
    // The view direction is (0, 1, 0), parallel to the vertical axis, so a cross product of the
    // two would be zero. With the fixed right axis, the local z still points at the target.
    const Mat4 down = camera_light_matrix(s, Vec3{0, 10, 0});
    expect_point(down, {1, 0, 0}, {1, 0, 0});
    expect_point(down, {0, 0, 1}, {0, 1, 0});
}

}  // namespace
