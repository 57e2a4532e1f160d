/*
 * Pins down which key lists track_from_keys accepts, which reason it gives for the others, and
 * what it does to the keys it keeps. The count is checked first, then the keys one by one in input
 * order, then the total of numbers. Lists that pass are sorted, and keys of equal time are reduced
 * to one. Both helpers turn a result into a short text, "passed" or the reason, so good and bad
 * inputs can be compared the same way. Changing the order of the checks would change the reasons
 * expected here.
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

namespace {

// Success is given a text of its own, so one table column can hold both passing and failing
// expectations.
std::string_view failure(const tl::expected<Track<double>, AnimationError>& r) {
    return r ? std::string_view("passed") : r.error().message();
}

// The keys are taken by value, so a caller can pass the same list again after adding to it. The
// returned view is read after r is gone, which relies on message() giving text that does not live
// inside the error.
template <class T>
std::string_view failure_of(std::vector<Key<T>> keys) {
    auto r = track_from_keys(std::move(keys));
    return r ? std::string_view("passed") : r.error().message();
}

// One change to an otherwise good key and the text it should give. The changes are plain function
// pointers, so the lambdas in the table cannot capture anything.
struct OneKeyCase {
    const char* name;
    void (*change)(Key<double>&);
    std::string_view expected;
};

}  // namespace

TEST(TrackFromKeys, CountLimitsComeBeforeAnyKey) {
    EXPECT_EQ(failure(track_from_keys_number({})), reason::kNoKeys);
    // Every key is broken, yet the count is what is reported.
    std::vector<Key<double>> too_many(100001, key(kNaN, 0.0));
    EXPECT_EQ(failure(track_from_keys_number(std::move(too_many))), reason::kTooManyKeys);

    std::vector<Key<double>> most;
    // The times run from 0 to 999.99 in distinct steps, so no keys merge and the full 100000 must
    // come out again.
    for (int k = 0; k < 100000; ++k) most.push_back(key(k * 0.01, 1.0));
    auto r = track_from_keys_number(std::move(most));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->keys().size(), 100000u);
    // The number version takes no flag or settings, so the track starts non-spatial, without loops
    // or wiggle, and not yet resolved.
    EXPECT_FALSE(r->spatial());
    EXPECT_FALSE(r->loop_in || r->loop_out || r->wiggle);
    EXPECT_FALSE(r->is_resolved());
}

TEST(TrackFromKeys, LimitsOfOneKey) {
    // Limits are inclusive. The values just past them mostly come from nextafter, the closest
    // double beyond, so a limit loosened even slightly would show.
    const OneKeyCase cases[] = {
        {"time 1e7", [](Key<double>& k) { k.time = 1e7; }, "passed"},
        {"time -1e7", [](Key<double>& k) { k.time = -1e7; }, "passed"},
        {"time above 1e7", [](Key<double>& k) { k.time = std::nextafter(1e7, kInf); }, reason::kKeyTime},
        {"time infinite", [](Key<double>& k) { k.time = kInf; }, reason::kKeyTime},
        {"time NaN", [](Key<double>& k) { k.time = kNaN; }, reason::kKeyTime},
        {"value 1e9", [](Key<double>& k) { k.value = -1e9; }, "passed"},
        {"value above 1e9", [](Key<double>& k) { k.value = 1e9 * (1 + 0x1p-52); }, reason::kValue},
        {"value NaN", [](Key<double>& k) { k.value = kNaN; }, reason::kValue},
        {"influences 0 and 1",
         [](Key<double>& k) {
             // Both ends of the range from 0 to 1 are allowed, and -0 passes as 0.
             k.ease_in.influence = 0;
             k.ease_out.influence = 1;
         },
         "passed"},
        {"influence -0", [](Key<double>& k) { k.ease_out.influence = -0.0; }, "passed"},
        {"influence above 1", [](Key<double>& k) { k.ease_out.influence = std::nextafter(1.0, 2.0); }, reason::kEase},
        {"influence NaN", [](Key<double>& k) { k.ease_in.influence = kNaN; }, reason::kEase},
        {"speed 1e12",
         [](Key<double>& k) {
             // Speeds may be negative; it is their size that is limited.
             k.ease_in.speed = -1e12;
             k.ease_out.speed = 1e12;
         },
         "passed"},
        {"speed above 1e12", [](Key<double>& k) { k.ease_out.speed = std::nextafter(1e12, kInf); }, reason::kEase},
        {"tangent NaN", [](Key<double>& k) { k.tangent_out = kNaN; }, reason::kValue},
        {"bad time before bad ease",
         [](Key<double>& k) {
             // Two faults in one key: the time is looked at before the eases, so its reason is the
             // one given.
             k.time = kNaN;
             k.ease_in.speed = kInf;
         },
         reason::kKeyTime},
        {"bad ease before bad tangent",
         [](Key<double>& k) {
             // An infinite tangent alone would give kValue, but the eases come before the
             // tangents.
             k.ease_in.speed = kInf;
             k.tangent_in = kInf;
         },
         reason::kEase},
    };
    for (const auto& c : cases) {
        // Each case starts from a new good key, so changes do not add up from one case to the
        // next.
        Key<double> k = key(0.0, 1.0);
        c.change(k);
        EXPECT_EQ(failure(track_from_keys_number({k})), c.expected) << c.name;
    }
}

TEST(TrackFromKeys, ReportsTheFirstFailingKeyInInputOrder) {
    // Keys are checked in the order given, before any sorting, so swapping the two broken keys
    // swaps the reason.
    Key<double> bad_ease = key(5.0, 0.0);
    bad_ease.ease_in.influence = 2;
    EXPECT_EQ(failure(track_from_keys_number({bad_ease, key(kNaN, 0.0)})), reason::kEase);
    EXPECT_EQ(failure(track_from_keys_number({key(kNaN, 0.0), bad_ease})), reason::kKeyTime);
}

TEST(TrackFromKeys, SortsStablyAndKeepsTheLastKeyOfATime) {
    // Two keys share time 1. A stable sort keeps 5 before 7 as they were given, and the last of
    // the pair stays, so four keys become three.
    auto sorted = track_from_keys_number({key(2.0, 2.0), key(1.0, 5.0), key(0.0, 0.0), key(1.0, 7.0)});
    ASSERT_TRUE(sorted);
    ASSERT_EQ(sorted->keys().size(), 3u);
    EXPECT_EQ(sorted->keys()[0].time, 0.0);
    EXPECT_EQ(sorted->keys()[1].time, 1.0);
    EXPECT_EQ(sorted->keys()[1].value, 7.0);
    EXPECT_EQ(sorted->keys()[2].time, 2.0);

    // -0 sorts before +0 and the two are one time: the +0 key survives in either order.
    for (bool plus_first : {true, false}) {
        auto r = plus_first ? track_from_keys_number({key(0.0, 1.0), key(-0.0, 2.0)})
                            : track_from_keys_number({key(-0.0, 2.0), key(0.0, 1.0)});
        ASSERT_TRUE(r);
        ASSERT_EQ(r->keys().size(), 1u);
        // -0.0 == 0.0 is true, so only the sign bit tells which of the two keys was kept.
        EXPECT_FALSE(std::signbit(r->keys()[0].time));
        EXPECT_EQ(r->keys()[0].value, 1.0);
    }
}

TEST(TrackFromKeys, ContinuousKeyLeavesWithItsIncomingSpeed) {
    Key<double> k = key(0.0, 0.0);
    // On a continuous key the outgoing speed is overwritten by the incoming one: 8 becomes 3. The
    // influence of 0.7 is not touched.
    k.continuous = true;
    k.ease_in = {3, 0.2};
    k.ease_out = {8, 0.7};
    auto r = track_from_keys_number({k});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->keys()[0].ease_in, (Ease{3, 0.2}));
    EXPECT_EQ(r->keys()[0].ease_out, (Ease{3, 0.7}));
}

TEST(TrackFromKeys, VectorValuesAreCheckedPartByPart) {
    EXPECT_EQ(failure_of<Vec2>({key(0.0, Vec2{1e9, -1e9})}), "passed");
    // The bad number is in the last part here and in the color below, so each part has to be
    // looked at.
    EXPECT_EQ(failure_of<Vec2>({key(0.0, Vec2{0, kNaN})}), reason::kValue);
    EXPECT_EQ(failure_of<Color>({key(0.0, Color{0, 0, 0, kInf})}), reason::kValue);
    // The value is fine and the tangent is over 1e9: tangents follow the same limit as values and
    // give the same reason.
    Key<Vec3> bad_tangent = key(0.0, Vec3{});
    bad_tangent.tangent_in = Vec3{0, 0, 2e9};
    EXPECT_EQ(failure_of<Vec3>({bad_tangent}), reason::kValue);
}

TEST(TrackFromKeys, PathValuesAndHandles) {
    EXPECT_EQ(failure_of<Path>({key(0.0, path_of(4096))}), "passed");
    EXPECT_EQ(failure_of<Path>({key(0.0, path_of(4097))}), reason::kTooManyPoints);

    Path far = path_of(2);
    // The point itself is fine. A vertex also fails on the numbers of its tangents, and paths have
    // their own reason for it.
    far.vertices[1].out_tangent.y = kNaN;
    EXPECT_EQ(failure_of<Path>({key(0.0, far)}), reason::kPathPoint);

    // A handle must have the shape of its key's value: the same number of vertices and the same
    // closed flag. Either difference gives kHandle.
    Key<Path> longer = key(0.0, path_of(3));
    longer.tangent_out = path_of(4);
    EXPECT_EQ(failure_of<Path>({longer}), reason::kHandle);
    Key<Path> other_flag = key(0.0, path_of(3));
    other_flag.tangent_in = path_of(3, true);
    EXPECT_EQ(failure_of<Path>({other_flag}), reason::kHandle);
    // This handle has the right shape, two open vertices, so only the check of its numbers can
    // catch it.
    Key<Path> bad_handle_point = key(0.0, path_of(2));
    bad_handle_point.tangent_in = far;
    EXPECT_EQ(failure_of<Path>({bad_handle_point}), reason::kPathPoint);
}

TEST(TrackFromKeys, PointListValuesAndHandles) {
    // 12288 points are 24576 numbers, as many as a path of 4096 vertices at six numbers each.
    PointList most{std::vector<Vec2>(12288)};
    PointList too_many{std::vector<Vec2>(12289)};
    EXPECT_EQ(failure_of<PointList>({key(0.0, most)}), "passed");
    EXPECT_EQ(failure_of<PointList>({key(0.0, too_many)}), reason::kTooManyParts);
    EXPECT_EQ(failure_of<PointList>({key(0.0, PointList{{{0, kNaN}}})}), reason::kValue);
    // Two points in the value against one in the handle. The numbers are fine, so the reason is
    // the shape.
    Key<PointList> k = key(0.0, PointList{{{0, 0}, {1, 1}}});
    k.tangent_out = PointList{{{0, 0}}};
    EXPECT_EQ(failure_of<PointList>({k}), reason::kHandle);
}

TEST(TrackFromKeys, TotalOfNumbersIsCheckedAfterEveryKey) {
    const Path big = path_of(4096);  // 24576 numbers
    std::vector<Key<Path>> keys;
    // 162 paths hold 3981312 numbers and pass; one more makes 4005888, which is too many.
    for (int k = 0; k < 162; ++k) keys.push_back(key(double(k), big));
    EXPECT_EQ(failure_of<Path>(keys), "passed");
    keys.push_back(key(162.0, big));
    EXPECT_EQ(failure_of<Path>(keys), reason::kTooManyNumbers);
    // The total is already too high, but the new key's bad time is reported, so the total is
    // judged only after the keys have been checked.
    keys.push_back(key(kNaN, Path{}));
    EXPECT_EQ(failure_of<Path>(keys), reason::kKeyTime);
}
