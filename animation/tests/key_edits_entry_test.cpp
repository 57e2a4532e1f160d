/*
 * Drives the edits that param_key_ops offers on a Param: setting a value from a flat list of
 * numbers, copying, pasting and deleting keys, and baking a wiggle. Typed tests repeat the shared
 * rules for the kinds in Kinds, and the plain tests below them pin down what depends on one kind
 * or on how the value is stored. A test builds a Param with the fixtures, edits it in place, then
 * looks at both the returned Refusal and the Param itself. Refused edits must leave the Param
 * equal to what it was, while accepted ones may turn separate parts into one value and drop loops.
 */
#include <vector>

#include <gtest/gtest.h>

#include "animation/animated_ops.hpp"
#include "animation/key_ops.hpp"
#include "animation/param_write.hpp"
#include "kind_fixtures.hpp"
#include "platform/json.hpp"

using namespace animation;
using namespace animation::test;
using platform::json::Value;

namespace {

using Numbers = std::vector<double>;
using Objects = std::vector<Value>;

// Text that does not parse is recorded as a non-fatal failure and a default Value is returned, so
// the calling test runs on instead of dereferencing an empty result.
Value js(const char* text) {
    auto v = platform::json::parse(text);
    EXPECT_TRUE(v) << text;
    return v ? *v : Value();
}

template <class T>
Objects objects_of(std::initializer_list<TimeValue> keys) {
    // The objects come from key_to_value, the same form that copy_keys hands out, so they can be
    // pasted without going through a copy first.
    Objects out;
    for (const TimeValue& k : keys) out.push_back(key_to_value(key(k.t, value_of<T>(k.v))));
    return out;
}

}  // namespace

// The body of a typed test is compiled once for each kind, so sizes must come from kParts<T> and
// values from value_of<T>. A path counts as one vertex, six numbers.
template <class T>
class EntryEditsOfEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(EntryEditsOfEveryKind, Kinds);

TYPED_TEST(EntryEditsOfEveryKind, SetFromPartsNeedsExactlyTheShownCountOfFiniteNumbers) {
    using T = TypeParam;
    Param p = Animated<T>(value_of<T>(1));
    // One number too few and one too many are both refused. For double the short list is empty;
    // for a path the two lists hold 5 and 7 numbers.
    EXPECT_EQ(param_key_ops(p)->set_from_parts(Numbers(kParts<T> - 1, 2.0), Interp::Linear, 0), Refusal::Invalid);
    EXPECT_EQ(param_key_ops(p)->set_from_parts(Numbers(kParts<T> + 1, 2.0), Interp::Linear, 0), Refusal::Invalid);
    Numbers bad(kParts<T>, 2.0);
    // Only the last number is bad, so a check that stopped early would let the list through.
    bad.back() = kNaN;
    EXPECT_EQ(param_key_ops(p)->set_from_parts(bad, Interp::Linear, 0), Refusal::Invalid);
    bad.back() = 1000000001;
    EXPECT_EQ(param_key_ops(p)->set_from_parts(bad, Interp::Linear, 0), Refusal::Invalid);
    // A single comparison after the four refusals is enough, since a change made by an earlier one
    // would still show here.
    EXPECT_EQ(p, Param(Animated<T>(value_of<T>(1))));

    // The limit itself is allowed: 1e9 passes where 1000000001 was refused.
    EXPECT_EQ(param_key_ops(p)->set_from_parts(Numbers(kParts<T>, 1e9), Interp::Linear, 0), Refusal::Done);
    EXPECT_EQ(p, Param(Animated<T>(value_of<T>(1e9))));
}

