/*
 * Checks the basic key edits: toggling, adding, deleting and shifting keys and setting their
 * interpolation. Each test builds a Param, runs one or more edits through param_key_ops and
 * compares the keys or the whole value afterwards. The typed suite repeats the common rules for
 * each type in Kinds, and the plain tests cover tolerance, separate parts and what a rebuild
 * drops. An edit can end in three ways: refused and untouched, done without a change, or done with
 * a rebuilt track that has lost its loops and wiggle.
 */
#include <vector>

#include <gtest/gtest.h>

#include "animation/animated_ops.hpp"
#include "animation/key_ops.hpp"
#include "kind_fixtures.hpp"

using namespace animation;
using namespace animation::test;

namespace {

Param three_numbers() { return keyed_param<double>({{0, 0}, {1, 10}, {2, 20}}); }

// The loops and wiggle act as a marker: they are gone once an edit has rebuilt the track, even if
// its keys are unchanged.
Track<double> looped_line() { return looped_wiggled({{0, 0}, {1, 10}}); }

}  // namespace

template <class T>
class BasicKeyEditsOfEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(BasicKeyEditsOfEveryKind, Kinds);

TYPED_TEST(BasicKeyEditsOfEveryKind, ToggleMakesOneKeyThenAConstant) {
    using T = TypeParam;
    Param p = Animated<T>(value_of<T>(3));
    ASSERT_EQ(param_key_ops(p)->toggle_animation(Interp::Bezier, false, 1.5), Refusal::Done);
    ASSERT_EQ(stored_times<T>(p), Times{1.5});
    EXPECT_EQ(held<T>(p).track()->keys()[0], key(1.5, value_of<T>(3), Interp::Bezier, Interp::Bezier));
    // The only key holds 3 at every time, so toggling off at 9 rather than 1.5 still gives the
    // constant 3.
    ASSERT_EQ(param_key_ops(p)->toggle_animation(Interp::Bezier, false, 9), Refusal::Done);
    EXPECT_EQ(held<T>(p), Animated<T>(value_of<T>(3)));
}

TYPED_TEST(BasicKeyEditsOfEveryKind, AddKeyInsertsTheShownValueOrLeavesAnExistingKey) {
    using T = TypeParam;
    Param p = keyed_param<T>({{0, 0}, {2, 20}});
    ASSERT_EQ(param_key_ops(p)->add_key(Interp::Linear, false, 1), Refusal::Done);
    EXPECT_EQ(stored_times<T>(p), (Times{0, 1, 2}));
    // The new key takes the value shown at 1, halfway from 0 to 20.
    EXPECT_EQ(held<T>(p).track()->keys()[1].value, value_of<T>(10));

    const Param before = p;
    // 2.0000005 is close enough to the key at 2 to count as that key, so the edit is done without
    // a change and the requested Hold is not applied.
    ASSERT_EQ(param_key_ops(p)->add_key(Interp::Hold, false, 2.0000005), Refusal::Done);
    EXPECT_EQ(p, before);
}

TYPED_TEST(BasicKeyEditsOfEveryKind, DeletingEveryKeyLeavesTheValueAtTheFirstListedTime) {
    using T = TypeParam;
    Param p = keyed_param<T>({{0, 0}, {2, 20}});
    // Once no key is left, the value is taken at the first time listed, not the earliest: 2 gives
    // 20, where 0 would give 0.
    ASSERT_EQ(param_key_ops(p)->delete_keys(Times{2, 0, 1.5}), Refusal::Done);
    EXPECT_EQ(held<T>(p), Animated<T>(value_of<T>(20)));
}

TYPED_TEST(BasicKeyEditsOfEveryKind, ShiftMovesSelectedKeysOverTheKeysTheyLandOn) {
    using T = TypeParam;
    Param p = keyed_param<T>({{0, 0}, {1, 10}, {1.5, 15}, {3, 30}});
    // The key at 1 lands on the key at 1.5 and replaces it, so the value found there is 10 and not
    // 15.
    ASSERT_EQ(param_key_ops(p)->shift_keys(Times{1}, 0.5), Refusal::Done);
    EXPECT_EQ(stored_times<T>(p), (Times{0, 1.5, 3}));
    EXPECT_EQ(held<T>(p).track()->keys()[1].value, value_of<T>(10));
}

TYPED_TEST(BasicKeyEditsOfEveryKind, RefusedEditsLeaveTheValueExactlyAsItWas) {
    using T = TypeParam;
    Track<T> track = line_of<T>({{0, 0}, {1, 10}});
    // A rebuild would drop this loop, so the equality below also proves that a refused edit does
    // not rebuild.
    track.loop_in = Loop{LoopMode::Offset, 1};
    Param p = param_of(std::move(track));
    const Param before = p;
    // Moving a key by 2e7 puts it outside the accepted times; a NaN delta is refused for a
    // selected key as well.
    EXPECT_EQ(param_key_ops(p)->shift_keys(Times{1}, 2e7), Refusal::Invalid);
    EXPECT_EQ(param_key_ops(p)->shift_keys(Times{0}, kNaN), Refusal::Invalid);
    EXPECT_EQ(p, before);
    Param constant = Animated<T>(value_of<T>(1));
    EXPECT_EQ(param_key_ops(constant)->add_key(Interp::Linear, false, -2e7), Refusal::Invalid);
    EXPECT_EQ(constant, Param(Animated<T>(value_of<T>(1))));
}

