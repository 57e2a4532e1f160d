/*
 * Checks the step from ParamIn, where value, keys and separate parts can each be set or missing,
 * to an Animated value, along with the checks for a wiggle and for values already built. Exactly
 * one of the three sources must be present, and this is settled before anything is looked at more
 * closely. Keys then pass through the version, the keys and the wiggle in that order, while a
 * constant skips the track settings. Inputs with two faults are used to hold that order in place.
 * Errors are mostly compared as the text they display.
 */
#include <cmath>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "test_keys.hpp"

using namespace animation;
using animation::test::key;
using animation::test::kInf;
using animation::test::kNaN;
using animation::test::path_of;
using animation::test::track_of;

namespace {

// The displayed text is compared instead of the bare reason, because a version error carries its
// numbers in the text.
template <class T>
std::string outcome(ParamIn<T> in) {
    auto r = param_in_to_animated(std::move(in));
    return r ? "passed" : r.error().display();
}

// Puts a reason through the same display step as outcome, so the two strings match whatever
// wording display adds.
std::string invalid(std::string_view message) { return AnimationError::invalid(message).display(); }

// Makes parts that are all constants. Nothing is checked here, so bad numbers and wrong counts can
// be passed on to the code under test.
Parts parts_of(std::initializer_list<double> constants) {
    Parts p;
    for (double c : constants) p.emplace_back(c);
    return p;
}

// Frequency, amount, octaves and falloff each sit on a limit of their range. It is valid as it
// stands, so one changed field is enough to make it fail.
Wiggle good_wiggle() { return {1000, -1e9, 10, 1, 0xffffffffu}; }

}  // namespace

TEST(ParamInToAnimated, NeedsExactlyOneOfValueKeysOrSeparate) {
    ParamIn<double> both;
    both.value = 1.0;
    both.keys = {{key(0.0, 1.0)}};
    EXPECT_EQ(outcome(both), invalid(reason::kExactlyOne));
    // Nothing set at all breaks the same rule as two sources at once.
    EXPECT_EQ(outcome(ParamIn<double>{}), invalid(reason::kExactlyOne));

    ParamIn<Vec2> keys_and_parts;
    keys_and_parts.keys = {{key(0.0, Vec2{})}};
    keys_and_parts.separate = parts_of({1, 2});
    EXPECT_EQ(outcome(keys_and_parts), invalid(reason::kExactlyOne));

    // The rule comes before the value's own check.
    ParamIn<Vec2> bad_value_and_parts;
    bad_value_and_parts.value = Vec2{kNaN, 0};
    bad_value_and_parts.separate = parts_of({1, 2});
    EXPECT_EQ(outcome(bad_value_and_parts), invalid(reason::kExactlyOne));
}

TEST(ParamInToAnimated, ConstantGetsTheValueCheckAndDropsTheTrackSettings) {
    ParamIn<double> in;
    in.value = 3.0;
    // Version 2 and a wiggle of NaN would both be refused next to keys. With a constant they are
    // neither checked nor kept.
    in.v = 2;
    in.wiggle = Wiggle{kNaN, 0, 0, 0, 0};
    auto r = param_in_to_animated_number(std::move(in));
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, Animated<double>(3.0));

    ParamIn<double> nan;
    nan.value = kNaN;
    EXPECT_EQ(outcome(nan), invalid(reason::kValue));
    ParamIn<Path> big;
    // One vertex over the limit: a constant gets the same check as the value of a key.
    big.value = path_of(4097);
    EXPECT_EQ(outcome(big), invalid(reason::kTooManyPoints));
}

