/*
 * Checks the edits that shape motion: easing keys, setting one key's ease, reversing keys and
 * baking wiggle into keys. Each test builds a Param, edits it through param_key_ops and compares
 * the stored keys with expected ones written out in full, so a field changed by mistake shows up
 * too. The typed suite runs the shared rules for each type in Kinds; the plain tests cover ranges,
 * tolerances and refusals. Tracks with loops and wiggle show whether an edit rebuilt the value.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animated_ops.hpp"
#include "animation/key_ops.hpp"
#include "kind_fixtures.hpp"

using namespace animation;
using namespace animation::test;

namespace {

// The parameter must hold a track. The reference points into it, so read it again after each edit
// rather than keeping it.
const Key<double>& key_at(const Param& p, std::size_t i) { return held<double>(p).track()->keys()[i]; }

}  // namespace

template <class T>
class EasingEditsOfEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(EasingEditsOfEveryKind, Kinds);

TYPED_TEST(EasingEditsOfEveryKind, EaseKeysSmoothsTheChosenSidesOfSelectedKeys) {
    using T = TypeParam;
    Key<T> k = key(0.0, value_of<T>(0), Interp::Hold, Interp::Hold);
    k.ease_in = k.ease_out = {7, 0.9};
    k.auto_ = true;
    Key<T> other = k;
    other.time = 1;
    Param p = param_of(track_of<T>({k, other}));
    // The flags choose the incoming and the outgoing side. Only the incoming side becomes Bezier
    // with the default ease; the outgoing Hold and its ease stay, but auto is cleared for the
    // whole key.
    ASSERT_EQ(param_key_ops(p)->ease_keys(Times{0}, true, false), Refusal::Done);
    Key<T> eased = k;
    eased.interp_in = Interp::Bezier;
    eased.ease_in = Ease{};
    eased.auto_ = false;
    EXPECT_EQ(held<T>(p).track()->keys(), (std::vector<Key<T>>{eased, other}));
}

TYPED_TEST(EasingEditsOfEveryKind, ReverseMirrorsSelectedKeysAndSwapsTheirSides) {
    using T = TypeParam;
    Key<T> last = key(4.0, value_of<T>(4), Interp::Hold, Interp::Bezier);
    last.ease_in = {1, 0.2};
    last.ease_out = {2, 0.6};
    last.tangent_in = value_of<T>(0.5);
    Param p = param_of(track_of<T>({key(1.0, value_of<T>(1)), key(2.0, value_of<T>(2)), last}));
    // Each time is mirrored within the selected range, t to 1 + 4 - t: 1 becomes 4, 2 becomes 3
    // and 4 becomes 1. The last key thus comes first.
    ASSERT_EQ(param_key_ops(p)->reverse_keys(Times{1, 2, 4}), Refusal::Done);
    EXPECT_EQ(stored_times<T>(p), (Times{1, 3, 4}));
    Key<T> mirrored = last;
    mirrored.time = 1;
    mirrored.interp_in = Interp::Bezier;
    mirrored.interp_out = Interp::Hold;
    mirrored.ease_in = {2, 0.6};  // speeds move unchanged
    mirrored.ease_out = {1, 0.2};
    // The tangent changes sides with the interpolation and the ease.
    mirrored.tangent_in.reset();
    mirrored.tangent_out = value_of<T>(0.5);
    EXPECT_EQ(held<T>(p).track()->keys()[0], mirrored);
}

TYPED_TEST(EasingEditsOfEveryKind, BakeOnAConstantWithNoNoiseKeepsItsValue) {
    using T = TypeParam;
    Param p = Animated<T>(value_of<T>(3));
    // The arguments are seed, start, end, rate and amount. A rate of 4 over one unit of time gives
    // five keys 0.25 apart, so keys()[2] is at 0.5.
    ASSERT_EQ(param_key_ops(p)->bake_wiggle(9, 0, 1, 4, 0), Refusal::Done);
    const Track<T>* track = held<T>(p).track();
    ASSERT_TRUE(track);
    ASSERT_EQ(track->keys().size(), 5u);
    Key<T> expected = key(0.5, value_of<T>(3), Interp::Bezier, Interp::Bezier);
    expected.auto_ = true;
    EXPECT_EQ(track->keys()[2], expected);
}

TYPED_TEST(EasingEditsOfEveryKind, BakeNoiseDependsOnlyOnSeedKeyAndPart) {
    using T = TypeParam;
    const auto bake = [](std::uint32_t seed, double amount) {
        Param p = keyed_param<T>({{0, 0}, {1, 10}});
        EXPECT_EQ(param_key_ops(p)->bake_wiggle(seed, 0, 1, 2, amount), Refusal::Done);
        std::vector<double> offsets;
        for (const Key<T>& k : held<T>(p).track()->keys()) {
            std::vector<double> numbers;
            ValueKind<T>::flatten(k.value, numbers);
            // Each number of the line equals 10 times the time, so subtracting that leaves only
            // the noise.
            for (double x : numbers) offsets.push_back(x - 10 * k.time);
        }
        return offsets;
    };
    const std::vector<double> a = bake(5, 2), again = bake(5, 2), negated = bake(5, -2), other = bake(6, 2);
    // A rate of 2 from 0 to 1 gives three keys, each with one offset for every number of the
    // value.
    ASSERT_EQ(a.size(), 3 * kParts<T>);
    EXPECT_EQ(a, again);
    EXPECT_NE(a, other);
    for (std::size_t k = 0; k < a.size(); ++k) {
        // The amount is the largest offset, and a negative amount mirrors the same noise instead
        // of being refused.
        EXPECT_LE(std::fabs(a[k]), 2);
        EXPECT_NEAR(negated[k], -a[k], 1e-12);
    }
    // Seed 0, key 0, part 0 hashes 0: the offset is exactly -amount.
    EXPECT_NEAR(bake(0, 2)[0], -2, 1e-12);
}

TEST(EaseKeys, WithoutSelectionTheValueIsStillRebuilt) {
    Param p = param_of(looped_wiggled({{0, 0}, {1, 1}}));
    // The keys stay equal, but the rebuild drops the loops and the wiggle.
    ASSERT_EQ(param_key_ops(p)->ease_keys(Times{}, true, true), Refusal::Done);
    EXPECT_EQ(held<double>(p).track()->keys(), line_of<double>({{0, 0}, {1, 1}}).keys());
    EXPECT_FALSE(held<double>(p).track()->wiggle || held<double>(p).track()->loop_in);

    Param parts = separate_param<Vec2>({number_line({{0, 0}, {1, 1}}), 2.0});
    // Separate parts are joined into a track even though no key and no side is chosen.
    ASSERT_EQ(param_key_ops(parts)->ease_keys(Times{}, false, false), Refusal::Done);
    EXPECT_TRUE(held<Vec2>(parts).track());

    Param constant = Animated<double>(2.0);
    // A constant has no keys to ease and is left as it is.
    ASSERT_EQ(param_key_ops(constant)->ease_keys(Times{0}, true, true), Refusal::Done);
    EXPECT_EQ(constant, Param(Animated<double>(2.0)));
}

TEST(EaseKeys, WithNeitherSideSelectedKeysOnlyLoseAuto) {
    Key<double> k = key(0.0, 1.0, Interp::Hold, Interp::Linear);
    k.auto_ = true;
    Param p = param_of(track_of<double>({k}));
    ASSERT_EQ(param_key_ops(p)->ease_keys(Times{0}, false, false), Refusal::Done);
    k.auto_ = false;
    EXPECT_EQ(key_at(p, 0), k);
}

TEST(SetKeyEase, SpeedAndInfluenceAreStoredWithinTheirRanges) {
    const struct {
        double speed, influence;
        // Influence is clamped to 0.01..1, so 5 is stored as 1 and minus infinity as 0.01. A speed
        // that is not finite is stored as 0, while a negative speed is kept.
        Ease stored;
    } cases[] = {
        {3, 0, {3, 0.01}}, {3, 5, {3, 1}}, {kInf, 0.5, {0, 0.5}}, {kNaN, -kInf, {0, 0.01}}, {-2, 0.25, {-2, 0.25}},
    };
    for (const auto& c : cases) {
        Param p = keyed_param<double>({{0, 0}, {1, 1}});
        // `false` chooses the outgoing side, and 1e-7 is near enough to find the key at 0. That
        // side also turns Bezier.
        ASSERT_EQ(param_key_ops(p)->set_key_ease(false, 1e-7, c.speed, c.influence), Refusal::Done);
        Key<double> expected = key(0.0, 0.0, Interp::Linear, Interp::Bezier);
        expected.ease_out = c.stored;
        EXPECT_EQ(key_at(p, 0), expected) << c.speed << " " << c.influence;
    }
}

TEST(SetKeyEase, ANaNInfluenceIsRefused) {
    Param p = keyed_param<double>({{0, 0}, {1, 1}});
    const Param before = p;
    // Infinity can be clamped to an end of the range but NaN cannot, so this edit is refused
    // whole.
    EXPECT_EQ(param_key_ops(p)->set_key_ease(true, 1, 0, kNaN), Refusal::Invalid);
    EXPECT_EQ(p, before);
}

TEST(SetKeyEase, OnlyTheFirstKeyNearTheTimeChanges) {
    Param p = keyed_param<double>({{1, 0}, {1.0000005, 1}});
    // Both keys are within the tolerance and the second is nearer, 1e-7 against 4e-7, but the
    // first in order is the one changed.
    ASSERT_EQ(param_key_ops(p)->set_key_ease(true, 1.0000004, 2, 0.5), Refusal::Done);
    EXPECT_EQ(key_at(p, 0).ease_in, (Ease{2, 0.5}));
    EXPECT_EQ(key_at(p, 0).interp_in, Interp::Bezier);
    EXPECT_EQ(key_at(p, 1), key(1.0000005, 1.0));
}

TEST(SetKeyEase, WithNoKeyAtTheTimeTheValueIsStillRebuilt) {
    Param p = param_of(looped_wiggled({{0, 0}, {1, 1}}));
    // No key is at 0.5, so the keys stay equal, yet the wiggle is lost to the rebuild.
    ASSERT_EQ(param_key_ops(p)->set_key_ease(true, 0.5, 1, 0.5), Refusal::Done);
    EXPECT_FALSE(held<double>(p).track()->wiggle);
    EXPECT_EQ(held<double>(p).track()->keys(), line_of<double>({{0, 0}, {1, 1}}).keys());
}

TEST(ReverseKeys, NothingSelectedLeavesEvenSeparatePartsAlone) {
    Param p = separate_param<Vec2>({number_line({{0, 0}, {1, 1}}), 2.0});
    const Param before = p;
    // Neither time selects a key, and unlike the easing edits this one then returns without
    // joining the parts.
    ASSERT_EQ(param_key_ops(p)->reverse_keys(Times{0.5, kNaN}), Refusal::Done);
    EXPECT_EQ(p, before);
}

TEST(ReverseKeys, ASingleKeyKeepsItsTimeAndUnselectedKeysStay) {
    Param p = param_of(track_of<double>({key(0.0, 0.0), key(1.0, 1.0, Interp::Hold, Interp::Bezier), key(2.0, 2.0)}));
    // A single key mirrors onto its own time, 1 + 1 - 1 = 1, but its two sides still change
    // places.
    ASSERT_EQ(param_key_ops(p)->reverse_keys(Times{1}), Refusal::Done);
    EXPECT_EQ(stored_times<double>(p), (Times{0, 1, 2}));
    EXPECT_EQ(key_at(p, 1), key(1.0, 1.0, Interp::Bezier, Interp::Hold));

    Param spread = keyed_param<double>({{0, 0}, {1, 1}, {3, 3}});
    // The keys at 0 and 3 trade places around the unselected key at 1, which keeps its time and
    // value.
    ASSERT_EQ(param_key_ops(spread)->reverse_keys(Times{0, 3}), Refusal::Done);
    EXPECT_EQ(stored_times<double>(spread), (Times{0, 1, 3}));
    EXPECT_EQ(key_at(spread, 0).value, 3);
    EXPECT_EQ(key_at(spread, 1).value, 1);
}

TEST(BakeWiggle, ArgumentsOutsideTheirRangesAreRefusedUntouched) {
    // The span must be finite and run forward, the rate must be finite and above zero, and the
    // amount must be finite. Each row breaks one of these rules.
    const struct {
        double t0, t1, rate, amount;
    } cases[] = {
        {1, 1, 10, 1},   {2, 1, 10, 1},   {kNaN, 1, 10, 1}, {0, 1, 0, 1},     {0, 1, -1, 1},
        {0, 1, kInf, 1}, {0, 1, kNaN, 1}, {0, 1, 10, kNaN}, {0, 1, 10, kInf}, {0, kInf, 10, 1},
    };
    for (const auto& c : cases) {
        Param p = param_of(looped_wiggled({{0, 0}, {1, 1}}));
        const Param before = p;
        EXPECT_EQ(param_key_ops(p)->bake_wiggle(1, c.t0, c.t1, c.rate, c.amount), Refusal::Invalid)
            << c.t0 << " " << c.t1 << " " << c.rate << " " << c.amount;
        EXPECT_EQ(p, before);
    }
}

TEST(BakeWiggle, TheRateGivesTheCountOfNewKeys) {
    const struct {
        double rate;
        std::size_t keys;
    } cases[] = {{0.3, 2}, {10, 11}, {1e6, 2001}, {5e-324, 2}};
    for (const auto& c : cases) {
        Param p = Animated<double>(0.0);
        ASSERT_EQ(param_key_ops(p)->bake_wiggle(1, 0, 1, c.rate, 1), Refusal::Done) << c.rate;
        const std::vector<double> times = stored_times<double>(p);
        ASSERT_EQ(times.size(), c.keys) << c.rate;
        EXPECT_EQ(times.front(), 0);
        EXPECT_EQ(times.back(), 1);
    }
    Param p = Animated<double>(0.0);
    ASSERT_EQ(param_key_ops(p)->bake_wiggle(1, 0, 1, 10, 1), Refusal::Done);
    // The keys are spread evenly over the span, so key 3 of the ten intervals lies at 0.3.
    EXPECT_DOUBLE_EQ(stored_times<double>(p)[3], 0.3);
}

TEST(BakeWiggle, ReplacesKeysWithinTheSpanAndItsTolerance) {
    Param p = keyed_param<double>({{-1, 0}, {0.5, 5}, {1.0000005, 0}, {1.000002, 0}});
    // Rate 1 adds keys at 0 and 1. The key at 0.5 is inside the span and 1.0000005 is within the
    // tolerance of its end, so both go; -1 and 1.000002 stay.
    ASSERT_EQ(param_key_ops(p)->bake_wiggle(1, 0, 1, 1, 0), Refusal::Done);
    EXPECT_EQ(stored_times<double>(p), (Times{-1, 0, 1, 1.000002}));
}

TEST(BakeWiggle, NewKeysFollowTheOldAnimationWithItsWiggle) {
    Param p = param_of(looped_wiggled({{0, 0}, {2, 20}}));
    // A copy from before the edit is needed, because the edited track has lost the wiggle that the
    // new keys must match.
    const Param before = p;
    ASSERT_EQ(param_key_ops(p)->bake_wiggle(3, 0.5, 1.5, 4, 0), Refusal::Done);
    for (const Key<double>& k : held<double>(p).track()->keys()) {
        // With an amount of 0 the new keys add no noise, so each must equal the old value exactly,
        // wiggle included. The original keys at 0 and 2 lie outside the span and are skipped.
        if (k.time >= 0.5 && k.time <= 1.5) {
            EXPECT_EQ(k.value, param_sample(before, k.time)[0]) << k.time;
        }
    }
    EXPECT_FALSE(held<double>(p).track()->wiggle);
}

TEST(BakeWiggle, ColoursMayLeaveTheirChannelRange) {
    Param p = Animated<Color>(Color{1, 1, 1, 1});
    ASSERT_EQ(param_key_ops(p)->bake_wiggle(4, 0, 1, 50, 0.5), Refusal::Done);
    bool above = false;
    // The channels start at 1, so an upward offset passes 1 unless it is clamped; finding one
    // among the 51 keys shows that baking does not clamp.
    for (const Key<Color>& k : held<Color>(p).track()->keys()) above = above || k.value.r > 1 || k.value.a > 1;
    EXPECT_TRUE(above);
}

TEST(BakeWiggle, PathKeysTakeTheClosedFlagShownAtTheirTime) {
    Param p = param_of(track_of<Path>({key(0.0, path_of(2, false)), key(1.0, path_of(2, true))}));
    ASSERT_EQ(param_key_ops(p)->bake_wiggle(2, 0, 1, 2, 0.1), Refusal::Done);
    const auto& keys = held<Path>(p).track()->keys();
    ASSERT_EQ(keys.size(), 3u);
    // The new key at 0.5 takes the flag of the key at 0, and the one at 1 takes that of the closed
    // key there.
    EXPECT_FALSE(keys[1].value.closed);
    EXPECT_TRUE(keys[2].value.closed);
    EXPECT_EQ(keys[1].value.vertices.size(), 2u);
}