TYPED_TEST(EntryEditsOfEveryKind, CopiedKeysPasteBackAtAnOffset) {
    using T = TypeParam;
    Param source = keyed_param<T>({{0, 0}, {1, 10}, {2, 20}});
    // The times are out of order and 0 is asked for twice, yet the copy must follow the track's
    // order without repeats.
    const auto copied = param_key_ops(source)->copy_keys(Times{2, 0, 0});
    ASSERT_TRUE(copied);
    ASSERT_EQ(copied->size(), 2u);  // in key order, each once

    Param target = keyed_param<T>({{5, 50}});
    // The offset is added to the copied times, so 0 and 2 land on 5 and 7. The key already at 5,
    // holding 50, gives way to the pasted one.
    ASSERT_EQ(param_key_ops(target)->paste_keys(*copied, false, 5), Refusal::Done);
    EXPECT_EQ(stored_times<T>(target), (Times{5, 7}));
    EXPECT_EQ(held<T>(target).track()->keys()[0].value, value_of<T>(0));  // the pasted key won
    EXPECT_EQ(held<T>(target).track()->keys()[1].value, value_of<T>(20));
}

TYPED_TEST(EntryEditsOfEveryKind, PastingNothingOrAForeignShapeChangesNothing) {
    using T = TypeParam;
    Param p = keyed_param<T>({{0, 0}});
    const Param before = p;
    // An empty list is reported as Nothing, not Invalid, so a caller can tell a paste without
    // content from a bad one.
    EXPECT_EQ(param_key_ops(p)->paste_keys(Objects{}, false, 0), Refusal::Nothing);
    // The first object is good and the second is not. The whole paste is refused, so the good key
    // must not have been added on the way.
    Objects mixed = objects_of<T>({{1, 1}});
    mixed.push_back(js(R"({"t": 2, "v": "not a value"})"));
    EXPECT_EQ(param_key_ops(p)->paste_keys(mixed, false, 0), Refusal::Invalid);
    // An object without a time is refused as well.
    EXPECT_EQ(param_key_ops(p)->paste_keys(Objects{js(R"({"v": 1})")}, false, 0), Refusal::Invalid);
    EXPECT_EQ(p, before);
}

TEST(SetFromParts, AConstantNumberTakesTheList) {
    Param p = Animated<double>(1.0);
    EXPECT_EQ(param_key_ops(p)->set_from_parts(Numbers{2.5}, Interp::Linear, 0), Refusal::Done);
    EXPECT_EQ(p, Param(Animated<double>(2.5)));
}

TEST(SetFromParts, ReplacesAKeyWithinTheToleranceOrAddsOneFromTheCode) {
    // The settings differ from what a new key would get, which makes it visible whether the old
    // key was kept or rebuilt.
    Key<double> eased = key(1.0, 1.0, Interp::Bezier, Interp::Bezier);
    eased.ease_in = {3, 0.4};
    Param p = param_of(track_of<double>({key(0.0, 0.0), eased}));
    // 1.0000005 is 5e-7 away from the key at 1, close enough to edit that key. Only its value
    // changes: time, eases and sides stay, and the Hold code is ignored.
    ASSERT_EQ(param_key_ops(p)->set_from_parts(Numbers{7}, Interp::Hold, 1.0000005), Refusal::Done);
    eased.value = 7;
    EXPECT_EQ(held<double>(p).track()->keys()[1], eased);

    // 1.000002 is 2e-6 away, too far to match, so a third key is added. There the code counts:
    // Hold acts on the outgoing side and the incoming side is linear.
    ASSERT_EQ(param_key_ops(p)->set_from_parts(Numbers{8}, Interp::Hold, 1.000002), Refusal::Done);
    EXPECT_EQ(held<double>(p).track()->keys()[2], key(1.000002, 8.0, Interp::Linear, Interp::Hold));
}

TEST(SetFromParts, PathsKeepTheirVertexCountAndTheClosedFlagShownAtT) {
    Param p = param_of(track_of<Path>({key(0.0, path_of(3, false)), key(1.0, path_of(3, true))}));
    // The last key is what shows at 1.5, a closed path of 3 vertices. At six numbers a vertex it
    // needs 18, and 12 would change the vertex count.
    EXPECT_EQ(param_key_ops(p)->set_from_parts(Numbers(12, 0.0), Interp::Linear, 1.5), Refusal::Invalid);
    Numbers parts(18, 0.0);
    parts[0] = 9;
    ASSERT_EQ(param_key_ops(p)->set_from_parts(parts, Interp::Linear, 1.5), Refusal::Done);
    const Path& added = held<Path>(p).track()->keys()[2].value;
    // The number list carries no closed flag, so the new key takes it from the path shown at 1.5,
    // not from the open one at 0.
    EXPECT_TRUE(added.closed);
    EXPECT_EQ(added.vertices[0].point, (Vec2{9, 0}));
}

