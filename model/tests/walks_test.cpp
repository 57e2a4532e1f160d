/*
 * Checks two walks over a project: one turns audio layers into clips timed in the top composition,
 * the other finds the paths inside nested shape groups along with their matrices. The builders at
 * the top fix asset 11 and level -6, so a case differs only in its timing. Expected clips and
 * matrices are worked out by hand and mostly compared exactly. Both walks are also run past their
 * depth limit.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "builders.hpp"
#include "model/walks.hpp"

namespace {

using namespace model;
using namespace model::test;

Layer sound(std::uint64_t id, double in, double out, double start, double stretch = 1) {
    Layer l = layer(id, content::Audio{11, -6.0});
    l.in_point = in;
    l.out_point = out;
    l.start = start;
    l.stretch = stretch;
    return l;
}

// The arguments after `end` are the source time at `start`, the source seconds per top second, and
// the top time at which the layer's own time is 0.
AudioClip clip(double start, double end, double offset, double rate, double layer_start) {
    return AudioClip{-6.0, 11, start, end, offset, rate, layer_start};
}

TEST(AudioClips, PlaceSoundsInTopTime) {
    struct Case {
        const char* what;
        Layer layer;
        std::vector<AudioClip> clips;
    };
    Layer reversed = sound(1, 2, 5, 1);
    reversed.reversed = true;
    Layer hidden = sound(1, 2, 5, 1);
    hidden.visible = false;
    // The offset is (in - start) / stretch and the rate 1 / stretch: with in 2, start 0 and
    // stretch 2 that gives 1 and 0.5. Reversing negates both.
    const Case cases[] = {
        {"plain", sound(1, 2, 5, 1), {clip(2, 5, 1, 1, 1)}},
        {"reversed", reversed, {clip(2, 5, -1, -1, 1)}},
        {"hidden", hidden, {}},
        {"stretch 0 counts as 1", sound(1, 2, 5, 1, 0), {clip(2, 5, 1, 1, 1)}},
        {"stretch 2", sound(1, 2, 6, 0, 2), {clip(2, 6, 1, 0.5, 0)}},
        {"empty span", sound(1, 5, 5, 0), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(collect_audio_clips(project({comp(1, {c.layer})}), 1), c.clips) << c.what;
    }
    // A composition id that the project lacks gives an empty list.
    EXPECT_TRUE(collect_audio_clips(project({comp(1, {sound(1, 2, 5, 1)})}), 2).empty());
}

TEST(AudioClips, FlattenNestedCompositions) {
    Layer pre = layer(1, content::Precomp{2});
    pre.in_point = 10;
    pre.out_point = 30;
    pre.start = 10;
    pre.stretch = 2;
    Project p = project({comp(1, {pre}), comp(2, {sound(1, 2, 5, 1)})});
    // Nested time t plays at 10 + 2t, so 2, 5 and the sound's start 1 land on 14, 20 and 12.
    EXPECT_EQ(collect_audio_clips(p, 1), (std::vector{clip(14, 20, 1, 0.5, 12)}));

    // Outside the precomp layer's window nothing sounds.
    set_at(mut(p.comps, 1).layers, 0, sound(1, 30, 40, 0));
    EXPECT_TRUE(collect_audio_clips(p, 1).empty());

    // A remap counts by its value at the in point: the nested time there is 3.
    Layer remapped = pre;
    remapped.time_remap = Prop<double>{3.0, {}};
    Project r = project({comp(1, {remapped}), comp(2, {sound(1, 0, 100, 0)})});
    // The remap replaces the stretch, so the rate is 1, and the nested zero falls at 10 - 3 = 7.
    // The sound is cut to the window 10 to 30.
    EXPECT_EQ(collect_audio_clips(r, 1), (std::vector{clip(10, 30, 3, 1, 7)}));
}

// The composition contains itself, so the depth limit is what ends the walk. Each level adds its
// sound once.
TEST(AudioClips, StopSixteenLevelsDown) {
    Layer self = layer(1, content::Precomp{1});
    self.out_point = 100;
    Project p = project({comp(1, {self, sound(2, 0, 10, 0)})});
    EXPECT_EQ(collect_audio_clips(p, 1).size(), 17u);  // depths 0 to 16
}

ShapeItem path_item() { return ShapeItem{shape::Path{animation::Path{}}}; }

TEST(PathPlacements, ListPathsWithTheirGroupTransforms) {
    Group inner;
    inner.items = {ShapeItem{shape::Rect{.size = Vec2{1, 1}}}, path_item()};
    Group outer;
    outer.transform.position = Vec2{10, 0};
    outer.transform.rotation = Angle{90};
    outer.items = {ShapeItem{inner}};
    Group hidden;
    hidden.visible = false;
    hidden.items = {path_item()};
    const std::vector<ShapeItem> items = {path_item(), ShapeItem{outer}, ShapeItem{hidden}};

    const auto placements = collect_path_placements(items, 0);
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[0], (PathPlacement{{0}, {1, 0, 0, 1, 0, 0}}));
    // Indices lead from the outermost list inward: item 1 is `outer`, its item 0 is `inner`, and
    // the path is item 1 there because the rectangle before it still counts.
    EXPECT_EQ(placements[1].indices, (std::vector<std::uint64_t>{1, 0, 1}));
    const std::array<double, 6> expected{0, 1, -1, 0, 10, 0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(placements[1].matrix[i], expected[i], 1e-12) << i;
}

TEST(PathPlacements, ComposeAnchorScaleAndParent) {
    Group inner;
    inner.transform.anchor = Vec2{5, 5};
    inner.transform.scale = Vec2{2, 3};
    inner.items = {path_item()};
    Group outer;
    outer.transform.position = Vec2{100, 50};
    outer.items = {ShapeItem{inner}};
    const auto placements = collect_path_placements({ShapeItem{outer}}, 0);
    // The anchor is subtracted before scaling: x moves by -5 * 2 + 100 = 90.
    ASSERT_EQ(placements.size(), 1u);
    // (x, y) → (2x − 10 + 100, 3y − 15 + 50)
    EXPECT_EQ(placements[0].matrix, (std::array<double, 6>{2, 0, 0, 3, 90, 35}));
}

TEST(PathPlacements, StopBelowThirtyTwoGroups) {
    // Wraps a path in the given number of groups, from the inside out.
    const auto nested = [](std::size_t groups) {
        std::vector<ShapeItem> items = {path_item()};
        for (std::size_t i = 0; i < groups; ++i) {
            Group g;
            g.items = std::move(items);
            items = {ShapeItem{std::move(g)}};
        }
        return items;
    };
    const auto deepest = collect_path_placements(nested(32), 0);
    ASSERT_EQ(deepest.size(), 1u);
    // 32 group indices plus the path's own.
    EXPECT_EQ(deepest[0].indices.size(), 33u);
    EXPECT_TRUE(collect_path_placements(nested(33), 0).empty());
}

}  // namespace