TEST(ParamInToAnimated, KeysCheckTheVersionThenTheKeysThenTheWiggle) {
    ParamIn<double> newer;
    newer.v = 2;
    // The key is broken too, but a newer format is reported first, since its keys may not follow
    // the rules known here.
    newer.keys = {{key(kNaN, 0.0)}};
    EXPECT_EQ(outcome(newer), "this animation was saved by a newer version (format 2, this app reads up to 1)");

    ParamIn<double> bad_both;
    bad_both.keys = {{key(kInf, 0.0)}};
    // Zero octaves make the wiggle invalid, yet the time of the key is what is reported. The next
    // case has the same wiggle with a good key and shows that it does fail.
    bad_both.wiggle = Wiggle{1, 1, 0, 0.5, 0};
    EXPECT_EQ(outcome(bad_both), invalid(reason::kKeyTime));

    ParamIn<double> bad_wiggle;
    bad_wiggle.keys = {{key(0.0, 0.0)}};
    bad_wiggle.wiggle = Wiggle{1, 1, 0, 0.5, 0};
    EXPECT_EQ(outcome(bad_wiggle), invalid(reason::kWiggle));
}

TEST(ParamInToAnimated, KeysBuildATrackWithTheStoredSettings) {
    ParamIn<Vec2> in;
    // An older version number is accepted; only one above 1 is refused.
    in.v = 0;
    // The keys are given in reverse and must come out sorted, as from track_from_keys.
    in.keys = {{key(1.0, Vec2{1, 1}), key(0.0, Vec2{})}};
    in.spatial = true;
    in.loop_in = Loop{LoopMode::PingPong, 7};  // loops are taken as they are
    in.loop_out = Loop{LoopMode::Offset, 0};
    in.wiggle = good_wiggle();
    auto r = param_in_to_animated_vec2(std::move(in));
    ASSERT_TRUE(r);
    const Track<Vec2>* t = r->track();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->keys().size(), 2u);
    EXPECT_EQ(t->keys()[0].time, 0.0);
    EXPECT_TRUE(t->spatial());
    EXPECT_EQ(t->loop_in, (Loop{LoopMode::PingPong, 7}));
    EXPECT_EQ(t->loop_out, (Loop{LoopMode::Offset, 0}));
    EXPECT_EQ(t->wiggle, good_wiggle());
    EXPECT_FALSE(t->is_resolved());
}