TYPED_TEST(BasicKeyEditsOfEveryKind, SetInterpolationChangesOnlySelectedKeys) {
    using T = TypeParam;
    Key<T> a = key(0.0, value_of<T>(0), Interp::Bezier, Interp::Bezier);
    a.ease_in = {4, 0.8};
    a.auto_ = true;
    std::vector<Key<T>> keys{a, a};
    keys[1].time = 1;
    Param p = param_of(track_of<T>(keys));

    // Hold acts on the outgoing side alone.
    ASSERT_EQ(param_key_ops(p)->set_interpolation(Times{0}, Interp::Hold), Refusal::Done);
    Key<T> held_key = a;
    held_key.interp_out = Interp::Hold;  // the incoming side, its ease and auto stay
    EXPECT_EQ(held<T>(p).track()->keys()[0], held_key);
    EXPECT_EQ(held<T>(p).track()->keys()[1], keys[1]);

    // Linear sets both sides and clears auto.
    ASSERT_EQ(param_key_ops(p)->set_interpolation(Times{0, 1}, Interp::Linear), Refusal::Done);
    Key<T> linear = a;
    linear.interp_in = linear.interp_out = Interp::Linear;
    linear.auto_ = false;  // eases stay
    EXPECT_EQ(held<T>(p).track()->keys()[0], linear);

    // Bezier, unlike Linear, also resets the eases: the key had an incoming ease of {4, 0.8} and
    // now equals one with default eases.
    ASSERT_EQ(param_key_ops(p)->set_interpolation(Times{1}, Interp::Bezier), Refusal::Done);
    Key<T> bezier = key(1.0, value_of<T>(0), Interp::Bezier, Interp::Bezier);
    EXPECT_EQ(held<T>(p).track()->keys()[1], bezier);
}

TEST(KeySelection, ListedTimesSelectStrictlyWithinTheTolerance) {
    const struct {
        double listed;
        bool selects;
    } cases[] = {{1.0000005, true}, {0.9999995, true}, {1.000002, false}, {kNaN, false}, {kInf, false}};
    // A distance of 5e-7 selects the key at 1 on either side and 2e-6 does not. NaN and infinity
    // match no key, yet the edit is still done.
    for (const auto& c : cases) {
        Param p = three_numbers();
        ASSERT_EQ(param_key_ops(p)->delete_keys(Times{c.listed}), Refusal::Done);
        EXPECT_EQ(stored_times<double>(p).size(), c.selects ? 2u : 3u) << c.listed;
    }
}

TEST(KeySelection, RepeatedAndUnsortedTimesSelectEachKeyOnce) {
    Param p = three_numbers();
    // The times 0 and 0.0000001 both name the key at 0, and 2 is listed twice. Each key moves
    // once: 0 to 5 and 2 to 7; a second move would put the latter at 12.
    ASSERT_EQ(param_key_ops(p)->shift_keys(Times{2, 0, 2, 0.0000001}, 5), Refusal::Done);
    EXPECT_EQ(stored_times<double>(p), (Times{1, 5, 7}));
}

TEST(AddKey, AnExistingKeyKeepsItsValueWhenTheShownValueDiffers) {
    Param p = param_of(looped_line());
    const Param before = p;
    ASSERT_EQ(param_key_ops(p)->add_key(Interp::Linear, false, 1), Refusal::Done);
    EXPECT_EQ(p, before);  // not even rebuilt: the wiggle stays
}

TEST(AddKey, SeparateValuesJoinOnlyWhenAKeyIsAdded) {
    Param p = separate_param<Vec2>({number_line({{0, 0}, {2, 2}}), 5.0});
    // One part already has a key at 2, so nothing is added and the parts stay separate.
    ASSERT_EQ(param_key_ops(p)->add_key(Interp::Linear, false, 2), Refusal::Done);
    EXPECT_TRUE(held<Vec2>(p).separate());

    // No part has a key at 1, so the parts are joined first and the key is then added with the
    // sampled values, 1 and 5.
    ASSERT_EQ(param_key_ops(p)->add_key(Interp::Linear, false, 1), Refusal::Done);
    const Track<Vec2>* joined = held<Vec2>(p).track();
    ASSERT_TRUE(joined);
    EXPECT_EQ(stored_times<Vec2>(p), (Times{0, 1, 2}));
    EXPECT_EQ(joined->keys()[1].value, (Vec2{1, 5}));
}

