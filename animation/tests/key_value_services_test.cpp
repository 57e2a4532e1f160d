/*
 * Covers the per-kind functions that work on an Animated value directly, without a Param around
 * it. set_value_at and toggle_animation change the value in place and return a Refusal,
 * param_from_keys builds a new value or gives an error, and cloned_keys only reads. Edits that
 * write keys build a new track from them, which keeps the spatial flag but no loops or wiggle, and
 * a track that does not validate leaves the old value in place. Expected values are mostly made by
 * calling a fixture again, so they share nothing with the edited one.
 */
#include <vector>

#include <gtest/gtest.h>

#include "animation/animated_ops.hpp"
#include "animation/key_value_services.hpp"
#include "kind_fixtures.hpp"

using namespace animation;
using namespace animation::test;

namespace {

// Keys at 0, 2 and 4 holding 0, 20 and 40; the key at 2 eased.
Animated<double> three_keys() {
    // The middle key has settings that a new key would not get, so an edit that rebuilt it instead
    // of changing its value would show.
    Key<double> eased = key(2.0, 20.0, Interp::Bezier, Interp::Hold);
    eased.ease_in = {5, 0.7};
    return Animated<double>(track_of<double>({key(0.0, 0.0), eased, key(4.0, 40.0)}));
}

Wiggle some_wiggle() {
    Wiggle w;
    w.frequency = 3;
    w.amount = 2;
    return w;
}

}  // namespace

TEST(SetValueAt, ReplacesTheKeyWithinTheToleranceAndKeepsItsSettings) {
    Animated<double> value = three_keys();
    // The time is 5e-7 past the key at 2, so that key is edited. It keeps its time of 2 and its
    // own sides, and the Linear code is not used.
    ASSERT_EQ(set_value_at_number(value, 99, Interp::Linear, 2.0000005), Refusal::Done);
    const auto& keys = value.track()->keys();
    ASSERT_EQ(keys.size(), 3u);
    Key<double> expected = three_keys().track()->keys()[1];
    expected.value = 99;
    EXPECT_EQ(keys[1], expected);

    value = three_keys();
    // 2e-6 is too far, so a fourth key goes in between 2 and 4, and the key at 2 still holds 20.
    ASSERT_EQ(set_value_at_number(value, 99, Interp::Linear, 2.000002), Refusal::Done);
    ASSERT_EQ(value.track()->keys().size(), 4u);
    EXPECT_EQ(value.track()->keys()[2].time, 2.000002);
    EXPECT_EQ(value.track()->keys()[1].value, 20);
}

TEST(SetValueAt, NewKeysTakeTheirSidesFromTheCode) {
    // How a code is split over the two sides of a new key. Hold only concerns the time after the
    // key, so the incoming side becomes linear.
    const struct {
        Interp code, in, out;
    } cases[] = {
        {Interp::Linear, Interp::Linear, Interp::Linear},
        {Interp::Bezier, Interp::Bezier, Interp::Bezier},
        {Interp::Hold, Interp::Linear, Interp::Hold},
        {static_cast<Interp>(7), Interp::Linear, Interp::Hold},  // an unknown code holds
    };
    for (const auto& c : cases) {
        Animated<double> value = three_keys();
        ASSERT_EQ(set_value_at_number(value, 5, c.code, 3), Refusal::Done);
        Key<double> expected = key(3.0, 5.0, c.in, c.out);
        EXPECT_EQ(value.track()->keys()[2], expected) << static_cast<int>(c.code);
        // The new key equals expected, so this also fixes the ease it starts with: speed 0 and an
        // influence of one third.
        EXPECT_EQ(expected.ease_in, (Ease{0, kOneThird}));
    }
}

TEST(SetValueAt, ValuesWithoutKeysBecomeTheConstant) {
    Animated<Vec2> constant(Vec2{1, 2});
    // Without keys neither the code nor the time matters: no key is made, and the constant is
    // replaced.
    EXPECT_EQ(set_value_at_vec2(constant, {3, 4}, Interp::Linear, 1), Refusal::Done);
    EXPECT_EQ(constant, Animated<Vec2>(Vec2{3, 4}));

    // Separate parts that are all constants behave the same and become one value.
    Animated<Vec2> parts(Parts{1.0, 2.0});
    EXPECT_EQ(set_value_at_vec2(parts, {3, 4}, Interp::Linear, 1), Refusal::Done);
    EXPECT_EQ(parts, Animated<Vec2>(Vec2{3, 4}));
}

TEST(SetValueAt, RebuiltTracksKeepTheSpatialFlagButNoLoopsOrWiggle) {
    Track<Vec2> track = line_of<Vec2>({{0, 0}, {1, 10}}, true);
    track.loop_out = Loop{LoopMode::PingPong, 0};
    track.wiggle = some_wiggle();
    Animated<Vec2> value(std::move(track));
    // Editing the existing key at 0 is enough to rebuild the track.
    ASSERT_EQ(set_value_at_vec2(value, {1, 1}, Interp::Linear, 0), Refusal::Done);
    EXPECT_TRUE(value.track()->spatial());
    EXPECT_FALSE(value.track()->loop_out);
    EXPECT_FALSE(value.track()->wiggle);
}

TEST(SetValueAt, KeysThatDoNotValidateLeaveTheValueUntouched) {
    Animated<double> value = three_keys();
    // Three ways to fail: a new key past the time limit, a value over 1e9 for the key at 2, and a
    // new key holding NaN. The comparison below covers all three.
    EXPECT_EQ(set_value_at_number(value, 5, Interp::Linear, 2e7), Refusal::Invalid);
    EXPECT_EQ(set_value_at_number(value, 2e9, Interp::Linear, 2), Refusal::Invalid);
    EXPECT_EQ(set_value_at_number(value, kNaN, Interp::Linear, 3), Refusal::Invalid);
    EXPECT_EQ(value, three_keys());
}