TEST(ParamInToAnimated, SeparateParts) {
    // The results are worked out while the table is being built, so the loop only compares strings
    // and a failure shows the case by name.
    struct Case {
        const char* name;
        std::string result;
        std::string expected;
    };
    // The second part is itself made of parts. Only one level of splitting is allowed, even though
    // the number of parts is right for a Vec2.
    Parts split_again = parts_of({1});
    split_again.emplace_back(parts_of({1, 2}));
    Parts with_track = parts_of({1});
    with_track.emplace_back(track_of<double>({key(0.0, 1.0)}));
    // Returns a function whose argument is used only for its type, which picks the kind to build.
    // The parts are copied into each ParamIn, so the stored ones stay whole.
    auto sep = [](Parts p) {
        return [p = std::move(p)]<class T>(T) {
            ParamIn<T> in;
            in.separate = p;
            return outcome(std::move(in));
        };
    };
    // Numbers, angles and paths cannot be split, whatever the count: the path gets six parts, as
    // many as one vertex has numbers, and is still refused. The other kinds need one part per
    // number, such as two for a Vec2.
    const Case cases[] = {
        {"number with one part", sep(parts_of({1}))(0.0), invalid(reason::kSeparate)},
        {"angle", sep(parts_of({1}))(Angle{}), invalid(reason::kSeparate)},
        {"path", sep(parts_of({1, 2, 3, 4, 5, 6}))(Path{}), invalid(reason::kSeparate)},
        {"vec2 with three parts", sep(parts_of({1, 2, 3}))(Vec2{}), invalid(reason::kSeparate)},
        {"vec3 with three parts", sep(parts_of({1, 2, 3}))(Vec3{}), "passed"},
        {"color third part infinite", sep(parts_of({0, 0, kInf, 0}))(Color{}), invalid(reason::kValue)},
        {"part split again", sep(split_again)(Vec2{}), invalid(reason::kSplitAgain)},
        {"a track part", sep(with_track)(Vec2{}), "passed"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(CheckWiggle, Ranges) {
    struct Case {
        void (*change)(Wiggle&);
        bool passes;
    };
    // The first case changes nothing and shows that the limits themselves pass.
    const Case cases[] = {
        {[](Wiggle&) {}, true},
        {[](Wiggle& w) {
             // The other end of each range: 0, 0 and 1, with the amount at its positive limit.
             w.frequency = 0;
             w.falloff = 0;
             w.octaves = 1;
             w.amount = 1e9;
         },
         true},
        {[](Wiggle& w) { w.frequency = -0.5; }, false},
        {[](Wiggle& w) { w.frequency = std::nextafter(1000.0, 2000.0); }, false},
        {[](Wiggle& w) { w.frequency = kNaN; }, false},
        {[](Wiggle& w) { w.amount = kNaN; }, false},
        {[](Wiggle& w) { w.amount = -2e9; }, false},
        {[](Wiggle& w) { w.octaves = 0; }, false},
        {[](Wiggle& w) { w.octaves = 11; }, false},
        {[](Wiggle& w) { w.falloff = kNaN; }, false},
        {[](Wiggle& w) { w.falloff = 1.5; }, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A new wiggle for each case, so only the field named in the case can be at fault.
        Wiggle w = good_wiggle();
        cases[i].change(w);
        auto r = check_wiggle(w);
        EXPECT_EQ(r.has_value(), cases[i].passes) << "case " << i;
        if (!r) {
            // All fields share one reason, so the case number is what tells them apart when this
            // fails.
            EXPECT_EQ(r.error(), AnimationError::invalid(reason::kWiggle));
        }
    }
}

TEST(CheckAnimated, LooksAgainAtBuiltValues) {
    // The result is a code with a message and is compared in both parts, unlike the text used
    // above.
    struct Case {
        const char* name;
        CheckResult result;
        std::string_view expected;  // empty: passes
    };
    Parts split_again = parts_of({1});
    split_again.emplace_back(parts_of({1, 2}));
    // Plain values turn into constants when passed. The color in three parts also holds a NaN, and
    // the reason is still kSeparate, so the count is checked before the parts.
    const Case cases[] = {
        {"vec2 at the limits", check_animated_vec2(Vec2{1e9, -1e9}), {}},
        {"vec2 with NaN", check_animated_vec2(Vec2{0, kNaN}), reason::kValue},
        {"number NaN", check_animated_number(kNaN), reason::kValue},
        {"number separate", check_animated_number(Animated<double>(parts_of({1}))), reason::kSeparate},
        {"color in three parts", check_animated_color(Animated<Color>(parts_of({1, kNaN, 1}))), reason::kSeparate},
        {"color part infinite", check_animated_color(Animated<Color>(parts_of({1, 1, 1, kInf}))), reason::kValue},
        {"vec2 part split again", check_animated_vec2(Animated<Vec2>(split_again)), reason::kSplitAgain},
        {"point list too long", check_animated_point_list(PointList{std::vector<Vec2>(12289)}), reason::kTooManyParts},
        {"point list NaN", check_animated_point_list(PointList{{{kNaN, 0}}}), reason::kValue},
        {"point list separate", check_animated_point_list(Animated<PointList>(parts_of({1, 2}))), reason::kSeparate},
        {"track", check_animated_number(Animated<double>(track_of<double>({key(0.0, 1.0)}))), {}},
    };
    for (const Case& c : cases) {
        // The expected code follows from the text: no text means a pass. A check that passes must
        // therefore leave its message empty too.
        EXPECT_EQ(c.result.code, c.expected.empty() ? CheckResult::kPassed : CheckResult::kInvalid) << c.name;
        EXPECT_EQ(c.result.message, c.expected) << c.name;
    }
}