TEST(AddKey, SeparateValuesWithoutKeysAreToggled) {
    Param p = separate_param<Color>({0.1, 0.2, 0.3, 0.4});
    // With no key in any part, adding starts the animation: the result is a track with a single
    // key at 3, and the `true` shows up as its spatial flag.
    ASSERT_EQ(param_key_ops(p)->add_key(Interp::Linear, true, 3), Refusal::Done);
    const Track<Color>* track = held<Color>(p).track();
    ASSERT_TRUE(track);
    EXPECT_TRUE(track->spatial());
    EXPECT_EQ(track->keys(), (std::vector<Key<Color>>{key(3.0, Color{0.1, 0.2, 0.3, 0.4})}));
}

TEST(DeleteKeys, AnEmptyListRebuildsWithoutLoopsOrWiggle) {
    Param p = param_of(looped_line());
    // Nothing is selected, but the edit still goes through the rebuild.
    ASSERT_EQ(param_key_ops(p)->delete_keys(Times{}), Refusal::Done);
    const Track<double>* track = held<double>(p).track();
    EXPECT_EQ(track->keys(), looped_line().keys());
    EXPECT_FALSE(track->loop_out || track->wiggle);
}

TEST(DeleteKeys, SeparatePartsComeOutJoined) {
    Param p = separate_param<Vec2>({number_line({{0, 0}, {1, 10}}), number_line({{0.5, 7}})});
    // Joining gives keys at 0, 0.5 and 1, the second number being 7 in each. Deleting 0.5 removes
    // the key that the second part brought, yet its 7 lives on in the other two.
    ASSERT_EQ(param_key_ops(p)->delete_keys(Times{0.5}), Refusal::Done);
    const Track<Vec2>* track = held<Vec2>(p).track();
    ASSERT_TRUE(track);
    EXPECT_EQ(track->keys(), (std::vector<Key<Vec2>>{key(0.0, Vec2{0, 7}), key(1.0, Vec2{10, 7})}));
}

TEST(DeleteKeys, TheLastKeyGoneLeavesTheValueShownWithItsWiggle) {
    Param p = param_of(looped_line());
    // Read before the edit, since the wiggle is gone afterwards. 0.7 has no key; it stands first
    // in the list only to choose the time of the value that stays.
    const double shown = param_sample(p, 0.7)[0];
    ASSERT_EQ(param_key_ops(p)->delete_keys(Times{0.7, 0, 1}), Refusal::Done);
    EXPECT_EQ(held<double>(p), Animated<double>(shown));
}

TEST(ShiftKeys, ZeroDeltaAndUnkeyedValuesChangeNothing) {
    Param parts = separate_param<Vec2>({number_line({{0, 0}, {1, 1}}), 2.0});
    const Param before = parts;
    // A zero delta returns early, so the separate parts are not even joined.
    EXPECT_EQ(param_key_ops(parts)->shift_keys(Times{0}, 0), Refusal::Done);
    EXPECT_EQ(parts, before);
    Param constant = Animated<double>(4.0);
    // Without keys there is nothing to shift, so even a NaN delta is not refused.
    EXPECT_EQ(param_key_ops(constant)->shift_keys(Times{0}, kNaN), Refusal::Done);
    EXPECT_EQ(constant, Param(Animated<double>(4.0)));
}

TEST(ShiftKeys, ANaNDeltaRebuildsWhenNothingIsSelected) {
    Param p = param_of(looped_line());
    // No key lies at 5, so no key gets a NaN time and the edit is not refused. NaN is not zero
    // either, so the track is rebuilt and loses its loop.
    EXPECT_EQ(param_key_ops(p)->shift_keys(Times{5}, kNaN), Refusal::Done);
    EXPECT_FALSE(held<double>(p).track()->loop_out);
}

TEST(ShiftKeys, KeysJustBesideTheLandingTimeAreDroppedWithinTheTolerance) {
    // The first key lands on 1.5. The key 5e-7 away is dropped as the same time, while the one
    // 2e-6 away stays.
    Param p = keyed_param<double>({{1, 10}, {1.5000005, 15}, {1.500002, 16}});
    ASSERT_EQ(param_key_ops(p)->shift_keys(Times{1}, 0.5), Refusal::Done);
    EXPECT_EQ(stored_times<double>(p), (Times{1.5, 1.500002}));
    EXPECT_EQ(held<double>(p).track()->keys()[0].value, 10);
}

TEST(ShiftKeys, TheRebuiltTrackKeepsItsSpatialFlag) {
    Param p = keyed_param<Vec3>({{0, 0}, {1, 1}}, true);
    ASSERT_EQ(param_key_ops(p)->shift_keys(Times{1}, 1), Refusal::Done);
    // The spatial flag survives the rebuild, unlike loops and wiggle.
    EXPECT_TRUE(held<Vec3>(p).track()->spatial());
    EXPECT_EQ(stored_times<Vec3>(p), (Times{0, 2}));
}