TEST(ToggleAnimation, AConstantBecomesOneKeyAtT) {
    Animated<double> value(7.0);
    // The new key follows the same rule for its sides as set_value_at: Hold gives a linear
    // incoming and a held outgoing side.
    ASSERT_EQ(toggle_animation_number(value, Interp::Hold, 1.5), Refusal::Done);
    ASSERT_TRUE(value.track());
    EXPECT_EQ(value.track()->keys(), (std::vector<Key<double>>{key(1.5, 7.0, Interp::Linear, Interp::Hold)}));
    EXPECT_FALSE(value.track()->spatial());
}

TEST(ToggleAnimation, KeyedValuesBecomeTheValueShownAtT) {
    Track<double> track = line_of<double>({{0, 0}, {1, 10}});
    track.wiggle = some_wiggle();
    Animated<double> value(std::move(track));
    // Read before the toggle, since the wiggle is gone afterwards. The bare line would give 3 at
    // 0.3.
    const double shown = animated_value_at(value, 0.3);
    ASSERT_NE(shown, 3.0);  // the wiggle is part of what is shown
    ASSERT_EQ(toggle_animation_number(value, Interp::Linear, 0.3), Refusal::Done);
    EXPECT_EQ(value, Animated<double>(shown));
    // Toggling again makes a key from the constant, so the shown value survives but the first keys
    // do not come back.
    ASSERT_EQ(toggle_animation_number(value, Interp::Linear, 0.3), Refusal::Done);
    EXPECT_EQ(animated_value_at(value, 0.3), shown);

    // One keyed part makes the whole color count as keyed. The first part is halfway at 0.5, so
    // the constant gets 0.5 there.
    Animated<Color> parts(Parts{number_line({{0, 0}, {1, 1}}), 0.5, 0.5, 1.0});
    ASSERT_EQ(toggle_animation_color(parts, Interp::Linear, false, 0.5), Refusal::Done);
    EXPECT_EQ(parts, Animated<Color>(Color{0.5, 0.5, 0.5, 1}));
}

TEST(ToggleAnimation, SeparatePartsWithoutKeysBecomeOneTrack) {
    // No part has keys, so this counts as a constant and turns into one joined key at 2.
    Animated<Vec3> parts(Parts{1.0, 2.0, 3.0});
    ASSERT_EQ(toggle_animation_vec3(parts, Interp::Linear, false, 2), Refusal::Done);
    ASSERT_TRUE(parts.track());
    EXPECT_EQ(parts.track()->keys(), (std::vector<Key<Vec3>>{key(2.0, Vec3{1, 2, 3})}));
}

TEST(ToggleAnimation, OnlyKindsThatCanBeSpatialTakeTheFlag) {
    Animated<Vec2> vec2(Vec2{});
    ASSERT_EQ(toggle_animation_vec2(vec2, Interp::Linear, true, 0), Refusal::Done);
    EXPECT_TRUE(vec2.track()->spatial());
    // A path cannot be spatial: the flag is ignored, not refused.
    Animated<Path> path(path_of(2));
    ASSERT_EQ(toggle_animation(path, Interp::Linear, true, 0), Refusal::Done);
    EXPECT_FALSE(path.track()->spatial());
}

TEST(ToggleAnimation, AKeyBeyondTheTimeLimitIsRefused) {
    Animated<double> value(7.0);
    // The key would be made at the given time, so a time that no key may have refuses the toggle
    // and the constant stays.
    EXPECT_EQ(toggle_animation_number(value, Interp::Linear, 1e7 + 1), Refusal::Invalid);
    EXPECT_EQ(toggle_animation_number(value, Interp::Linear, kNaN), Refusal::Invalid);
    EXPECT_EQ(value, Animated<double>(7.0));
}

TEST(ParamFromKeys, EmptyListsGiveTheFallback) {
    // No keys is not an error here, unlike in track_from_keys: the fallback becomes a constant,
    // and the spatial flag has nothing to act on.
    EXPECT_EQ(*param_from_keys_path(true, {}, path_of(3, true)), Animated<Path>(path_of(3, true)));
}

TEST(ParamFromKeys, SortsKeepsTheLaterOfEqualTimesAndMarksSpatial) {
    // Of the two keys at 2, the one given later stays, holding 3, 3, and the key at 1 moves to the
    // front.
    const auto built =
        param_from_keys_vec2(true, {key(2.0, Vec2{2, 2}), key(1.0, Vec2{1, 1}), key(2.0, Vec2{3, 3})}, {});
    ASSERT_TRUE(built);
    const Track<Vec2>& track = *built->track();
    EXPECT_EQ(track.keys(), (std::vector<Key<Vec2>>{key(1.0, Vec2{1, 1}), key(2.0, Vec2{3, 3})}));
    EXPECT_TRUE(track.spatial());
    EXPECT_FALSE(track.loop_in || track.loop_out || track.wiggle);

    EXPECT_EQ(param_from_keys_number(false, {key(kNaN, 1.0)}, 0).error(), Refusal::Invalid);
}

TEST(ClonedKeys, CopiesATracksKeysAndNothingElse) {
    EXPECT_EQ(cloned_keys_f64(three_keys()), three_keys().track()->keys());
    // A value without a track gives an empty list. The f64 version also takes angles, as the last
    // line shows.
    EXPECT_TRUE(cloned_keys_color(Animated<Color>(Color{})).empty());
    EXPECT_TRUE(cloned_keys_f64(Animated<Angle>(Angle{3})).empty());
}