TEST(SetFromParts, AClosedConstantPathStaysClosed) {
    Param p = Animated<Path>(path_of(2, true));
    // Two vertices take 12 numbers. Without keys the time 3 has no effect and the result stays a
    // constant.
    Numbers parts(12, 1.0);
    ASSERT_EQ(param_key_ops(p)->set_from_parts(parts, Interp::Linear, 3), Refusal::Done);
    const Path* shown = held<Path>(p).constant();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->closed);
    EXPECT_EQ(shown->vertices[1].out_tangent, (Vec2{1, 1}));
}

TEST(SetFromParts, SeparateValuesBecomeOneValue) {
    // No part has keys, so the joined value is a plain constant.
    Param plain = separate_param<Vec2>({1.0, 2.0});
    ASSERT_EQ(param_key_ops(plain)->set_from_parts(Numbers{3, 4}, Interp::Linear, 0), Refusal::Done);
    EXPECT_EQ(plain, Param(Animated<Vec2>(Vec2{3, 4})));

    // One keyed part is enough to make the joined value a track. It brings the times 0 and 1, and
    // the edit then adds its own key at 0.5.
    Param keyed = separate_param<Vec2>({number_line({{0, 0}, {1, 1}}), 2.0});
    ASSERT_EQ(param_key_ops(keyed)->set_from_parts(Numbers{3, 4}, Interp::Linear, 0.5), Refusal::Done);
    ASSERT_TRUE(held<Vec2>(keyed).track());
    EXPECT_EQ(stored_times<Vec2>(keyed), (Times{0, 0.5, 1}));
    EXPECT_EQ(param_sample(keyed, 0.5), (Numbers{3, 4}));
}

TEST(SetFromParts, LoopsAreDroppedEvenWhenTheValueIsUnchanged) {
    Param p = param_of(looped_wiggled({{0, 0}, {1, 1}}));
    // The key at 1 already holds 1, so no number changes. The edit still counts as Done and
    // rebuilds the track, which loses its loops.
    ASSERT_EQ(param_key_ops(p)->set_from_parts(Numbers{1}, Interp::Linear, 1), Refusal::Done);
    EXPECT_FALSE(held<double>(p).track()->loop_out);
}

TEST(CopyKeys, SelectingNothingGivesAnEmptyList) {
    Param p = keyed_param<double>({{1, 1}});
    // A time that matches no key is not an error: the result holds an empty list, and the same
    // goes for a constant.
    EXPECT_EQ(param_key_ops(p)->copy_keys(Times{1.000002})->size(), 0u);
    Param constant = Animated<double>(1.0);
    EXPECT_EQ(param_key_ops(constant)->copy_keys(Times{0})->size(), 0u);
}

TEST(CopyKeys, SeparateValuesGiveTheirJoinedKeys) {
    // The ease and the Hold side belong to one part only. The joined key is expected with the
    // defaults of key(), so they are not carried over, and the constant part supplies the 5.
    Key<double> eased = key(1.0, 1.0, Interp::Bezier, Interp::Hold);
    eased.ease_out = {2, 0.5};
    Param p = separate_param<Vec2>({Animated<double>(track_of<double>({key(0.0, 0.0), eased})), 5.0});
    const auto copied = param_key_ops(p)->copy_keys(Times{1});
    ASSERT_TRUE(copied);
    ASSERT_EQ(copied->size(), 1u);
    EXPECT_EQ((*copied)[0], key_to_value(key(1.0, Vec2{1, 5})));
}

// Two parts of 50001 keys at different times: joined they hold more keys than a track may.
Param unjoinable() {
    std::vector<Key<double>> even, odd;
    // Even and odd times never meet, so no keys merge and the join has 100002 of them, over the
    // limit of 100000, while each part alone is within it.
    for (int k = 0; k < 50001; ++k) {
        even.push_back(key(2.0 * k, 0.0));
        odd.push_back(key(2.0 * k + 1, 0.0));
    }
    return separate_param<Vec2>({Animated<double>(track_of(even)), Animated<double>(track_of(odd))});
}

