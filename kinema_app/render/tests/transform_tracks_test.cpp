/*
 * Splits affine matrices into position, rotation and scale and checks that layers placed from them
 * get matching transforms. A matrix without shear fits in one layer. Shear needs a second
 * rotation, which one layer cannot hold, so such a layer is put under an invisible carrier.
 * Samples are given as parallel arrays of local times and matrices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/transform_tracks.hpp"

namespace {

using namespace render;
using animation::Vec2;

// The first two numbers are the image of the x axis and the next two that of the y axis, so
// scaling comes before turning. The last two are the position.
Affine placed(double x, double y, double degrees, double sx, double sy) {
    const double a = degrees * std::numbers::pi / 180;
    return {sx * std::cos(a), sx * std::sin(a), -sy * std::sin(a), sy * std::cos(a), x, y};
}

TEST(TransformTracks, Decomposition) {
    struct Case {
        const char* name;
        Affine m;
        double sx, sy, rotation;
        bool sheared;
    };
    // The x scale stays positive and a mirror goes into y: {-1, 0, 0, 1} reads as a turn of 180
    // with scales 1 and -1. If the x axis has collapsed, the angle comes from the y axis. The NaNs
    // in the sheared row are never compared.
    const Case cases[] = {
        {"turned and scaled", placed(100, 50, 30, 2, 2), 2, 2, 30, false},
        {"mirrored", {-1, 0, 0, 1, 0, 0}, 1, -1, 180, false},
        {"x axis collapsed", {0, 0, 0, 2, 0, 0}, 0, 2, 0, false},
        {"fully collapsed", {0, 0, 0, 0, 0, 0}, 0, 0, 0, false},
        {"horizontal shear", {1, 0, 0.5, 1, 0, 0}, std::nan(""), std::nan(""), std::nan(""), true},
    };
    for (const Case& c : cases) {
        const AffineParts p = decompose_affine(c.m);
        EXPECT_EQ(p.sheared, c.sheared) << c.name;
        if (c.sheared) continue;
        EXPECT_NEAR(p.sx, c.sx, 1e-12) << c.name;
        EXPECT_NEAR(p.sy, c.sy, 1e-12) << c.name;
        EXPECT_NEAR(p.rotation, c.rotation, 1e-12) << c.name;
    }
}

TEST(TransformTracks, ShearedPartsRebuildTheAffine) {
    const Affine m{1, 0, 0.5, 1, 0, 0};
    const AffineParts p = decompose_affine(m);
    const auto turn = [](double deg, double x, double y) {
        const double a = deg * std::numbers::pi / 180;
        return Vec2{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
    };
    // R(rotation) · diag(sx, sy) · R(second) applied to the unit axes.
    for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
        Vec2 v = turn(p.second_rotation, axis.x, axis.y);
        v = turn(p.rotation, v.x * p.sx, v.y * p.sy);
        EXPECT_NEAR(v.x, m.a * axis.x + m.c * axis.y, 1e-12);
        EXPECT_NEAR(v.y, m.b * axis.x + m.d * axis.y, 1e-12);
    }
}

TEST(TransformTracks, RotationsStayContinuous) {
    // -170 is the same direction as 190. Without adding 360, a track from 170 to -170 would turn
    // back by 340 degrees instead of on by 20.
    std::vector<double> r{170, -170, -150};
    make_continuous(r);
    EXPECT_EQ(r, (std::vector<double>{170, 190, 210}));
}

TEST(TransformTracks, OneSampleGivesConstants) {
    EvaluatedLayer layer;
    layer.id.value = 5;
    const double local[] = {0};
    const Affine affines[] = {placed(100, 50, 30, 2, 2)};
    const auto out = place_layer(layer, local, affines);
    ASSERT_EQ(out.size(), 1u);
    const auto& t = out[0].transform;
    // A single sample has nothing to move between, so constant() is set and no track is needed.
    ASSERT_NE(t.position.constant(), nullptr);
    EXPECT_NEAR(t.position.constant()->x, 100, 1e-12);
    EXPECT_NEAR(t.position.constant()->y, 50, 1e-12);
    EXPECT_NEAR(t.rotation.constant()->degrees, 30, 1e-12);
    EXPECT_NEAR(t.scale.constant()->x, 2, 1e-12);
    EXPECT_EQ(*t.anchor.constant(), (Vec2{0, 0}));
    EXPECT_FALSE(out[0].parent);
}

TEST(TransformTracks, ShearSplitsOverACarrier) {
    EvaluatedLayer layer;
    layer.id.value = 5;
    layer.visible = true;
    const double local[] = {0, 0.5};
    // Only the second matrix is sheared, yet the split applies to the whole layer. The x position
    // changes from 0 to 10, which forces a track.
    const Affine affines[] = {{1, 0, 0, 1, 0, 0}, {1, 0, 0.5, 1, 10, 0}};
    const auto out = place_layer(layer, local, affines);
    ASSERT_EQ(out.size(), 2u);
    const auto& carrier = out[0];
    // Adding 2^60 keeps the carrier's id away from ordinary small layer ids while still deriving
    // it from the layer.
    EXPECT_EQ(carrier.id.value, 5 + (std::uint64_t{1} << 60));
    EXPECT_FALSE(carrier.visible);
    EXPECT_TRUE(std::holds_alternative<compositor::Source::None>(carrier.source.v));
    // Starting at minus infinity, the carrier is there however early its child begins.
    EXPECT_TRUE(std::isinf(carrier.in_point) && carrier.in_point < 0);
    ASSERT_NE(carrier.transform.position.track(), nullptr);
    EXPECT_EQ(out[1].parent, carrier.id);
    // The carrier holds position and scale, so the child keeps neutral values; otherwise they
    // would apply twice.
    EXPECT_EQ(*out[1].transform.position.constant(), (Vec2{0, 0}));
    EXPECT_EQ(*out[1].transform.scale.constant(), (Vec2{1, 1}));
    // The unsheared first sample has no second rotation; the sheared one does.
    EXPECT_NE(out[1].transform.rotation.track(), nullptr);
}

}  // namespace