TEST(KeyEdits, AFailedJoinIsRefusedAndChangesNothing) {
    Param p = unjoinable();
    const Param before = p;
    // The same ops object serves all five calls. Since a refusal leaves p as it was, each call
    // meets the same failing join.
    auto ops = param_key_ops(p);
    EXPECT_EQ(ops->copy_keys(Times{0}).error(), Refusal::Invalid);
    EXPECT_EQ(ops->paste_keys(objects_of<Vec2>({{0.5, 1}}), false, 0), Refusal::Invalid);
    EXPECT_EQ(ops->delete_keys(Times{0}), Refusal::Invalid);
    EXPECT_EQ(ops->set_from_parts(Numbers{1, 1}, Interp::Linear, 0.5), Refusal::Invalid);
    EXPECT_EQ(ops->bake_wiggle(1, 0, 1, 1, 1), Refusal::Invalid);
    EXPECT_EQ(p, before);
}

TEST(PasteKeys, ReplacesKeysNearTheLandingTimes) {
    Param p = keyed_param<double>({{2, 0}, {3.0000005, 0}, {5, 0}});
    // The offset moves the keys to 2 and 3. The old key at 3.0000005 is within the tolerance and
    // is replaced, time included, whereas set_from_parts keeps the time of the key it edits.
    ASSERT_EQ(param_key_ops(p)->paste_keys(objects_of<double>({{0, 1}, {1, 2}}), false, 2), Refusal::Done);
    EXPECT_EQ(stored_times<double>(p), (Times{2, 3, 5}));
    EXPECT_EQ(param_sample(p, 3), Numbers{2});
}

TEST(PasteKeys, TimesBeyondTheLimitOrNotFiniteAreRefused) {
    // The pasted key is at 0, so it lands on the offset itself and 1e7 + 1 is just past the time
    // limit.
    for (const double offset : {1e7 + 1, kNaN, kInf}) {
        Param p = keyed_param<double>({{0, 0}});
        EXPECT_EQ(param_key_ops(p)->paste_keys(objects_of<double>({{0, 1}}), false, offset), Refusal::Invalid);
        EXPECT_EQ(p, keyed_param<double>({{0, 0}}));
    }
}

TEST(PasteKeys, TheSpatialFlagAppliesOnlyToNewTracksOfSpatialKinds) {
    Param vec2 = Animated<Vec2>(Vec2{});
    ASSERT_EQ(param_key_ops(vec2)->paste_keys(objects_of<Vec2>({{0, 1}}), true, 0), Refusal::Done);
    EXPECT_TRUE(held<Vec2>(vec2).track()->spatial());

    // A number cannot be spatial. The flag is dropped quietly and the paste still succeeds.
    Param number = Animated<double>(0.0);
    ASSERT_EQ(param_key_ops(number)->paste_keys(objects_of<double>({{0, 1}}), true, 0), Refusal::Done);
    EXPECT_FALSE(held<double>(number).track()->spatial());

    // A track that exists keeps its own flag, even though the paste passes false.
    Param spatial = keyed_param<Vec2>({{0, 0}}, true);
    ASSERT_EQ(param_key_ops(spatial)->paste_keys(objects_of<Vec2>({{1, 1}}), false, 0), Refusal::Done);
    EXPECT_TRUE(held<Vec2>(spatial).track()->spatial());
}

TEST(PasteKeys, TheLaterOfTwoObjectsAtOneTimeWinsAndLoopsGo) {
    Param p = param_of(looped_wiggled({{0, 0}, {1, 1}}));
    // Both objects land on 4 and one key must remain, holding 8 from the later object. The rebuild
    // also drops the loops.
    ASSERT_EQ(param_key_ops(p)->paste_keys(objects_of<double>({{4, 7}, {4, 8}}), false, 0), Refusal::Done);
    EXPECT_EQ(stored_times<double>(p), (Times{0, 1, 4}));
    EXPECT_EQ(held<double>(p).track()->keys()[2].value, 8);
    EXPECT_FALSE(held<double>(p).track()->loop_out);
}
